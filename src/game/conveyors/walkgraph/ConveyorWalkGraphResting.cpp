// The elements at rest, and the steps that follow a recorded walk over only the elements awake.
//
// A step that follows the walk recorded for the same turn of the splitters calls the takes of the same elements in
// the same order as the whole walk would, but leaves out those of resting elements. A resting element's take would
// find it full, or find nothing with its givers and leave its turn where it is, and it stays so until what it or one
// of its givers holds changes, which wakes it. So both ways make the same moves in the same order.

#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorSplitterComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

// A place due that stays a given count of places due ahead of the walk, as far as the places marked so far tell.
class FollowCursor {
public:
    FollowCursor(const ConveyorDuePlaces& due, int distance) : due(due), distance(distance) {}

    // The place `distance` places due after this one, or -1.
    int Next(int current) {
        if (place < 0 && started) return -1;
        if (!started) {
            started = true;
            place = current;
            for (int step = 0; step < distance && place >= 0; ++step) place = due.NextFrom(place + 1);
            return place;
        }
        place = due.NextFrom(std::max(place, current) + 1);
        return place;
    }

private:
    const ConveyorDuePlaces& due;
    int distance;
    int place = -1;
    bool started = false;
};

}  // namespace

// Takers

// The reverse of the parents: each slot's takers, laid out like the parents.
void ConveyorWalkGraph::LayOutTakers() {
    firstTaker.assign(elements.size() + 1, 0);
    for (const Parent& parent : parents) {
        if (parent.component && parent.component->walkGraph == this) ++firstTaker[parent.component->walkSlot + 1];
    }
    for (std::size_t slot = 0; slot < elements.size(); ++slot) firstTaker[slot + 1] += firstTaker[slot];

    takers.assign(firstTaker.back(), 0);
    std::vector<int> filled(firstTaker.begin(), firstTaker.end() - 1);
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        for (int index = firstParent[slot]; index < firstParent[slot + 1]; ++index) {
            const ConveyorComponent* giver = parents[index].component;
            if (giver && giver->walkGraph == this) takers[filled[giver->walkSlot]++] = static_cast<int>(slot);
        }
    }
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        WalkPiece& piece = pieces[slot];
        piece.Set(ONE_TAKER, firstTaker[slot + 1] - firstTaker[slot] == 1);
        piece.soleTaker = piece.Has(ONE_TAKER) ? takers[firstTaker[slot]] : -1;
    }
}

// An element may rest only where the graph sees everything that could wake it: its own inventory and those of all
// its givers, each with its events. An element that uses another object's inventory has none here.
void ConveyorWalkGraph::FindRestingRules() {
    ClearSlotFlags(MAY_REST);
    splitterSlots.clear();
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        const ConveyorElementType type = elements[slot]->ElementType();
        if (type == ConveyorElementType::Splitter) splitterSlots.push_back(static_cast<int>(slot));
        if (!pieces[slot].Has(REGULAR) || !pieces[slot].Has(WATCHED)) continue;
        pieces[slot].Set(MAY_REST, AreAllGiversWatched(static_cast<int>(slot)));
    }
}

// A giver whose record has no conveyor part is no slot of this graph, which hears nothing of it: the element stays
// awake.
bool ConveyorWalkGraph::AreAllGiversWatched(int slot) const {
    for (int index = firstParent[slot]; index < firstParent[slot + 1]; ++index) {
        const int giver = parentSlots[index];
        if (giver < 0 || !pieces[giver].Has(WATCHED)) return false;
    }
    return true;
}

// An inventory that somebody else already watches, such as one that two records share, is not heard here.
void ConveyorWalkGraph::ListenToHeldItems() {
    ClearSlotFlags(WATCHED | HOLDS_ITEM | TAKES_ANY_LONE_PIECE);
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        Inventory* inventory = inventories[slot].Get();
        if (!inventory || inventory->Watcher()) continue;
        inventory->SetWatcher(&watchers[slot]);
        pieces[slot].Set(WATCHED, true);
        pieces[slot].Set(HOLDS_ITEM, ContainerHoldsItem(static_cast<int>(slot)));
        FindLoadOf(static_cast<int>(slot));
    }
}

void ConveyorWalkGraph::StopListeningToHeldItems() {
    for (std::size_t slot = 0; slot < pieces.size() && slot < elements.size(); ++slot) {
        if (pieces[slot].Has(WATCHED)) inventories[slot]->SetWatcher(nullptr);
    }
    ClearSlotFlags(WATCHED | HOLDS_ITEM | TAKES_ANY_LONE_PIECE);
}

// Waking

// Told by the inventory after the change and before its events, so that a listener that reads the walk's answers
// finds them true.
void ConveyorSlotWatcher::OnWatchedInventoryChanged() { graph->NoteHeldItemsChanged(slot); }

void ConveyorWalkGraph::NoteHeldItemsChanged(int slot) {
    if (slot < 0 || slot >= std::ssize(pieces)) return;
    if (pieces[slot].Has(WATCHED)) {
        pieces[slot].Set(HOLDS_ITEM, ContainerHoldsItem(slot));
        FindLoadOf(slot);
    }
    Wake(slot);
}

void ConveyorWalkGraph::Wake(int slot) {
    if (slot < 0 || slot >= std::ssize(pieces)) return;
    WakeWithTakers(slot);
}

// Kept a call of its own: the wakes that find the piece awake, nearly all of them, stay in line with the move.
[[gnu::noinline]] void ConveyorWalkGraph::WakeOne(int slot) {
    WalkMarks& mark = marks[slot];
    if (mark.isAwake) return;
    mark.isAwake = true;
    ++awakeCount;
    if (!mark.isListed) {
        mark.isListed = true;
        awakeSlots[listedCount++] = slot;
    }
    // Takes of this step that the walk has already passed stay undone, as the whole walk left them.
    if (following) duePlaces.MarkAll(following->TakePlacesOf(slot));
}

void ConveyorWalkGraph::WakeAll() {
    for (WalkMarks& mark : marks) {
        mark.isAwake = true;
        mark.isListed = true;
    }
    awakeSlots.resize(elements.size());
    for (std::size_t slot = 0; slot < elements.size(); ++slot) awakeSlots[slot] = static_cast<int>(slot);
    listedCount = elements.size();
    awakeCount = static_cast<int>(elements.size());
}

float ConveyorWalkGraph::AwakeShare() const {
    return elements.empty() ? 0 : static_cast<float>(awakeCount) / static_cast<float>(elements.size());
}

void ConveyorWalkGraph::NoteTaken(const ConveyorComponent& component) {
    if (Holds(component)) RestIfIdle(component.walkSlot);
}

// Only for an element that may rest, whose givers are all watched.
bool ConveyorWalkGraph::AnyGiverHolds(int slot) const {
    const WalkPiece& piece = pieces[slot];
    if (piece.Has(ONE_PARENT)) return pieces[piece.soleParent].Has(HOLDS_ITEM);
    for (int index = firstParent[slot]; index < firstParent[slot + 1]; ++index) {
        if (pieces[parentSlots[index]].Has(HOLDS_ITEM)) return true;
    }
    return false;
}

// Most pieces that the walk lays to rest are belt cells that have just taken their item, which is told in line.
void ConveyorWalkGraph::RestIfIdle(int slot) {
    const WalkPiece& piece = pieces[slot];
    constexpr std::uint32_t RESTS_HOLDING = PLAIN_CELL | WATCHED | HOLDS_ITEM;
    if (!marks[slot].isAwake || !piece.Has(MAY_REST)) return;
    const bool restsHolding = (piece.flags & RESTS_HOLDING) == RESTS_HOLDING && HoldsSlots();
    if (!restsHolding && !RestsUntilWoken(slot)) return;
    marks[slot].isAwake = false;
    --awakeCount;
}

// A belt cell rests while it holds something, or while none of its givers holds anything and its turn has settled
// (`ConveyorCellComponent::RestsUntilWoken`): the graph tells that without reading the cell, unless the cell's turn
// among several givers decides. A cell that holds something rests whatever its givers hold.
bool ConveyorWalkGraph::RestsUntilWoken(int slot) const {
    const WalkPiece& piece = pieces[slot];
    const bool isToldByGraph = HoldsSlots() && piece.Has(PLAIN_CELL) && piece.Has(WATCHED);
    if (isToldByGraph && piece.Has(HOLDS_ITEM)) return true;
    const int giverCount = firstParent[slot + 1] - firstParent[slot];
    const bool anyGiverHolds = AnyGiverHolds(slot);
    if (isToldByGraph) {
        if (anyGiverHolds) return false;
        if (giverCount == 0 || (giverCount == 1 && piece.Has(TURN_SETTLED))) return true;
    }
    return elements[slot]->RestsUntilWoken(anyGiverHolds, giverCount);
}

// Each step has already let each element that it entered rest, while what the take read was at hand; an element
// that it did not enter stays awake until one does. A slot stays listed until then, once at most, so the list keeps
// its room. Only the marks are read, which lie apart from the pieces.
void ConveyorWalkGraph::ListOnlyAwakeElements() {
    if (isStale || builtVersion != linksVersion) return;
    std::size_t kept = 0;
    for (const int slot : ListedSlots()) {
        WalkMarks& mark = marks[slot];
        if (mark.isAwake) {
            awakeSlots[kept++] = slot;
        } else {
            mark.isListed = false;
        }
    }
    listedCount = kept;
}

// Recording a walk

std::vector<std::uint8_t> ConveyorWalkGraph::SplitterTurns() const {
    std::vector<std::uint8_t> turns;
    turns.reserve(splitterSlots.size());
    for (const int slot : splitterSlots) {
        const auto& splitter = static_cast<const ConveyorSplitterComponent&>(*elements[slot]);
        turns.push_back(splitter.currentChildTransferIndex == 1 ? 1 : 0);
    }
    return turns;
}

void ConveyorWalkGraph::ForgetSchedules() {
    for (ConveyorWalkSchedule& schedule : schedules) schedule.Clear();
    if (recordingInto) isRecordingSpoilt = true;
    following = nullptr;
}

const ConveyorWalkSchedule* ConveyorWalkGraph::ScheduleForThisStep() {
    if (isStale || builtVersion != linksVersion) return nullptr;
    const std::vector<std::uint8_t> turns = SplitterTurns();
    for (const ConveyorWalkSchedule& schedule : schedules) {
        if (schedule.IsFor(turns)) return &schedule;
    }
    return nullptr;
}

void ConveyorWalkGraph::BeginRecording() {
    if (isStale || builtVersion != linksVersion) return;
    recordingInto = &schedules[nextScheduleToRecord];
    recordingInto->BeginRecording(SplitterTurns());
    isRecordingSpoilt = false;
    recording = this;
}

void ConveyorWalkGraph::NoteCycleHandling(const ConveyorComponent& component) {
    if (!Holds(component)) {
        SpoilRecording();
        return;
    }
    if (recordingInto) recordingInto->RecordCycleHandling(component.walkSlot);
}

// A walk during which the layout changed, or that entered an element this graph does not hold, is not kept.
void ConveyorWalkGraph::FinishRecording() {
    if (recording == this) recording = nullptr;
    if (!recordingInto) return;
    if (isRecordingSpoilt || isStale || builtVersion != linksVersion) {
        recordingInto->Clear();
    } else {
        recordingInto->FinishRecording(static_cast<int>(elements.size()));
        nextScheduleToRecord = 1 - nextScheduleToRecord;
    }
    recordingInto = nullptr;
}

// Following a recorded walk

// Only the elements that took or gave since the last step have moves to forget, and the graph lists those already;
// their visit states are read by no take, and the next whole walk clears them all.
void ConveyorWalkGraph::BeginFollowing(const ConveyorWalkSchedule& schedule) {
    ForgetWrittenStepStates();
    ListOnlyAwakeElements();
    following = &schedule;
    followed = true;
    followedCount = 0;
    duePlaces.Reset(schedule.Count());
    for (const int slot : ListedSlots()) duePlaces.MarkAll(schedule.TakePlacesOf(slot));
    duePlaces.MarkAll(schedule.CycleHandlingPlaces());
}

// A take raises events, and a listener might change the layout; the graph then forgets the schedule, which no longer
// tells the way, and the takes left in this step are not made.
void ConveyorWalkGraph::Follow() {
    // Three cursors run ahead over the places due, each a stage of reading ahead. A take that wakes an element marks
    // places behind them, which the walk still goes through; those elements were just read by that take.
    FollowCursor partsAhead{duePlaces, OWN_PARTS_AHEAD};
    FollowCursor listsAhead{duePlaces, HELD_LIST_AHEAD};
    FollowCursor firstAhead{duePlaces, FIRST_HELD_AHEAD};
    for (int place = following ? duePlaces.NextFrom(0) : -1; place >= 0;
         place = following ? duePlaces.NextFrom(place + 1) : -1) {
        if (const int ahead = partsAhead.Next(place); ahead >= 0) PrefetchTakeParts(following->SlotAt(ahead));
        if (const int ahead = listsAhead.Next(place); ahead >= 0) PrefetchTakeHeldLists(following->SlotAt(ahead));
        if (const int ahead = firstAhead.Next(place); ahead >= 0) PrefetchTakeFirstHeld(following->SlotAt(ahead));
        ++followedCount;
        const int slot = following->SlotAt(place);
        if (following->IsCycleHandlingAt(place)) {
            const Ref<ConveyorComponent> element = elements[slot];
            element->HandleCycleDependency(element);
        } else {
            if (!TookFromGraphAt(slot)) {
                const Ref<ConveyorComponent> element = elements[slot];
                element->TakeOnWalk();
            }
            if (following) RestIfIdle(slot);
        }
    }
    following = nullptr;
}

}  // namespace hollowmere
