// The transfer walk, over the graph's own arrays where it can.
//
// Most elements of a layout are plain belt pieces, which the walk enters, lets take and leaves upstream all the same
// way. The graph keeps their visit states and what decides the way, so that the walk reads a plain piece's element
// only where it takes or is asked to give; a piece at rest that holds nothing is passed through without a look at it.
// Every other element is entered through its own calls, as it decides itself who may visit it. The walk asks the
// elements only what they are and hold, and calls the steps they make their own: who may visit them, their take and
// their cycle handling.

#include <algorithm>
#include <typeinfo>

#include "game/conveyors/components/ConveyorCellComponent.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"

namespace hollowmere {

void ConveyorWalkGraph::FindWalkRules() {
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        const ConveyorComponent& element = *elements[slot];
        pieces[slot].Set(PLAIN_WALKER, elements[slot]->IsWalkedAsPlainPiece());
        pieces[slot].Set(GIVES_ONLY_WHAT_IT_HOLDS, elements[slot]->GivesOnlyWhatItHolds());
        // Only the cell itself: a kind of cell may take its own way, through its own `TakeOnWalk`.
        pieces[slot].Set(PLAIN_CELL, typeid(element) == typeid(ConveyorCellComponent));
    }
}

// The walk at one element

inline void ConveyorWalkGraph::SpoilRecordingOfOtherThan(const ConveyorWalkGraph* holder) {
    if (recording && recording != holder) recording->SpoilRecording();
}

void ConveyorWalkGraph::WalkAsPlainPiece(ConveyorComponent& element) {
    element.SetCurrentVisitState(VisitState::Visiting);
    NoteEnteredByWalk(element);
    if (!element.walkGraph || element.walkGraph->TakesOnEntering(element)) {
        element.TakeOnWalk();
        // The take's listeners may have let go of the graph.
        if (element.walkGraph) element.walkGraph->NoteTaken(element);
    }
    WalkParentsOf(element);
    element.SetCurrentVisitState(VisitState::Visited);
}

void ConveyorWalkGraph::WalkParentsOf(ConveyorComponent& element) {
    int index = 0;
    if (element.walkGraph && element.walkGraph->TryWalkParentsOf(element.walkSlot, index)) return;
    WalkParentsFrom(element, index);
}

void ConveyorWalkGraph::WalkParentsFrom(ConveyorComponent& element, int index) {
    const Ref<ConveyorComponent> visitor = &element;
    ConveyorComponent* parent = nullptr;
    for (; element.TryGetParentComponentAt(index, parent); ++index) {
        if (parent) VisitOwnWay(*parent, visitor);
    }
}

void ConveyorWalkGraph::VisitOwnWay(ConveyorComponent& parent, const Ref<ConveyorComponent>& visitor) {
    if (parent.CanBeVisitedBy(visitor)) {
        parent.DoJob(visitor);
    } else if (parent.CurrentVisitState() == VisitState::Visiting) {
        HandleCycleAt(parent);
    }
}

void ConveyorWalkGraph::HandleCycleAt(ConveyorComponent& element) {
    NoteCycleHandledByWalk(element);
    element.HandleCycleDependency(&element);
}

void ConveyorWalkGraph::NoteEnteredByWalk(const ConveyorComponent& element) {
    if (element.walkGraph) element.walkGraph->NoteEntered(element);
    SpoilRecordingOfOtherThan(element.walkGraph);
}

void ConveyorWalkGraph::NoteCycleHandledByWalk(const ConveyorComponent& element) {
    if (element.walkGraph) element.walkGraph->NoteCycleHandling(element);
    SpoilRecordingOfOtherThan(element.walkGraph);
}

// The walk over the graph's arrays

bool ConveyorWalkGraph::TryWalkParentsOf(int slot, int& index) {
    if (!entersPlainElements || !HoldsSlots() || !pieces[slot].Has(REGULAR)) return false;
    // Only a step's `Refresh` builds the graph anew, so the element's parents stay where they are while the graph
    // holds its slots.
    const int first = firstParent[slot];
    const int count = firstParent[slot + 1] - first;
    for (;; ++index) {
        // A take raises events, whose listeners may change the links: the graph is asked again for every parent.
        if (!HoldsSlots()) return false;
        if (index >= count) return true;
        VisitParent(slot, first + index);
    }
}

// As a visitor's walk over its parents: enter the parent where it may be visited, or handle the cycle that leads back
// to one the walk is still in.
//
// A parent that the graph holds is its element at that slot, so that a plain one is decided from the slot's record
// alone, and its element read only where it takes or handles a cycle.
void ConveyorWalkGraph::VisitParent(int slot, int parentIndex) {
    const int parentSlot = parentSlots[parentIndex];
    if (parentSlot >= 0 && pieces[parentSlot].Has(PLAIN_WALKER)) {
        const VisitState state = marks[parentSlot].visit;
        if (state == VisitState::NotVisited) {
            EnterPlainElement(parentSlot);
        } else if (state == VisitState::Visiting) {
            HandleCycleAt(*elements[parentSlot]);
        }
        return;
    }
    ConveyorComponent* parent = parents[parentIndex].component;
    if (!parent) return;
    // Held apart from the graph, whose elements a visit may let go of.
    const Ref<ConveyorComponent> visitor = elements[slot];
    VisitOwnWay(*parent, visitor);
}

// The guide is the last step's order, which differs from this one's only where a splitter turned or a piece took
// another turn; a wrong guess costs a wasted fetch and nothing else.
//
// Most pieces of a layout rest empty, and the walk has nothing to ask memory for where it passes them: each piece is
// decided on once, when the first stage comes to it, and the later two read what it found.
[[gnu::always_inline]] inline void ConveyorWalkGraph::PrefetchAhead(std::size_t place) {
    const std::size_t guided = guideOrder.size();
    if (place + OWN_PARTS_AHEAD < guided) {
        const int slot = guideOrder[place + OWN_PARTS_AHEAD];
        const bool mayHold = MayHoldItem(slot);
        const bool readsElement = ReadsElementAhead(slot, mayHold);
        const bool mayMove = mayHold || AnyGiverMayHoldItem(slot);
        if (readsElement || mayMove || pieces[slot].Has(MAY_RUN_BLOCKING_CRAFT))
            PrefetchParts(slot, readsElement, mayMove);
        heldAhead[(place + OWN_PARTS_AHEAD) % HELD_AHEAD_PLACES] = mayHold;
    }
    // A piece that held something when the first stage came to it still does, unless the walk took it since.
    if (place + HELD_LIST_AHEAD < guided && heldAhead[(place + HELD_LIST_AHEAD) % HELD_AHEAD_PLACES]) {
        const int slot = guideOrder[place + HELD_LIST_AHEAD];
        if (pieces[slot].loneUnitKind == NO_KIND) __builtin_prefetch(containers[slot]->GetInventory().Items().data());
    }
    if (place + FIRST_HELD_AHEAD < guided && heldAhead[(place + FIRST_HELD_AHEAD) % HELD_AHEAD_PLACES]) {
        const int slot = guideOrder[place + FIRST_HELD_AHEAD];
        if (MayHoldItem(slot)) PrefetchFirstOf(slot);
    }
}

void ConveyorWalkGraph::NoteEntered(const ConveyorComponent& component) {
    if (!Holds(component)) {
        SpoilRecording();
        return;
    }
    if (recordingInto) recordingInto->RecordTake(component.walkSlot);
    const std::size_t place = enteredOrder.size();
    enteredOrder.push_back(component.walkSlot);
    PrefetchAhead(place);
}

// Only while the graph holds the element, as the walk came here through it. Made part of the entering itself, as a
// call of its own for each of thousands of pieces costs about as much as what it does.
[[gnu::always_inline]] inline void ConveyorWalkGraph::NoteEnteredAt(int slot) {
    if (recordingInto) recordingInto->RecordTake(slot);
    const std::size_t place = enteredOrder.size();
    enteredOrder.push_back(slot);
    PrefetchAhead(place);
    SpoilRecordingOfOtherThan(this);
}

// `WalkAsPlainPiece` of an element that this graph holds, reading it only for its take.
//
// Along a belt nearly every piece has a single giver, a plain piece too: the walk climbs such a run in a loop instead
// of a call for each piece, and leaves the pieces it climbed through in turn on its way back, as those calls would.
// The pieces on the way are kept by slot, and their elements read only where the walk needs them; a graph that lets
// go of its elements in the middle of the walk hands each of them its element first.
void ConveyorWalkGraph::EnterPlainElement(int slot) {
    const std::size_t base = climbed.size();
    for (;;) {
        // Written in place: a piece built aside and copied in whole is read back before both its halves are stored,
        // a wait at every piece of a long belt.
        climbed.emplace_back().slot = slot;
        EnterAndTake(slot);
        const int giver = GiverToClimbTo(slot);
        if (giver < 0) break;
        slot = giver;
    }
    // Nested walks add to the list and take their own pieces off again, so each piece is found by its place.
    WalkParentsAndLeave(climbed.size() - 1);
    climbed.pop_back();
    while (climbed.size() > base) {
        const std::size_t place = climbed.size() - 1;
        // Its single giver is walked; where the graph stopped holding its links, its own table goes on after it.
        if (!HoldsSlots()) WalkParentsFrom(ClimbedElement(place), 1);
        SetVisitStateAfterEntering(place, VisitState::Visited);
        climbed.pop_back();
    }
}

// Asked only where the walk leaves the graph's arrays, so the list is read with its bounds checked.
ConveyorComponent& ConveyorWalkGraph::ClimbedElement(std::size_t place) const {
    const ClimbedPiece& piece = climbed[place];
    return piece.element ? *piece.element : *elements.at(piece.slot);
}

void ConveyorWalkGraph::KeepClimbedElements() {
    for (ClimbedPiece& piece : climbed) {
        if (!piece.element && piece.slot < std::ssize(elements)) piece.element = elements[piece.slot].Get();
    }
}

[[gnu::always_inline]] inline void ConveyorWalkGraph::EnterAndTake(int slot) {
    marks[slot].visit = VisitState::Visiting;
    NoteEnteredAt(slot);
    if (!leavesRestingTakesOut || marks[slot].isAwake) {
        if (!TakeFindsNothing(slot)) TakeAt(slot);
        // The take's listeners may have let go of the graph. While it holds its slots, the element is still the one
        // at this slot: only a step's `Refresh` lays them out anew.
        if (HoldsSlots()) RestIfIdle(slot);
    }
}

// A plain cell takes as `ConveyorCellComponent::PerformItemTransfer` does: not twice in a step, and through the graph
// where it can. Only where the graph cannot tell is the cell itself asked, which then finds the same. The graph holds
// its elements when the take begins; the element itself stays till the frame ends, whatever the take's listeners do.
void ConveyorWalkGraph::TakeAt(int slot) {
    if (TookFromGraphAt(slot)) return;
    ConveyorComponent& element = *elements[slot];
    element.TakeOnWalk();
}

// The single giver that `TryWalkParentsOf` would enter first thing as a plain piece, or -1 where the element's parents
// are walked as they stand.
[[gnu::always_inline]] inline int ConveyorWalkGraph::GiverToClimbTo(int slot) const {
    const WalkPiece& piece = pieces[slot];
    if (!entersPlainElements || !HoldsSlots() || !piece.Has(REGULAR) || !piece.Has(ONE_PARENT)) return -1;
    const int giver = piece.soleParent;
    if (giver < 0 || !pieces[giver].Has(PLAIN_WALKER) || marks[giver].visit != VisitState::NotVisited) return -1;
    return giver;
}

void ConveyorWalkGraph::WalkParentsAndLeave(std::size_t place) {
    int index = 0;
    if (!TryWalkParentsOf(climbed[place].slot, index)) WalkParentsFrom(ClimbedElement(place), index);
    SetVisitStateAfterEntering(place, VisitState::Visited);
}

// A belt cell whose single giver's turn has settled, and that holds something or whose giver gives only what it holds
// and holds nothing, would find nothing to take: its element is not read at all.
bool ConveyorWalkGraph::TakeFindsNothing(int slot) const {
    const WalkPiece& piece = pieces[slot];
    const bool takesFromGiver = piece.Has(TAKES_FROM_SINGLE_GIVER) && piece.Has(TURN_SETTLED);
    return takesFromGiver && FindsNothingToTake(slot, piece.soleParent);
}

// A listener of the take may have let go of the graph, which gave the element back its own state. Only a step's
// `Refresh` builds the graph anew, so a graph that still has states has the slots the walk came through.
void ConveyorWalkGraph::SetVisitStateAfterEntering(std::size_t place, VisitState value) {
    const int slot = climbed[place].slot;
    if (slot < std::ssize(marks)) {
        marks[slot].visit = value;
    } else {
        ClimbedElement(place).SetCurrentVisitState(value);
    }
}

}  // namespace hollowmere
