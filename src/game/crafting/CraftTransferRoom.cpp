#include "game/crafting/CraftTransferRoom.h"

#include "game/crafting/CraftDefExtensions.h"
#include "game/crafting/ICraftable.h"
#include "game/definitions/CraftDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere::CraftTransferRoom {

namespace {

using Counts = List<Ref<ItemCount>>;

struct Target {
    TransferDestination destination;
    const std::string& container;  // an item id or a group id
};

// A missing body or bag has no room at all.
bool Fits(const Ref<Inventory>& station, const Target& target, const Counts& items) {
    if (items.IsEmpty()) return true;
    switch (target.destination) {
        case TransferDestination::ItemInside: {
            const Ref<Item> nested = station->GetItemById(target.container);
            return !nested->IsEmpty() && nested->CanAddItemsToInventory(items);
        }
        case TransferDestination::GroupItemInside: {
            const Ref<Item> nested = station->GetItemByGroupId(target.container);
            return !nested->IsEmpty() && nested->CanAddItemsToInventory(items);
        }
        default: return station->CanAddItemsToInventory(items);
    }
}

// The item a need takes: a group need takes the first of its items that the sources hold.
Ref<NeedItemData> ItemTakenFor(const Ref<NeedItemData>& need, const Ref<MultiInventory>& sources,
                               const Ref<WgoData>& station) {
    if (!need || !need->IsGroup()) return need;
    const List<Ref<NeedItemData>> variants = CraftDefExtensions::GetNeedItemVariants(need, sources, station);
    return variants.IsEmpty() ? nullptr : variants.First();
}

// What the needs bring into the target. Pieces the station holds itself may be what the craft takes, and then they
// only change places, so they need no room.
Counts MovedNeeds(const List<Ref<NeedItemData>>& needs, const Ref<Inventory>& station, const Target& target,
                  const Ref<MultiInventory>& sources, const Ref<WgoData>& stationData) {
    Counts moved;
    for (const Ref<NeedItemData>& need : needs) {
        const Ref<NeedItemData> taken = ItemTakenFor(need, sources, stationData);
        if (!taken) continue;
        int pieces = taken->GetCount(stationData);
        if (target.destination == TransferDestination::Wgo) {
            pieces -= Math::Min(pieces, station->Data()->GetTotalCountInInventory(taken->id));
        }
        if (pieces > 0) moved.Add(New<ItemCount>(taken->id, pieces));
    }
    return moved;
}

bool MovesAnythingIn(const CraftDef& craft) {
    const bool movesAtEnd =
        craft.transferDestinationEnd != TransferDestination::None && craft.transferNeedsToDestinationOnFinish;
    return craft.transferDestinationStart != TransferDestination::None || movesAtEnd ||
           craft.autopsyTypeCraft == AutopsyTypeCraft::InsertOrgan;
}

}  // namespace

bool HasRoomForTransfers(const CraftDef& craft, const List<Ref<NeedItemData>>& needs, const Counts& startItems,
                         const Ref<ICraftable>& host, const Ref<MultiInventory>& sources) {
    if (!MovesAnythingIn(craft)) return true;
    const Ref<Inventory> station = host->CraftableObjectInventory();
    if (!station) return true;
    const Ref<WgoData> stationData = As<WgoData>(host);

    if (craft.transferDestinationStart != TransferDestination::None) {
        const Target start{craft.transferDestinationStart, craft.destinationItemStart};
        Counts arriving = craft.transferNeedsToDestinationOnStart
                              ? MovedNeeds(needs, station, start, sources, stationData)
                              : Counts{};
        arriving.AddRange(startItems);
        if (!Fits(station, start, arriving)) return false;
    }
    if (craft.transferDestinationEnd != TransferDestination::None && craft.transferNeedsToDestinationOnFinish) {
        const Target end{craft.transferDestinationEnd, craft.destinationItemEnd};
        if (!Fits(station, end, MovedNeeds(needs, station, end, sources, stationData))) return false;
    }
    // An organ put into the body on the table, or the mark of bad work in its place, takes a slot of the body.
    if (craft.autopsyTypeCraft == AutopsyTypeCraft::InsertOrgan) {
        const Target body{TransferDestination::GroupItemInside, craft.destinationItemEnd};
        if (!Fits(station, body, {New<ItemCount>(craft.autopsyItemId, 1)})) return false;
    }
    return true;
}

}  // namespace hollowmere::CraftTransferRoom
