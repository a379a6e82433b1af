#pragma once

#include "engine/navigation/GraphMask.h"
#include "game/Prelude.h"

namespace hollowmere {

class Inventory;
class Item;
class WgoData;
class WorldZoneData;

// Small steps that the walking roles share.
namespace ZombieRoleHelpers {

bool IsCarrying(const Ref<Item>& carried);
int CarriedCount(const Ref<Item>& carried);
int CountOf(const List<Ref<Item>>& stacks);
// How many of the item the storage's inventory holds; 0 without an inventory.
int HeldCount(const Ref<WgoData>& storage, std::string_view itemId);
// The zone's movement graphs, else its navigation graph; every graph without a zone.
GraphMask ZoneGraphMask(const Ref<WorldZoneData>& zone);

// Places the stack into the first inventory that already holds its item, else into the first with room, and so on
// while anything fits. Answers how many were placed; the stack keeps the rest.
int TryAddItemPreferringSameItem(const List<Ref<Inventory>>& inventories, const Ref<Item>& stack);
Ref<Inventory> GetInventoryWithSpacePreferringSameItem(const List<Ref<Inventory>>& inventories, const Ref<Item>& stack);

// Keeps the nearest of the storages that it is shown; the earlier one wins a tie.
class NearestStorageKeeper {
public:
    explicit NearestStorageKeeper(Vector3 from) : from(from) {}
    void Consider(const Ref<WgoData>& storage);
    // For a caller that measures first, so as to ask costly questions only of storages that could still win.
    float DistanceTo(const Ref<WgoData>& storage) const;
    bool WouldKeep(float distance) const { return !nearest || distance < nearestDistance; }
    void Keep(const Ref<WgoData>& storage, float distance);
    const Ref<WgoData>& Nearest() const { return nearest; }

private:
    Vector3 from;
    Ref<WgoData> nearest;
    float nearestDistance = 0;
};

// The nearest of the storages that pass; the earlier one wins a tie.
template <class Suits>
Ref<WgoData> NearestStorage(const List<Ref<WgoData>>& storages, Vector3 from, Suits suits);

}  // namespace ZombieRoleHelpers
}  // namespace hollowmere

#include "game/world/data/WgoData.h"

namespace hollowmere::ZombieRoleHelpers {

template <class Suits>
Ref<WgoData> NearestStorage(const List<Ref<WgoData>>& storages, Vector3 from, Suits suits) {
    NearestStorageKeeper keeper(from);
    for (const Ref<WgoData>& storage : storages) {
        if (storage && suits(storage)) keeper.Consider(storage);
    }
    return keeper.Nearest();
}

}  // namespace hollowmere::ZombieRoleHelpers
