// The takes that the walk graph makes itself. Along a belt nearly every cell has one giver, a cell too, and the unit
// they pass on is a lone one whose kind the graph keeps: such a take is decided from the graph's arrays and made
// there, so that the step reads the giver's element and the records no more than the cell's own take would need. A
// splitter takes the same way, and a cell that a splitter feeds asks only the splitter whether it is due.
// Everything else the taker decides itself, through `TakeItemInTurn`.

#include <typeinfo>

#include "game/conveyors/components/ConveyorCellComponent.h"
#include "game/conveyors/components/ConveyorSplitterComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

bool IsPlainSplitter(const ConveyorComponent& element) { return typeid(element) == typeid(ConveyorSplitterComponent); }

}  // namespace

// Read from the arrays the graph is built of, which hold until it is built anew.
void ConveyorWalkGraph::FindSingleGivers() {
    singleGivers.assign(elements.size(), {});
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        const int place = firstParent[slot];
        const bool isSplitter = IsPlainSplitter(*elements[slot]);
        if (!slots[slot].Has(PLAIN_CELL) && !isSplitter) continue;
        if (!isRegular[slot] || firstParent[slot + 1] - place != 1) continue;
        SingleGiver& giver = singleGivers[slot];
        giver.slot = parentSlots[place];
        giver.direction = static_cast<std::uint8_t>(parents[place].direction);
        giver.isSplitterTaker = isSplitter;
        giver.isSplitterGiver = IsPlainSplitter(*elements[giver.slot]);
        if (const WGODef* definition = ownDefinitions[slot]) {
            const bool takesAnyKind = ConveyorCellComponent::ReceiverTakesAnyKind(definition);
            giver.receiverRule = takesAnyKind ? ReceiverRule::AnyKind : ReceiverRule::ByLists;
        }
    }
}

// What the move itself needs: the taker holds nothing, the giver holds a lone unit that the graph knows, both are
// watched, both containers take any lone piece, and no craft of the giver blocks it.
[[gnu::always_inline]] inline bool ConveyorWalkGraph::MayMoveLoneUnitOf(int from, int to) const {
    const SlotState taker = slots[to];
    const SlotState giver = slots[from];
    if (!taker.Has(WATCHED) || taker.Has(HOLDS_ITEM) || !giver.Has(WATCHED) || !giver.Has(HOLDS_ITEM)) return false;
    if (mayRunBlockingCraft[from] || isOwnerMoving[from]) return false;
    const HeldLoad& source = loads[from];
    return source.loneUnitDefinition && source.takesAnyLonePiece && loads[to].takesAnyLonePiece;
}

// What `TakeItemInTurn` would find with a single cell giver whose turn has settled: the giver has not moved in this
// step, and the taker's definition lets the unit in.
[[gnu::always_inline]] inline bool ConveyorWalkGraph::MayTakeLoneUnitFromCell(int to, const SingleGiver& single) const {
    const int from = single.slot;
    if (!slots[from].Has(PLAIN_CELL) || slots[from].Has(TRANSFERRED) || !MayMoveLoneUnitOf(from, to)) return false;
    switch (single.receiverRule) {
        case ReceiverRule::AnyKind: return true;
        case ReceiverRule::ByLists:
            return ConveyorCellComponent::ReceiverTakes(ownDefinitions[to], *loads[from].loneUnitDefinition);
        case ReceiverRule::NoDefinition: return false;
    }
    return false;
}

// As `TakeItemInTurn` finds at once: the taker holds something, or its giver gives only what it holds and holds
// nothing.
bool ConveyorWalkGraph::FindsNothingToTake(int to, int from) const {
    const SlotState taker = slots[to];
    if (!taker.Has(WATCHED)) return false;
    if (taker.Has(HOLDS_ITEM)) return true;
    const SlotState giver = slots[from];
    return giver.Has(GIVES_ONLY_WHAT_IT_HOLDS) && giver.Has(WATCHED) && !giver.Has(HOLDS_ITEM);
}

bool ConveyorWalkGraph::TryTakeLoneUnitFromSingleGiver(ConveyorComponent& taker) {
    return Holds(taker) && TryTakeLoneUnitAt(taker.walkSlot);
}

// As `RecordItemMove` keeps the move of a lone unit from a belt, in the giver first, and the taker's transfer flag with
// its move, as `NoteItemTransferredAt` would.
void ConveyorWalkGraph::KeepLoneUnitMove(int from, int to, Direction direction) {
    const KeptMove move{loads[to].loneUnitDefinition, direction, true};
    KeepMove(from, ConveyorMoveSide::Out, move);
    slots[from].Set(OUT_MOVE, true);
    NoteStepStateWritten(from);
    KeepMove(to, ConveyorMoveSide::In, move);
    slots[to].flags |= IN_MOVE | TRANSFERRED;
    NoteStepStateWritten(to);
}

// Only while the graph holds its slots. The taker's element is read only to ask a splitter giver whether it is due and
// to record a move that somebody hears.
bool ConveyorWalkGraph::TryTakeLoneUnitAt(int to) {
    if (!entersPlainElements || !HoldsSlots()) return false;
    const SingleGiver single = singleGivers[to];
    const int from = single.slot;
    if (from < 0 || !isTurnSettled[to] || slots[to].Has(TRANSFERRED)) return false;
    if (FindsNothingToTake(to, from)) return true;
    ConveyorComponent& taker = *parts[to].element;
    if (single.isSplitterGiver) {
        // Only its due child may take from a splitter, which the splitter alone tells.
        if (!slots[to].Has(WATCHED) || slots[to].Has(HOLDS_ITEM)) return false;
        if (!parts[from].element->CanGiveItem(Ref<ConveyorComponent>(&taker))) return true;
        if (!MayMoveLoneUnitOf(from, to)) return false;
    } else if (!MayTakeLoneUnitFromCell(to, single)) {
        return false;
    }

    const KnownMove move = MoveLoneUnit(from, to);
    if (move == KnownMove::NotKnown) return false;
    if (move == KnownMove::Heard) {
        // Its listeners may change anything, links and loads among them, and may let go of the graph: the move is
        // recorded as ever, from what the graph held before.
        const ConveyorTakenGiver taken{parents[firstParent[to]].owner.Get(), 0};
        AnnounceHandOver(*parts[from].inventory, *parts[to].inventory, parts[to].container->GetInventory().First());
        taker.MarkItemTransferred();
        RecordHeardTake(taker, taken, single.isSplitterTaker);
        return true;
    }
    // Nobody heard the move, so the graph still holds the taker and keeps its transfer flag.
    KeepLoneUnitMove(from, to, static_cast<Direction>(single.direction));
    return true;
}

void ConveyorWalkGraph::RecordHeardTake(ConveyorComponent& taker, const ConveyorTakenGiver& taken, bool isSplitter) {
    if (isSplitter) {
        static_cast<ConveyorSplitterComponent&>(taker).UpdateInOutItemData(taken);
    } else {
        static_cast<ConveyorCellComponent&>(taker).UpdateInOutItemData(taken);
    }
}

}  // namespace hollowmere
