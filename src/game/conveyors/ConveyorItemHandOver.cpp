// How an element passes a unit on to the next one. This runs for every item on every belt in every step, so the
// usual path allocates nothing.

#include "game/conveyors/ConveyorComponent.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

// The argument of the events of one hand-over, kept for reuse. A listener that hands another unit over from inside
// those events gets a list of its own.
List<Ref<Item>> handedOverUnit;
bool isAnnouncingHandOver = false;

void AnnounceHandOver(Inventory& from, Inventory& to, const Ref<Item>& unit) {
    if (isAnnouncingHandOver) {
        const List<Ref<Item>> nested{unit};
        from.NotifyItemsRemoved(nested);
        to.NotifyItemsAdded(nested);
        return;
    }
    isAnnouncingHandOver = true;
    handedOverUnit.Clear();
    handedOverUnit.Add(unit);
    from.NotifyItemsRemoved(handedOverUnit);
    to.NotifyItemsAdded(handedOverUnit);
    handedOverUnit.Clear();
    isAnnouncingHandOver = false;
}

// A record kept from an earlier step, filled in anew; a new one only the first time.
Ref<ConveyorMovableItemData> Refill(Ref<ConveyorMovableItemData>& record, std::string_view itemId, Direction direction,
                                    bool isCommon) {
    if (!record) record = New<ConveyorMovableItemData>(std::string(itemId), direction, isCommon);
    record->itemId.assign(itemId);
    record->direction = direction;
    record->isCommon = isCommon;
    return record;
}

}  // namespace

void ConveyorComponent::HandItemOver(ConveyorComponent& receiver) {
    if (!TryMoveLoneUnit(receiver)) HandItemOverByGiving(receiver);
}

void ConveyorComponent::HandItemOverByGiving(ConveyorComponent& receiver) {
    if (const Ref<Inventory> to = receiver.OwnInventory()) to->AddItemsToInventory(GiveItem(&receiver));
}

bool ConveyorComponent::TryMoveLoneUnit(ConveyorComponent& receiver) {
    const Ref<Inventory> from = OwnInventory();
    const Ref<Inventory> to = receiver.OwnInventory();
    if (!from || !to) return false;
    const Ref<Item> source = from->Data();
    const Ref<Item> destination = to->Data();
    List<Ref<Item>>& entries = source->GetInventory();
    if (entries.IsEmpty() || !destination->GetInventory().IsEmpty() || destination->InventorySize() < 1) return false;

    const Ref<Item> unit = entries.First();
    if (unit->Count() != 1 || unit->IsBag() || !destination->Accepts(unit->Definition())) return false;
    entries.RemoveAt(0);
    source->CalculateInventoryFillSize();
    destination->InsertItemToInventory(unit);
    AnnounceHandOver(*from, *to, unit);
    return true;
}

void ConveyorComponent::SetInItem(std::string_view itemId, Direction direction, bool isCommon) {
    inItem = Refill(inItemRecord, itemId, direction, isCommon);
}

void ConveyorComponent::SetOutItem(std::string_view itemId, Direction direction, bool isCommon) {
    outItem = Refill(outItemRecord, itemId, direction, isCommon);
}

}  // namespace hollowmere
