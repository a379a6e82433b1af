/*
 * Shared steps for counting carried stacks, finding the nearest storage, choosing navigation
 * graphs and putting a stack away. The counting helpers treat null and empty stacks alike, as
 * zero. Storing works in rounds: one function picks an inventory, the other fills it and asks
 * again.
 */
#include "game/zombies/ZombieRoleHelpers.h"

#include "game/definitions/MireConstsNavigation.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere::ZombieRoleHelpers {

bool IsCarrying(const Ref<Item>& carried) { return carried && !carried->IsEmpty(); }

int CarriedCount(const Ref<Item>& carried) { return IsCarrying(carried) ? carried->Count() : 0; }

int CountOf(const List<Ref<Item>>& stacks) {
    int total = 0;
    for (const Ref<Item>& stack : stacks) total += CarriedCount(stack);
    return total;
}

int HeldCount(const Ref<WgoData>& storage, std::string_view itemId) {
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    return inventory ? inventory->Data()->GetTotalCountInInventory(itemId) : 0;
}

void NearestStorageKeeper::Consider(const Ref<WgoData>& storage) {
    const float distance = DistanceTo(storage);
    if (WouldKeep(distance)) Keep(storage, distance);
}

// The storage must not be null; NearestStorage filters nulls out before it calls Consider.
float NearestStorageKeeper::DistanceTo(const Ref<WgoData>& storage) const {
    return Vector3::Distance(from, storage->Position());
}

void NearestStorageKeeper::Keep(const Ref<WgoData>& storage, float distance) {
    nearest = storage;
    nearestDistance = distance;
}

GraphMask ZoneGraphMask(const Ref<WorldZoneData>& zone) {
    if (!zone) return ALL_GRAPHS;
    GraphMask mask = NO_GRAPHS;
    for (const MireConsts::Navigation::Graph graph : zone->MovementGraphs())
        mask |= GraphMaskOf(static_cast<int>(graph));
    // A zone that lists no movement graphs would otherwise leave an empty mask.
    if (mask == NO_GRAPHS) mask = GraphMaskOf(static_cast<int>(zone->navigationGraph));
    return mask;
}

// Putting a stack away among a zone's storages

Ref<Inventory> GetInventoryWithSpacePreferringSameItem(const List<Ref<Inventory>>& inventories,
                                                       const Ref<Item>& stack) {
    if (!stack || stack->IsEmpty()) return nullptr;
    // Room for a single unit is enough, so a large stack can be split over several inventories.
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

int TryAddItemPreferringSameItem(const List<Ref<Inventory>>& inventories, const Ref<Item>& stack) {
    int placed = 0;
    while (stack && !stack->IsEmpty()) {
        const Ref<Inventory> target = GetInventoryWithSpacePreferringSameItem(inventories, stack);
        if (!target) break;
        const int before = stack->Count();
        target->AddItemToInventory(stack);
        // The add shrinks the stack itself, so the drop in its count is the amount placed. From a
        // stack of 10, an inventory that takes 6 leaves 4 for the next round. An unchanged count
        // ends the loop, which would otherwise pick the same inventory forever.
        if (stack->Count() >= before) break;
        placed += before - stack->Count();
    }
    return placed;
}

}  // namespace hollowmere::ZombieRoleHelpers
