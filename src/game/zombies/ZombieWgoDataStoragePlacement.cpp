/*
 * Chooses an inventory for a stack, putting one that already holds the item ahead of one that
 * merely has room, and repeats the choice until the stack is used up or no inventory takes more.
 */
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// How the walking roles put a stack away among the storages of their zone.

Ref<Inventory> ZombieWgoData::GetInventoryWithSpacePreferringSameItem(const List<Ref<Inventory>>& inventories,
                                                                      const Ref<Item>& stack) {
    if (!stack || stack->IsEmpty()) return nullptr;
    const auto hasRoom = [&](const Ref<Inventory>& inventory) {
        return inventory && inventory->Data()->CanAddItemCountToInventory(stack, 1, true) >= 1;
    };
    for (const Ref<Inventory>& inventory : inventories) {
        if (hasRoom(inventory) && inventory->Data()->GetTotalCountInInventory(stack->id) > 0) return inventory;
    }
    for (const Ref<Inventory>& inventory : inventories) {
        if (hasRoom(inventory)) return inventory;
    }
    return nullptr;
}

int ZombieWgoData::TryAddItemPreferringSameItem(const List<Ref<Inventory>>& inventories, const Ref<Item>& stack) {
    int placed = 0;
    while (stack && !stack->IsEmpty()) {
        const Ref<Inventory> target = GetInventoryWithSpacePreferringSameItem(inventories, stack);
        if (!target) break;
        const int before = stack->Count();
        target->AddItemToInventory(stack);
        // The add lowers the stack's own count, which drives the loop: 10 with room for 6 leaves 4
        // for the next inventory. An unchanged count must end it, or the same target would be
        // picked forever.
        if (stack->Count() >= before) break;
        placed += before - stack->Count();
    }
    return placed;
}

}  // namespace hollowmere
