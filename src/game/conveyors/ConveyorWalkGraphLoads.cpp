// What each belt piece holds, kept where the walk decides its moves, and the moves of lone units between pieces that
// the graph knows well enough to make without reading the unit or the containers' rules. The containers themselves
// stay exact after every move, so windows, views, saves and scripts see the items as ever.

#include "game/conveyors/ConveyorComponent.h"
#include "game/conveyors/ConveyorWalkGraph.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

bool IsHeard(const Inventory& from, const Inventory& to) {
    return from.OnItemsRemove.HasListeners() || to.OnItemsAdd.HasListeners() || from.ParentInventory() ||
           to.ParentInventory();
}

}  // namespace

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
    Ref<ItemDef> definition = unit.Definition();
    if (definition && !definition->isBag) load.loneUnitDefinition = std::move(definition);
}

// The taker's emptiness is the graph's held flag; the move itself still checks what it sees of both containers.
ConveyorWalkGraph::KnownMove ConveyorWalkGraph::TryMoveKnownLoneUnit(const ConveyorComponent& giver,
                                                                     const ConveyorComponent& taker) {
    if (!Holds(giver) || !Holds(taker)) return KnownMove::NotKnown;
    const int from = giver.walkSlot;
    const int to = taker.walkSlot;
    if (!slots[from].Has(WATCHED) || !slots[to].Has(WATCHED) || slots[to].Has(HOLDS_ITEM)) return KnownMove::NotKnown;
    HeldLoad& source = loads[from];
    HeldLoad& destination = loads[to];
    if (!source.loneUnitDefinition || !source.takesAnyLonePiece || !destination.takesAnyLonePiece)
        return KnownMove::NotKnown;
    if (!parts[to].container->TryTakeKnownLonePiece(*parts[from].container)) return KnownMove::NotKnown;

    destination.loneUnitDefinition = std::move(source.loneUnitDefinition);
    source.loneUnitDefinition = nullptr;
    slots[from].Set(HOLDS_ITEM, false);
    slots[to].Set(HOLDS_ITEM, true);
    if (IsHeard(*parts[from].inventory, *parts[to].inventory)) return KnownMove::Heard;
    Wake(from);
    Wake(to);
    return KnownMove::Unheard;
}

}  // namespace hollowmere
