// What each belt piece holds, kept where the walk decides its moves: whether its container holds anything, and the
// kind of a lone unit in it.

#include <algorithm>

#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

// Read when the graph is built and at every notice of the inventory from outside the walk.
void ConveyorWalkGraph::FindLoadOf(int slot) {
    HeldLoad& load = loads[slot];
    load.loneUnitDefinition = nullptr;
    load.takesAnyLonePiece = false;
    const Item* container = containers[slot].Get();
    if (!container) return;
    load.takesAnyLonePiece = container->TakesAnyLonePiece();
    const List<Ref<Item>>& entries = container->GetInventory();
    if (entries.Count() != 1) return;
    const Item& unit = *entries.First();
    if (unit.Count() != 1 || unit.IsEmpty()) return;
    const Ref<ItemDef> definition = unit.Definition();
    if (!definition || definition->isBag) return;
    HoldKind(definition.Get());
    load.loneUnitDefinition = definition.Get();
}

void ConveyorWalkGraph::HoldKind(const ItemDef* kind) {
    if (!kind) return;
    const bool isHeld = std::ranges::any_of(heldKinds, [kind](const Ref<ItemDef>& held) { return held.Get() == kind; });
    if (!isHeld) heldKinds.emplace_back(kind);
}

bool ConveyorWalkGraph::ContainerHoldsItem(int slot) const {
    const Item* container = parts[slot].container;
    return container && !container->GetInventory().IsEmpty();
}

}  // namespace hollowmere
