/*
 * Lets a list of inventories act as one store: counts are summed over the list, and adding and
 * taking walk it from the front until the request is met or the list ends. The order of the list
 * therefore decides where items land, and Sort restores it whenever inventories are joined through
 * Add. TryAddItem works on a copy of the item, whereas AddItems uses up the items given.
 * TryAddItems goes through an estimate and a rehearsal on copies before it touches the real
 * inventories.
 */
#include "game/items/MultiInventory.h"

#include <algorithm>
#include <numeric>

#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

using Items = List<Ref<Item>>;

// Asks for room first, so that a full inventory that is merely passed over does not announce it.
void MoveAsMuchAsFits(const Ref<Item>& source, const Ref<Inventory>& inventory) {
    // One call may place only part of the stack, so it is repeated until nothing fits or the
    // inventory refuses. The end depends on the count of the source falling by what was placed.
    while (inventory->Data()->CanAddItemCountToInventory(source) > 0 && inventory->AddItemToInventory(source)) {
        source->RenewUniqueIdOfRest();
    }
}

// A container that is reached twice gets one copy.
Ref<Item> CopyWithEntries(const Ref<Item>& item, OrderedMap<Ref<Item>, Ref<Item>>& copies) {
    if (const Ref<Item>* known = copies.Find(item)) return *known;
    const Ref<Item> copy = Item::Copy(item);
    // Noted before its entries are copied, so that a container reached again from within itself
    // finds this copy and the recursion ends.
    copies.Add(item, copy);
    // Every entry is replaced by its own copy, so that changes made to the copied container do not
    // reach the original stacks.
    for (Ref<Item>& entry : copy->GetInventory().Items()) entry = CopyWithEntries(entry, copies);
    return copy;
}

}  // namespace

void MultiInventory::Construct(const Ref<Inventory>& inventory) { inventoryList.Add(inventory); }

void MultiInventory::Construct(const List<Ref<Inventory>>& inventories) {
    inventoryList = inventories;
    Sort();
}

void MultiInventory::Construct(const Ref<WorldZoneData>& worldZoneData, const Ref<WgoData>& excludeWgoData,
                               bool includePlayerInventory) {
    if (includePlayerInventory) {
        // Players come before the storages and so are filled and emptied first, unless Sort moves
        // an inventory back.
        for (const Weak<PlayerData>& player : worldZoneData->playerDataList) {
            if (player) inventoryList.Add(player->inventory);
        }
    }
    for (const Weak<WgoData>& member : worldZoneData->SharedStorageMembers()) {
        // Members that no longer exist are passed over. The excluded object is recognised by its
        // unique id, not by reference.
        if (!member || (excludeWgoData && excludeWgoData->UniqueId() == member->UniqueId())) continue;
        inventoryList.Add(member->GetInventory());
    }
    Sort();
}

void MultiInventory::Construct(const Ref<PlayerData>& playerData, bool addCurrentPlayerWorldZone) {
    inventoryList.Add(playerData->inventory);
    const Ref<WorldZoneData> zone = playerData->CurrentWorldZoneData();
    // The zone's store is built without player inventories, which is the default, so the inventory
    // added above is not listed twice by this step.
    if (addCurrentPlayerWorldZone && zone) Add(New<MultiInventory>(zone));
}

void MultiInventory::Add(const Ref<MultiInventory>& other) {
    inventoryList.AddRange(other->inventoryList);
    Sort();
}

void MultiInventory::Add(const Ref<Inventory>& inventory) {
    inventoryList.Add(inventory);
    Sort();
}

// Fuel containers go last, the smaller first, and the rest keep their order. A zone's stores are sorted again each time
// one is added, so each store's place is worked out once, and a list in order, as most are, is left alone.
void MultiInventory::Sort() {
    std::vector<std::pair<bool, int>> places;
    places.reserve(inventoryList.Count());
    for (const Ref<Inventory>& inventory : inventoryList.Items()) {
        const bool isFuel = inventory->Data()->HasProperty<FuelContainerSerializedItemProperty>();
        // False sorts before true, and all stores without fuel share the same place. Fuel 20,
        // plain, fuel 10 become (true, 20), (false, 0), (true, 10), which gives the order plain,
        // fuel 10, fuel 20.
        places.emplace_back(isFuel, isFuel ? inventory->Data()->InventorySize() : 0);
    }
    if (std::ranges::is_sorted(places)) return;

    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    // The index breaks ties, so that stores of one place keep their order.
    std::ranges::sort(order, {}, [&places](int index) { return std::pair(places[index], index); });
    List<Ref<Inventory>> sorted;
    for (const int index : order) sorted.Add(inventoryList[index]);
    inventoryList = std::move(sorted);
}

bool MultiInventory::IsEmpty() const {
    return inventoryList.All([](const auto& inventory) { return inventory->Data()->IsInventoryEmpty(); });
}

int MultiInventory::GetTotalCount(std::string_view itemId) const {
    return inventoryList.Sum(
        [&](const auto& inventory) { return inventory->Data()->GetTotalCountInInventory(itemId); });
}

bool MultiInventory::HasItemQuantity(std::string_view itemId, int count) const {
    return GetTotalCount(itemId) >= count;
}

bool MultiInventory::HasItemWithEnoughDurability(std::string_view itemId, float needDurability) const {
    return inventoryList.Any(
        [&](const auto& inventory) { return inventory->Data()->HasItemWithEnoughDurability(itemId, needDurability); });
}

// An id may be spread over several inventories: 3 pieces in one and 2 in another meet a need of 5.
bool MultiInventory::Holds(const OrderedMap<std::string, int>& piecesById) const {
    return piecesById.Keys().All(
        [&](const std::string& itemId) { return HasItemQuantity(itemId, piecesById[itemId]); });
}

bool MultiInventory::HasItemsById(const Items& items) const { return Holds(Item::SumById(items)); }

bool MultiInventory::HasItemsById(const List<Ref<NeedItemData>>& needItems, const Ref<WgoData>& wgoData) const {
    return HasItemsById(needItems, 1, wgoData);
}

bool MultiInventory::HasItemsById(const List<Ref<NeedItemData>>& needItems, int multiplicator,
                                  const Ref<WgoData>& wgoData) const {
    return Holds(NeedItemData::SumById(needItems, multiplicator, wgoData));
}

bool MultiInventory::CanAddItemsToInventories(const Items& items, const List<Ref<Inventory>>& inventories) {
    const Items containers = inventories.Map([](const auto& inventory) { return inventory->Data(); });
    // One pool of slots for all the items, so what an earlier item uses up is missing for the
    // later ones.
    int freeSlots = containers.Sum([](const auto& each) { return each->InventorySize() - each->InventoryCount(); });
    for (const Ref<Item>& item : items) {
        const int fit = containers.Sum([&](const auto& each) { return each->CanAddItemCountToInventory(item, false); });
        if (fit >= item->Count()) continue;
        const int stackSize = item->Definition() ? item->Definition()->stackCount : 0;
        // An item without a definition has stack size 0 and is refused here, before the division
        // below.
        if (stackSize < 1) return false;
        // Rounds up to whole slots: for 25 pieces of which 4 fit, with stacks of 10, (25 - 4 - 1)
        // / 10 + 1 gives 3 slots for the remaining 21.
        freeSlots -= (item->Count() - fit - 1) / stackSize + 1;
        if (freeSlots < 0) return false;
    }
    return true;
}

bool MultiInventory::CanAddItems(const Items& items) const { return CanAddItemsToInventories(items, inventoryList); }

bool MultiInventory::CanAddItems(const List<Ref<ItemCount>>& itemCounts) const {
    List<Ref<ItemCount>> remainder = itemCounts;
    for (const Ref<Inventory>& inventory : inventoryList) {
        List<Ref<ItemCount>> refused;
        // Each inventory is offered only what the ones before it refused. Without any inventory
        // the answer is no, even for an empty list.
        if (inventory->CanAddItemsToInventory(remainder, refused)) return true;
        remainder = std::move(refused);
    }
    return false;
}

bool MultiInventory::CanAddItem(const Ref<Item>& item, int count) const {
    const int wanted = count == Item::ALL ? item->Count() : count;
    int room = 0;
    for (const Ref<Inventory>& inventory : inventoryList) {
        room += inventory->Data()->CanAddItemCountToInventory(item);
        if (room >= wanted) return true;
    }
    return false;
}

// Sorts out null and empty stacks, since TryAddItem uses the item unchecked.
int MultiInventory::AddItem(const Ref<Item>& item) { return item && item->Count() > 0 ? TryAddItem(item) : 0; }

int MultiInventory::TryAddItem(const Ref<Item>& item) {
    const int offered = item->Count();
    const Ref<Item> rest = Item::Copy(item);
    for (const Ref<Inventory>& inventory : inventoryList) MoveAsMuchAsFits(rest, inventory);
    // The copy shrinks as pieces are placed: 10 offered and 3 left over means 7 placed. The item
    // passed in keeps its count.
    return offered - rest->Count();
}

// Only a rehearsal on copies knows what filters and the competition for slots come to.
bool MultiInventory::WouldTakeAll(const Items& items) const {
    // Shared by the inventories and the items, so a container that appears in both is represented
    // by the same copy.
    OrderedMap<Ref<Item>, Ref<Item>> copies;
    const Ref<MultiInventory> rehearsal = New<MultiInventory>();
    for (const Ref<Inventory>& inventory : inventoryList) {
        // Put straight into the list, which keeps the order of the real one, so the rehearsal
        // fills the inventories in the same sequence.
        rehearsal->inventoryList.Add(New<Inventory>(CopyWithEntries(inventory->Data(), copies)));
    }
    // All items go into the same rehearsal one after another, so each finds only the room that the
    // earlier ones left.
    return items.All(
        [&](const Ref<Item>& item) { return rehearsal->TryAddItem(CopyWithEntries(item, copies)) >= item->Count(); });
}

bool MultiInventory::TryAddItems(const Items& items) {
    // The estimate comes first because it needs no copies. Nothing real has changed when either
    // check says no.
    if (!CanAddItems(items) || !WouldTakeAll(items)) return false;
    TryAddItemsPerOne(items);
    return true;
}

void MultiInventory::TryAddItemsPerOne(const Items& items) {
    // Walks a snapshot, since the list may belong to an inventory that is being filled.
    for (const Ref<Item>& item : items.Snapshot()) TryAddItem(item);
}

void MultiInventory::AddItems(Items& items) {
    for (const Ref<Inventory>& inventory : inventoryList) {
        // The first inventory is offered every item before the second sees any. The counts of the
        // caller's own items fall here, and those used up leave the list before the next
        // inventory.
        for (const Ref<Item>& item : items) MoveAsMuchAsFits(item, inventory);
        items.RemoveAll([](const Ref<Item>& item) { return item->Count() == 0; });
    }
}

Items MultiInventory::RemoveItemByCount(std::string_view itemId, int count) {
    Items removed;
    for (const Ref<Inventory>& inventory : inventoryList) {
        // With 5 wanted and 3 found in the first inventory, the second is asked for 2. A count
        // below 1 takes nothing.
        const int left = count - Item::GetItemsTotalCount(removed);
        if (left < 1) break;
        removed.AddRange(inventory->RemoveItemById(itemId, left));
    }
    return removed;
}

Items MultiInventory::RemoveItems(const List<Ref<NeedItemData>>& items, const Ref<WgoData>& wgoData) {
    return RemoveItems(items, 1, wgoData);
}

Items MultiInventory::RemoveItems(const List<Ref<NeedItemData>>& items, int multiplicator,
                                  const Ref<WgoData>& wgoData) {
    Items removed;
    for (const Ref<NeedItemData>& need : items) {
        // A need of 2 with a multiplicator of 3 takes 6 pieces. Needs are served in list order, so
        // two needs for one id draw on the same stock in turn.
        removed.AddRange(RemoveItemByCount(need->id, need->GetCount(wgoData) * multiplicator));
    }
    return removed;
}

void MultiInventory::RemoveItemFromInventoryByUID(const Ref<Item>& item, int count) {
    for (const Ref<Inventory>& inventory : inventoryList) {
        // Ends at the first inventory that reports a removal, even if others could give more.
        if (inventory->RemoveItemFromInventoryByUID(item, count)) return;
    }
}

void MultiInventory::RemoveItem(const Ref<Item>& item) {
    for (const Ref<Inventory>& inventory : inventoryList) {
        if (!inventory->RemoveItemById(item->id, item->Count()).IsEmpty()) return;
    }
}

}  // namespace hollowmere
