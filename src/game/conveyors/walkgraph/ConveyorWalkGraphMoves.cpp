// The moves of lone units between pieces that the graph knows well enough to make without reading the unit or the
// containers' rules. The containers themselves stay exact after every move, so windows, views, saves and scripts see
// the items as ever.

#include "engine/core/ListenersAdded.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

constexpr unsigned QUIET_REMOVAL = 1;  // nobody hears what leaves
constexpr unsigned QUIET_ADDITION = 2;
constexpr int QUIET_BITS = 2;

unsigned QuietSidesOfInventory(const Inventory& inventory) {
    if (inventory.ParentInventory()) return 0;
    unsigned sides = 0;
    if (!inventory.OnItemsRemove.HasListeners()) sides |= QUIET_REMOVAL;
    if (!inventory.OnItemsAdd.HasListeners()) sides |= QUIET_ADDITION;
    return sides;
}

}  // namespace

// An inventory is heard once one of its events gains a listener, which the count of listeners added tells, or once
// it is given a parent, which only a bag's own inventory is; a listener whose owner goes leaves it heard until the
// count next moves.
unsigned ConveyorWalkGraph::QuietSidesOf(int slot) {
    const std::uint64_t found = quietness[slot];
    const std::uint64_t added = ListenersAddedSoFar() + 1;
    if (found >> QUIET_BITS == added) return static_cast<unsigned>(found) & (QUIET_REMOVAL | QUIET_ADDITION);
    const unsigned sides = QuietSidesOfInventory(*records[slot].inventory);
    quietness[slot] = added << QUIET_BITS | sides;
    return sides;
}

// Usually both ends were found quiet since the last listener was added anywhere.
bool ConveyorWalkGraph::IsHeardMove(int from, int to) {
    const std::uint64_t quiet = (ListenersAddedSoFar() + 1) << QUIET_BITS | QUIET_REMOVAL | QUIET_ADDITION;
    if ((quietness[from] | QUIET_ADDITION) == quiet && (quietness[to] | QUIET_REMOVAL) == quiet) return false;
    return !(QuietSidesOf(from) & QUIET_REMOVAL) || !(QuietSidesOf(to) & QUIET_ADDITION);
}

// The taker's emptiness is the graph's held flag; the move itself still checks what it sees of both containers.
ConveyorWalkGraph::KnownMove ConveyorWalkGraph::TryMoveKnownLoneUnit(const ConveyorComponent& giver,
                                                                     const ConveyorComponent& taker) {
    if (!Holds(giver) || !Holds(taker)) return KnownMove::NotKnown;
    return MoveKnownLoneUnit(giver.walkSlot, taker.walkSlot);
}

ConveyorWalkGraph::KnownMove ConveyorWalkGraph::MoveKnownLoneUnit(int from, int to) {
    if (!pieces[from].Has(WATCHED) || !pieces[to].Has(WATCHED) || pieces[to].Has(HOLDS_ITEM))
        return KnownMove::NotKnown;
    const bool bothTakeLonePieces = pieces[from].Has(TAKES_ANY_LONE_PIECE) && pieces[to].Has(TAKES_ANY_LONE_PIECE);
    if (!bothTakeLonePieces || pieces[from].loneUnitKind == NO_KIND) return KnownMove::NotKnown;
    return MoveLoneUnit(from, to);
}

// Only where both ends are watched, the taker holds nothing, the giver holds a lone unit the graph knows, and both
// containers take any lone piece.
ConveyorWalkGraph::KnownMove ConveyorWalkGraph::MoveLoneUnit(int from, int to) {
    if (!containers[to]->TryTakeKnownLonePiece(*containers[from])) return KnownMove::NotKnown;
    WalkPiece& giver = pieces[from];
    WalkPiece& taker = pieces[to];
    taker.loneUnitKind = giver.loneUnitKind;
    giver.loneUnitKind = NO_KIND;
    giver.Set(HOLDS_ITEM, false);
    taker.Set(HOLDS_ITEM, true);
    if (IsHeardMove(from, to)) return KnownMove::Heard;
    WakeWithTakers(from);
    WakeWithTakers(to);
    return KnownMove::Unheard;
}

}  // namespace hollowmere
