#pragma once

#include <span>

#include "game/conveyors/walkgraph/ConveyorSlotWatcher.h"
// The slots' arrays and forward declarations of what they hold come with the layout.
#include "game/conveyors/walkgraph/ConveyorWalkLayout.h"
#include "game/conveyors/walkgraph/ConveyorWalkStepState.h"
#include "game/items/Item.h"

namespace hollowmere {

// The transfer walk's view of the layout: every registered element in a slot of its own, with the parents of each
// laid out one after another in flat arrays and the container item of its inventory. A step reads an element's
// givers and what it holds from here, instead of following every link through the records in the world. The graph
// is rebuilt before a step whenever a link was made or cut, an element took up a definition, or the registered
// elements changed, since it was built.
//
// The graph holds the records of its elements, so that while it is current every record in it is live and a step
// need not ask each link whether its record still is. Records are freed only between frames, when nothing holds
// them; the system clears the graph as soon as a record leaves the conveyor zone.
class ConveyorWalkGraph : private ConveyorWalkLayout, private ConveyorWalkStepState {
public:
    using ConveyorWalkLayout::Parent;

    ConveyorWalkGraph() = default;
    ConveyorWalkGraph(const ConveyorWalkGraph&) = delete;
    ConveyorWalkGraph& operator=(const ConveyorWalkGraph&) = delete;
    ~ConveyorWalkGraph();

    // Some link somewhere was made or cut, an element got its component or its inventories were made anew: every
    // graph is out of date.
    static void NoteLinksChanged() { ++linksVersion; }
    // The registered elements changed; the graph follows at the next `Refresh`.
    void MarkStale() { isStale = true; }
    // Rebuilds the graph if it no longer matches these elements and their links.
    void Refresh(const List<Ref<ConveyorComponent>>& components);
    // Lets go of every element.
    void Clear();

    // Whether the walk may read this element's parents from the graph: it is in it, no link changed since it was
    // built, and every one of its parents is live and registered too.
    bool HoldsParentsOf(const ConveyorComponent& component) const;
    // The element's parents in table order, as registered when the graph was built; only after `HoldsParentsOf`.
    std::span<const Parent> ParentsOf(const ConveyorComponent& component) const;
    // The element's inventory and its container item as they were when the graph was built, or none where the graph
    // is out of date or does not hold the element.
    Inventory* InventoryOf(const ConveyorComponent& component) const;
    // The element's record, or none where the graph is out of date, does not hold the element or its record is gone.
    ConveyorWgoData* OwnerOf(const ConveyorComponent& component) const;
    Item* ContainerOf(const ConveyorComponent& component) const;
    // The definition of the element's record as it was when the graph was built, which a change of the record's id
    // makes out of date; none where the graph is out of date, does not hold the element or the record has none.
    const WGODef* OwnDefinitionOf(const ConveyorComponent& component) const;
    // Whether the element's container holds anything, as its watched inventory last told the graph; false where the
    // graph cannot tell, being out of date, not holding the element or not hearing of its inventory.
    bool TryGetHoldsItem(const ConveyorComponent& component, bool& holdsItem) const;
    // Whether the craft component of the element's record, as it was when the graph was built, runs a destroying
    // craft or a move; false where the graph is out of date or does not hold the element. A craft whose station is
    // the element's own record is asked only about its craft, and the record about its move, as the walk holds it.
    bool TryGetIsBlockedByTechnicalCraft(const ConveyorComponent& component, bool& isBlocked) const;
    // The same for the element that this graph holds at that slot, whose record may run such a craft.
    bool TryGetIsBlockedByCraftPart(int slot, bool& isBlocked) const;
    // The definition of the lone unit that the element holds, its container's only entry, a single piece of a known
    // kind that is no bag; none where it holds anything else or the graph cannot tell.
    const ItemDef* LoneUnitDefinitionOf(const ConveyorComponent& component) const;
    // How a lone unit's move that the graph made itself went: it knew too little of either end, or it moved the unit
    // and either nobody listens to the two inventories, or their events are still to be raised by the caller.
    enum class KnownMove : std::uint8_t { NotKnown, Unheard, Heard };
    // Moves the giver's lone unit into the taker as `Item::TryTakeLonePiece` would, where the graph knows the unit and
    // that the taker, empty, takes it: neither the unit nor either container's rules are read. Nothing changes where
    // it answers `NotKnown`. Where the move is `Unheard`, the graph has woken both ends as their notices would.
    KnownMove TryMoveKnownLoneUnit(const ConveyorComponent& giver, const ConveyorComponent& taker);
    // The take of a plain belt cell or splitter whose single giver, a plain belt cell or splitter too, holds a lone
    // unit: decided and made from the graph's arrays as `TakeItemInTurn` and the move's record would make it, with
    // neither a record nor, but for a splitter that is asked whether it is due, the giver's element read; or the answer
    // that the taker finds nothing to take. False, with nothing changed, where the graph cannot tell; the taker then
    // takes as ever.
    bool TryTakeLoneUnitFromSingleGiver(ConveyorComponent& taker);
    // One move of the current step that the graph keeps for an element it holds, by the kind of item moved, so that a
    // belt's move writes neither element. Kept until the graph lets go of the element, which then takes it over.
    struct KeptMove {
        const ItemDef* kind = nullptr;  // none: the element keeps this move itself
        Direction direction = Direction::None;
        bool isCommon = false;
    };
    KeptMove KeptMoveOf(int slot, ConveyorMoveSide side) const;
    // False, with nothing kept, where the graph can name no more kinds; the element then keeps the move itself.
    bool KeepMove(int slot, ConveyorMoveSide side, const KeptMove& move);
    void ForgetKeptMove(int slot, ConveyorMoveSide side) { keptMoves[slot].kinds[static_cast<int>(side)] = NO_KIND; }
    // Whether the element, which has a single giver, has taken through this graph, which leaves its turn on 1 until
    // the graph is built anew; its turn need not be read then.
    bool HasSettledSingleTurn(const ConveyorComponent& component) const;
    void NoteSingleTurnSettled(const ConveyorComponent& component) const;
    // The registered elements in registration order.
    const std::vector<Ref<ConveyorComponent>>& Elements() const { return elements; }

    // The walk's state of each element it holds, kept here so that clearing them for a step touches no element.
    VisitState VisitStateAt(int slot) const { return marks[slot].visit; }
    void SetVisitStateAt(int slot, VisitState value) { marks[slot].visit = value; }
    // The element at that slot wrote its moves or its transfer flag, which it forgets at the next step.
    void NoteStepStateWritten(int slot);
    // Whether the element at that slot has a move on that side in this step, which the graph keeps for it.
    bool HasMoveAt(int slot, ConveyorMoveSide side) const { return marks[slot].Has(MoveFlagOf(side)); }
    void SetHasMoveAt(int slot, ConveyorMoveSide side, bool value) { marks[slot].Set(MoveFlagOf(side), value); }
    // The element at that slot set its transfer flag, which the next step clears. The graph keeps the flag of every
    // element it holds.
    void NoteItemTransferredAt(int slot);
    bool TransferredAt(int slot) const { return marks[slot].Has(TRANSFERRED); }
    void ClearTransferredAt(int slot) { marks[slot].Set(TRANSFERRED, false); }
    // A step begins: every element is not visited and has moved nothing yet. Only the slots of the elements that wrote
    // their moves or flags since the last step are touched, and no element itself; false where the graph does not
    // hold these elements as they stand, and the caller resets each of them.
    bool TryResetStepStates(const List<Ref<ConveyorComponent>>& components);

    // The transfer walk at a plain piece, whichever graph holds it, if any: enter it, let it take, go upstream
    // through its parents and leave it. A graph that holds the piece keeps its visit state and walks its parents from
    // its own arrays; any element that no graph holds as it stands is walked through its own table.
    static void WalkAsPlainPiece(ConveyorComponent& element);
    // While off, the graph enters no element itself, and every element walks upstream through its own calls.
    void SetEntersPlainElements(bool value) { entersPlainElements = value; }
    // Whether the giver at that slot of the element's parents has nothing to give, as the graph tells without reading
    // it: it gives only what it holds, and holds nothing.
    bool GiverHasNothingToGive(const ConveyorComponent& taker, int place) const;

    // A transfer step begins: the order in which the last one entered the elements guides this one.
    void BeginStep();

    // Resting elements. An element rests while visiting it could not move anything: it holds what it cannot pass
    // on to itself, or none of its givers holds anything. Every change of what an element holds wakes it and its
    // takers, as its inventory tells the graph; a rebuilt graph starts with every element awake.

    void Wake(int slot);
    void WakeAll();
    int AwakeCount() const { return awakeCount; }
    // The part of the elements awake, from 0 to 1.
    float AwakeShare() const;
    // How many elements the last step entered, and whether it followed a recorded walk.
    int EnteredInLastStep() const { return followed ? followedCount : static_cast<int>(enteredOrder.size()); }
    bool LastStepFollowed() const { return followed; }

    // The recorded walk that this step may follow, since the splitters stand as they stood then; or none, and the
    // step walks the whole graph.
    const ConveyorWalkSchedule* ScheduleForThisStep();
    // Records the whole walk that follows, until `FinishRecording`.
    void BeginRecording();
    void FinishRecording();
    // Readies a step that follows a recorded walk: the elements that took or gave since the last step forget it, and
    // the takes of the elements awake are due. A take that changes what an element holds makes its later takes due
    // in the same step.
    void BeginFollowing(const ConveyorWalkSchedule& schedule);
    // Goes through the takes due and the cycle handlings of the recorded walk, in its order.
    void Follow();
    // While set, a walk over the whole graph enters the elements at rest without making their takes, which would
    // move nothing; the walk goes on upstream through them as before.
    void SetLeavesRestingTakesOut(bool value) { leavesRestingTakesOut = value; }

private:
    friend class ConveyorSlotWatcher;

    // What the element at that slot holds changed: the graph's answer follows, and it and its takers wake.
    void NoteHeldItemsChanged(int slot);
    // The craft queue of the element at that slot gained or lost an element: it may run a craft that blocks it.
    void NoteCraftQueueChanged(int slot);
    // The record of the element at that slot was lifted or put down in building mode.
    void NoteOwnerMovingChanged(int slot);
    // The record of the element at that slot made its craft part, which it had none of when the graph was built.
    void NoteCraftMade(int slot);
    // The walk upstream of the element at that slot: its parents from the one at `index` on, each entered or handled
    // as a cycle as it stands. A plain parent is entered from the graph's arrays, its element read only for its take;
    // any other is asked itself. False, with `index` at the parent not yet walked, where the graph stops holding the
    // element's parents as they stand, and the element goes on through its own table.
    bool TryWalkParentsOf(int slot, int& index);
    // The walk upstream of an element through its parents, from the graph that holds them where there is one.
    static void WalkParentsOf(ConveyorComponent& element);
    // The same through the element's own table, from the parent at that place in table order on, one by one.
    static void WalkParentsFrom(ConveyorComponent& element, int index);
    // Enters a parent that decides itself who may visit it, or handles the cycle that leads back to it.
    static void VisitOwnWay(ConveyorComponent& parent, const Ref<ConveyorComponent>& visitor);
    // The walk found the element still being walked, further downstream: the cycle handling begins there.
    static void HandleCycleAt(ConveyorComponent& element);
    // The walk entered an element, or begins a cycle handling at it: the graph that holds it notes so, and a recording
    // of another graph's walk is spoilt.
    static void NoteEnteredByWalk(const ConveyorComponent& element);
    static void NoteCycleHandledByWalk(const ConveyorComponent& element);
    static void SpoilRecordingOfOtherThan(const ConveyorWalkGraph* holder);
    // The walk entered this element. Notes its place in this step's order, and asks memory for what the elements a
    // few places further on in the last step's order are going to read, so that a long belt does not wait on each of
    // its pieces in turn. Only a hint: nothing is read from the elements ahead but their addresses.
    void NoteEntered(const ConveyorComponent& component);
    // The walk begins a cycle handling at this element.
    void NoteCycleHandling(const ConveyorComponent& component);
    // The walk entered an element that this graph does not hold, so that its order cannot be followed later.
    void SpoilRecording() { isRecordingSpoilt = true; }
    // Whether the walk makes the take of this element as it enters it: one at rest would move nothing.
    bool TakesOnEntering(const ConveyorComponent& component) const;
    // The walk has made this element's take: it rests now if it could not move anything until woken.
    void NoteTaken(const ConveyorComponent& component);
    bool IsCurrent(const List<Ref<ConveyorComponent>>& components) const;
    bool Holds(const ConveyorComponent& component) const;
    void Rebuild(const List<Ref<ConveyorComponent>>& components);
    void TakeElement(ConveyorComponent& component);
    void ReleaseElements();
    void HandBackKeptMoves();
    void HandBackKeptMovesOf(ConveyorComponent& element);
    void LayOutParents();
    void FindOwnParts();
    void MakeWatchers();
    void ForgetOrder();
    void PrefetchAhead(std::size_t place);
    void PrefetchOwnParts(int slot) const;
    bool ReadsElementAhead(int slot, bool mayHold) const;
    void PrefetchParts(int slot, bool readsElement, bool mayMove) const;
    void PrefetchHeldList(int slot) const;
    void PrefetchFirstHeld(int slot) const;
    void PrefetchFirstOf(int slot) const;
    void PrefetchTakeParts(int slot) const;
    void PrefetchTakeHeldLists(int slot) const;
    void PrefetchTakeFirstHeld(int slot) const;
    void FindCraftOf(int slot);
    void ListenToCrafts();
    void ListenToCraftOf(int slot);
    void StopListeningToCrafts();
    void ListenToOwnerOf(int slot);
    void StopListeningToOwnerOf(int slot);
    bool MayRunBlockingCraft(int slot) const;
    void LayOutTakers();
    void FindRestingRules();
    bool AreAllGiversWatched(int slot) const;
    void ListenToHeldItems();
    bool ContainerHoldsItem(int slot) const;
    void FindLoadOf(int slot);
    // The kind's number, held from now on; none for no kind, or where the graph names as many kinds as it can.
    KindNumber HoldKind(const ItemDef* kind);
    void KeepMoveOfKind(int slot, ConveyorMoveSide side, KindNumber kind, Direction direction, bool isCommon);
    bool IsHeardMove(int from, int to);
    KnownMove MoveKnownLoneUnit(int from, int to);
    KnownMove MoveLoneUnit(int from, int to);
    void FindSingleGivers();
    // `TryTakeLoneUnitFromSingleGiver` of the element at that slot, which the walk may make without reading the
    // element.
    bool TryTakeLoneUnitAt(int to);
    struct LoneUnitTake;
    bool KnowsLoneUnitMove(int from, int to) const;
    bool MayMoveLoneUnitOf(int from, int to) const;
    bool MayTakeLoneUnitFromCell(int to, const SingleGiver& single) const;
    bool FindsNothingToTake(int to, int from) const;
    void KeepLoneUnitMove(int from, int to, Direction direction);
    unsigned QuietSidesOf(int slot);
    bool MayHoldItem(int slot) const;
    bool AnyGiverMayHoldItem(int slot) const;
    void StopListeningToHeldItems();
    void WakeOne(int slot);
    // `WakeOne` where it changes anything: most elements a step wakes are awake already.
    void WakeOneIfAsleep(int slot);
    void WakeWithTakers(int slot);
    bool AnyGiverHolds(int slot) const;
    std::vector<std::uint8_t> SplitterTurns() const;
    void ForgetSchedules();
    // The list of the elements awake forgets those that rest since it was last looked through. Only a step that
    // follows a recorded walk reads the list, so a whole walk leaves it be, and its idle pieces cost it nothing.
    void ListOnlyAwakeElements();
    void RestIfIdle(int slot);
    bool RestsUntilWoken(int slot) const;
    void FindWalkRules();
    bool HoldsSlots() const { return !isStale && builtVersion == linksVersion; }
    void HandBackStepStateOf(ConveyorComponent& element) const;
    // The elements that wrote their moves or flags since the last step forget them.
    void ForgetWrittenStepStates();
    void ClearSlotFlags(std::uint32_t flags);
    void EnterPlainElement(int slot);
    void EnterAndTake(int slot);
    void TakeAt(int slot);
    bool TookFromGraphAt(int slot);
    int GiverToClimbTo(int slot) const;
    // The piece at that place of `climbed` walks its parents and is left.
    void WalkParentsAndLeave(std::size_t place);
    ConveyorComponent& ClimbedElement(std::size_t place) const;
    // The graph lets go of its elements: the pieces that the walk is still in keep theirs.
    void KeepClimbedElements();
    bool TakeFindsNothing(int slot) const;
    void VisitParent(int slot, int parentIndex);
    void NoteEnteredAt(int slot);
    void SetVisitStateAfterEntering(std::size_t place, VisitState value);

    static inline std::uint64_t linksVersion = 0;
    static inline ConveyorWalkGraph* recording = nullptr;
    std::vector<ConveyorSlotWatcher> watchers;  // per slot, what the graph hears of its record's inventory and craft
    std::uint64_t builtVersion = 0;
    bool isStale = true;
};

}  // namespace hollowmere
