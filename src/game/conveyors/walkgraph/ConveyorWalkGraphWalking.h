#pragma once

#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"

// What the walk graph's own walk asks of its slots at every element it passes, kept where the compiler sees it. Only
// the graph's own files include it.

namespace hollowmere {

inline void ConveyorWalkGraph::WakeOneIfAsleep(int slot) {
    if (!marks[slot].isAwake) WakeOne(slot);
}

inline void ConveyorWalkGraph::WakeWithTakers(int slot) {
    WakeOneIfAsleep(slot);
    const WalkPiece& piece = pieces[slot];
    if (piece.Has(ONE_TAKER)) {
        WakeOneIfAsleep(piece.soleTaker);
        return;
    }
    for (int index = firstTaker[slot]; index < firstTaker[slot + 1]; ++index) WakeOneIfAsleep(takers[index]);
}

// The graph's answers tell what there may be to move: an element that holds something may give it, and an empty one
// may take from a giver that holds something. A guess that turns out wrong costs a wasted fetch or a wait.
inline bool ConveyorWalkGraph::MayHoldItem(int slot) const {
    const WalkPiece& piece = pieces[slot];
    return piece.Has(WATCHED) ? piece.Has(HOLDS_ITEM) : ContainerHoldsItem(slot);
}

inline bool ConveyorWalkGraph::AnyGiverMayHoldItem(int slot) const {
    const WalkPiece& piece = pieces[slot];
    if (piece.Has(ONE_PARENT)) return piece.soleParent < 0 || MayHoldItem(piece.soleParent);
    for (int index = firstParent[slot]; index < firstParent[slot + 1]; ++index) {
        if (parentSlots[index] < 0 || MayHoldItem(parentSlots[index])) return true;
    }
    return false;
}

// Whether the plain cell at that slot has made its take of this step from the graph's arrays alone, or had made one
// already; false where the cell itself has to be asked. Only while the graph holds its slots, since a graph that has
// let go of the cell no longer keeps its transfer flag.
[[gnu::always_inline]] inline bool ConveyorWalkGraph::TookFromGraphAt(int slot) {
    if (!HoldsSlots() || !pieces[slot].Has(PLAIN_CELL)) return false;
    return marks[slot].Has(TRANSFERRED) || TryTakeLoneUnitAt(slot);
}

// A plain piece at rest that holds nothing is passed without a look at it.
inline bool ConveyorWalkGraph::ReadsElementAhead(int slot, bool mayHold) const {
    const WalkPiece& piece = pieces[slot];
    if (!piece.Has(PLAIN_WALKER)) return true;
    if (!marks[slot].isAwake && !mayHold) return false;
    // A watched belt cell whose turn has settled on its single giver takes from the graph's arrays, not through itself.
    const bool takesFromGraph = piece.Has(PLAIN_CELL) && piece.Has(WATCHED) && piece.Has(TURN_SETTLED);
    return !takesFromGraph || !piece.Has(TAKES_FROM_SINGLE_GIVER);
}

}  // namespace hollowmere
