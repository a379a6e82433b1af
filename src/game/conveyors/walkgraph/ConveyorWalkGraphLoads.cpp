// What each belt piece holds, kept where the walk decides its moves: whether its container holds anything, and the
// kind of a lone unit in it.

#include <algorithm>
#include <limits>

#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

// Read when the graph is built and at every notice of the inventory from outside the walk.
void ConveyorWalkGraph::FindLoadOf(int slot) {
    WalkPiece& piece = pieces[slot];
    piece.loneUnitKind = NO_KIND;
    piece.Set(TAKES_ANY_LONE_PIECE, false);
    const Item* container = containers[slot].Get();
    if (!container) return;
    piece.Set(TAKES_ANY_LONE_PIECE, container->TakesAnyLonePiece());
    const List<Ref<Item>>& entries = container->GetInventory();
    if (entries.Count() != 1) return;
    const Item& unit = *entries.First();
    if (unit.Count() != 1 || unit.IsEmpty()) return;
    const Ref<ItemDef> definition = unit.Definition();
    if (!definition || definition->isBag) return;
    piece.loneUnitKind = HoldKind(definition.Get());
}

ConveyorWalkGraph::KindNumber ConveyorWalkGraph::HoldKind(const ItemDef* kind) {
    if (!kind) return NO_KIND;
    const auto held = std::ranges::find_if(heldKinds, [kind](const Ref<ItemDef>& each) { return each.Get() == kind; });
    if (held != heldKinds.end()) return static_cast<KindNumber>(held - heldKinds.begin() + 1);
    if (heldKinds.size() >= std::numeric_limits<KindNumber>::max()) return NO_KIND;
    heldKinds.emplace_back(kind);
    return static_cast<KindNumber>(heldKinds.size());
}

bool ConveyorWalkGraph::ContainerHoldsItem(int slot) const {
    const Item* container = containers[slot].Get();
    return container && !container->GetInventory().IsEmpty();
}

}  // namespace hollowmere
