// What every element wrote in a step, and the visit states of the walk, kept in the graph's pieces and marks and
// forgotten when the next step begins.

#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"

namespace hollowmere {

// The count and the ends are a cheap guard against a list that was changed without telling the graph.
bool ConveyorWalkGraph::IsCurrent(const List<Ref<ConveyorComponent>>& components) const {
    if (isStale || builtVersion != linksVersion) return false;
    if (std::ssize(elements) != components.Count()) return false;
    return elements.empty() || (elements.front() == components.First() && elements.back() == components.Last());
}

// The visit states are cleared at once, and the moves and transfer flags where some were written since the last reset.
// The elements themselves are not written: the graph keeps their step state.
bool ConveyorWalkGraph::TryResetStepStates(const List<Ref<ConveyorComponent>>& components) {
    if (!IsCurrent(components)) return false;
    for (WalkMarks& mark : marks) mark.visit = VisitState::NotVisited;
    ForgetWrittenStepStates();
    return true;
}

void ConveyorWalkGraph::ForgetWrittenStepStates() {
    for (const int slot : stepStateSlots)
        marks[slot].stepFlags &= ~(STEP_STATE_WRITTEN | TRANSFERRED | IN_MOVE | OUT_MOVE);
    stepStateSlots.clear();
}

void ConveyorWalkGraph::ClearSlotFlags(std::uint32_t flags) {
    for (WalkPiece& piece : pieces) piece.flags &= ~flags;
}

}  // namespace hollowmere
