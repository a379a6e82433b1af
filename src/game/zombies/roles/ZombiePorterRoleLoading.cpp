/*
 * Fills the backpack in two passes and then hands over to PorterSetOut. The first pass goes
 * storage by storage, topping up regular stacks already carried and taking big items; the second
 * spreads the slots still free over the ticked regular items in stock. Stock and free slots are
 * counted afresh at each step, because each transfer changes both. Real items move through
 * PorterAddTakenItems, which keeps backpack and storage in step, while fillers are added directly.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PorterStationDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombiePorterRole.h"

namespace hollowmere {

// How a porter fills its backpack from the storages of its zone before a trip.

namespace {

// Has to match the id that the unloading code skips and removes.
constexpr std::string_view PORTER_SLOT_FILLER = "fake_porter_slot_filler";

Ref<ItemDef> ItemDefOf(const std::string& itemId) { return GameBalance::Me()->GetDataOrNull<ItemDef>(itemId); }

// An id without a definition is not regular, and the callers do not treat it as big either: they
// pass over it.
bool IsRegularItem(const Ref<ItemDef>& def) { return def && def->itemSize != ItemSize::Big; }

int HeldIn(const Ref<Inventory>& inventory, std::string_view itemId) {
    return inventory->Data()->GetTotalCountInInventory(itemId);
}

// Fillers occupy slots like other items, which is how a big item comes to cost two.
int FreeSlots(const Ref<Inventory>& inventory) {
    const Ref<Item> data = inventory->Data();
    return data->InventorySize() - data->InventoryFillSize();
}

// Room for the item in the stacks of it that the backpack already holds; new slots not counted.
int RoomInExistingStacks(const Ref<Inventory>& backpack, const Ref<ItemDef>& def, int wanted) {
    return backpack->Data()->CanAddItemCountToInventory(def, wanted, false);
}

}  // namespace

// Reading the station

Ref<PorterStationDef> ZombiePorterRole::PorterStationDefinition() const {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    return station ? GameBalance::Me()->GetDataOrNull<PorterStationDef>(station->id) : nullptr;
}

// Goes by the zone the porter is in at the moment of the call, so it gives the right storages only
// while the porter is at home.
List<Ref<Inventory>> ZombiePorterRole::PorterSourceInventories() const {
    List<Ref<Inventory>> inventories;
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    if (!zone) return inventories;
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas()) {
        if (const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr) inventories.Add(inventory);
    }
    return inventories;
}

// The tick is stored on the station as a value named by the item id, and only 1 counts as ticked.
bool ZombiePorterRole::IsPorterEnabledRegularItem(const Ref<WgoData>& station, const std::string& itemId) const {
    return station && station->GetGameResInt(itemId) == 1 && IsRegularItem(ItemDefOf(itemId));
}

int ZombiePorterRole::GetPorterSourceItemCount(const std::string& itemId) const {
    int total = 0;
    for (const Ref<Inventory>& storage : PorterSourceInventories()) total += HeldIn(storage, itemId);
    return total;
}

// The row at fromRow is counted too, so the caller's current item is part of its own divisor.
// Items that have run out are left out, and the others share their slots.
int ZombiePorterRole::GetPorterRemainingRegularItemsWithStock(const Ref<PorterStationDef>& def, int fromRow) const {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    int count = 0;
    for (int row = fromRow; row < def->items.Count(); ++row) {
        const std::string& itemId = def->items[row]->Id();
        if (IsPorterEnabledRegularItem(station, itemId) && GetPorterSourceItemCount(itemId) > 0) ++count;
    }
    return count;
}

// The trip

bool ZombiePorterRole::PorterCheckDeliveryStart() {
    if (zombie.GetGameResInt("is_staying_at_porter_station") != 1) return false;
    const Ref<PorterStationDef> def = PorterStationDefinition();
    const Ref<WgoData> station = zombie.AttachedWgoData();
    if (!def || !station || !zombie.porterInventory) return false;
    // What is ticked at the post does not change while the backpack fills, so it is read once, not once a storage.
    List<std::string> tickedItems;
    for (const Ref<NeedItemData>& row : def->items) {
        if (station->GetGameResInt(row->Id()) == 1) tickedItems.Add(row->Id());
    }
    // Big items need two free slots each, so this pass runs before the regular items are given new
    // slots.
    for (const Ref<Inventory>& storage : PorterSourceInventories()) {
        for (const std::string& itemId : tickedItems) PorterTryTakeItemFromInventory(storage, itemId);
    }
    PorterFillRemainingEmptySlotsEvenly(def);
    // A load left over from an earlier trip counts as well: the porter leaves with it even when
    // nothing new was found.
    if (zombie.porterInventory->Data()->InventoryFillSize() < 1) return false;
    return PorterSetOut();
}

// Regular items only top up the stacks already in the backpack; a big item takes two slots, one of them a filler.
void ZombiePorterRole::PorterTryTakeItemFromInventory(const Ref<Inventory>& storage, const std::string& itemId) {
    const Ref<ItemDef> def = ItemDefOf(itemId);
    if (!def) return;
    const int held = HeldIn(storage, itemId);
    if (held < 1) return;
    // An empty backpack has no stack to top up, so the room is 0 and the regular item waits for
    // the second pass.
    if (IsRegularItem(def))
        return PorterAddTakenItems(storage, itemId, RoomInExistingStacks(zombie.porterInventory, def, held));
    if (FreeSlots(zombie.porterInventory) < 2) return;
    // With four free slots and three big items in stock, the first round leaves two slots and two
    // items, the second leaves no slot, and the loop ends with two taken. The stock is read before
    // the transfer, so a value below 2 means this round took the last one.
    for (;;) {
        const int heldBefore = HeldIn(storage, itemId);
        zombie.porterInventory->AddItemToInventory(New<Item>(std::string(PORTER_SLOT_FILLER), 1));
        PorterAddTakenItems(storage, itemId, 1);
        if (heldBefore < 2 || FreeSlots(zombie.porterInventory) <= 1) return;
    }
}

// Only what the backpack really took leaves the storage.
void ZombiePorterRole::PorterAddTakenItems(const Ref<Inventory>& source, const std::string& itemId, int count) {
    if (count < 1) return;
    List<Ref<Item>> added;
    zombie.porterInventory->TryAddItemToInventory(New<Item>(itemId, count), added);
    // If ten were asked for and six fitted, the added stacks sum to six and the other four stay in
    // the storage.
    for (const Ref<Item>& stack : added) {
        if (stack && !stack->IsEmpty()) source->RemoveItemById(stack->id, stack->Count());
    }
}

// Each enabled item in stock gets an even share of the slots still free, the last ones the rounding's rest.
void ZombiePorterRole::PorterFillRemainingEmptySlotsEvenly(const Ref<PorterStationDef>& def) {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    for (int row = 0; row < def->items.Count(); ++row) {
        const std::string itemId = def->items[row]->Id();
        if (!IsPorterEnabledRegularItem(station, itemId) || GetPorterSourceItemCount(itemId) < 1) continue;
        const int sharers = GetPorterRemainingRegularItemsWithStock(def, row);
        const int free = FreeSlots(zombie.porterInventory);
        // The current row passed the same tests as the counted ones, so the divisor below is at
        // least 1. Once no slot is free, no later row can gain one.
        if (sharers < 1 || free < 1) return;
        // Four free slots and three items give 4 / 3 = 1, then 3 / 2 = 1, then 2 / 1 = 2. With
        // more items than slots, the minimum of one serves the first rows until the backpack is
        // full.
        int slots = std::max(1, free / sharers);
        for (const Ref<Inventory>& storage : PorterSourceInventories()) {
            if (slots <= 0) break;
            // A storage that fills fewer slots than asked leaves the rest of the share to the next
            // one.
            slots -= PorterTryFillEmptySlotsFromInventory(storage, itemId, slots);
        }
    }
}

// Answers how many backpack slots became filled.
int ZombiePorterRole::PorterTryFillEmptySlotsFromInventory(const Ref<Inventory>& storage, const std::string& itemId,
                                                           int slots) {
    const Ref<ItemDef> def = ItemDefOf(itemId);
    const int stock = HeldIn(storage, itemId);
    const int free = FreeSlots(zombie.porterInventory);
    if (!def || slots < 1 || stock < 1 || free < 1) return 0;
    const int perSlot = std::max(1, def->stackCount);
    // With stacks of 10, one carried stack of 4 and a share of one free slot, the limit is 6 + 10
    // = 16: a stock of 20 gives 16, a stock of 5 gives 5.
    const int count =
        std::min(stock, RoomInExistingStacks(zombie.porterInventory, def, stock) + std::min(slots, free) * perSlot);
    PorterAddTakenItems(storage, itemId, count);
    // Items that only topped up an old stack fill no slot, so they do not use up the share.
    return free - FreeSlots(zombie.porterInventory);
}

}  // namespace hollowmere
