// The takes that the walk graph makes itself. Along a belt nearly every cell has one giver, a cell too, and the unit
// they pass on is a lone one whose kind the graph keeps: such a take is decided from the graph's arrays and made
// there, so that the step reads the giver's element and the records no more than the cell's own take would need. A
// splitter takes the same way, and a cell that a splitter feeds asks only the splitter whether it is due.
// Everything else the taker decides itself, through `TakeItemInTurn`.

#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorTakeRule.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

// No kind of splitter is derived from the splitter.
bool IsPlainSplitter(const ConveyorComponent& element) {
    return element.ElementType() == ConveyorElementType::Splitter;
}

}  // namespace

// Read from the arrays the graph is built of, which hold until it is built anew.
void ConveyorWalkGraph::FindSingleGivers() {
    constexpr std::uint32_t SINGLE_GIVER_FLAGS =
        TAKES_FROM_SINGLE_GIVER | SINGLE_GIVER_IS_SPLITTER | RECEIVES_ANY_KIND | RECEIVES_BY_LISTS;
    ClearSlotFlags(SINGLE_GIVER_FLAGS);
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        WalkPiece& piece = pieces[slot];
        const bool isSplitter = IsPlainSplitter(*elements[slot]);
        if (!piece.Has(PLAIN_CELL) && !isSplitter) continue;
        if (!piece.Has(REGULAR) || !piece.Has(ONE_PARENT) || piece.soleParent < 0) continue;
        // The taker's own filter tells whether it takes from this giver at all.
        const Parent& parent = parents[firstParent[slot]];
        const ConveyorGiverFilter acceptsGiver = elements[slot]->GiverFilterOfTake();
        if (!acceptsGiver || !acceptsGiver(*elements[slot], parent.component->ElementType())) continue;
        piece.Set(TAKES_FROM_SINGLE_GIVER, true);
        piece.giverDirection = static_cast<std::uint8_t>(parent.direction);
        piece.Set(SINGLE_GIVER_IS_SPLITTER, IsPlainSplitter(*elements[piece.soleParent]));
        if (const WGODef* definition = ownDefinitions[slot]) {
            const bool takesAnyKind = !ReceiverHasItemLists(definition);
            piece.Set(takesAnyKind ? RECEIVES_ANY_KIND : RECEIVES_BY_LISTS, true);
        }
    }
}

// What the graph must know to make a lone unit's move itself: both ends are watched, no craft of the giver may block
// it, the giver holds a lone unit whose kind the graph keeps, and both containers take any lone piece.
[[gnu::always_inline]] inline bool ConveyorWalkGraph::KnowsLoneUnitMove(int from, int to) const {
    if (!pieces[to].Has(WATCHED) || !pieces[from].Has(WATCHED) || pieces[from].Has(MAY_RUN_BLOCKING_CRAFT))
        return false;
    const bool bothTakeLonePieces = pieces[from].Has(TAKES_ANY_LONE_PIECE) && pieces[to].Has(TAKES_ANY_LONE_PIECE);
    return bothTakeLonePieces && pieces[from].loneUnitKind != NO_KIND;
}

// The facts of a take from a single belt cell or splitter, as the graph's arrays hold them.
struct ConveyorWalkGraph::LoneUnitTake {
    const ConveyorWalkGraph& graph;
    int from = -1;
    int to = -1;
    ReceiverRule receiverRule = ReceiverRule::NoDefinition;

    // The single giver was kept only where the taker's filter takes from it.
    bool AcceptsGiverKind() const { return true; }
    bool GiverGives() const { return CellGives(*this); }
    // The move of a lone unit is known only where no craft may block the giver: only its lifting does.
    bool GiverBlocked() const { return graph.pieces[from].Has(OWNER_MOVING); }
    bool TakerHolds() const { return graph.pieces[to].Has(HOLDS_ITEM); }
    bool TookInThisStep() const { return graph.marks[from].Has(TRANSFERRED); }
    bool Holds() const { return graph.pieces[from].Has(HOLDS_ITEM); }
    bool ReceiverTakesWhatItHolds() const {
        switch (receiverRule) {
            case ReceiverRule::AnyKind: return true;
            case ReceiverRule::ByLists:
                return ReceiverTakesKind(graph.ownDefinitions[to], *graph.KindOf(graph.pieces[from].loneUnitKind));
            case ReceiverRule::NoDefinition: return false;
        }
        return false;
    }
};

// What the move itself needs where the giver's own answer was asked: the taker holds nothing, the giver holds the
// unit, and its record is not lifted.
[[gnu::always_inline]] inline bool ConveyorWalkGraph::MayMoveLoneUnitOf(int from, int to) const {
    if (!KnowsLoneUnitMove(from, to)) return false;
    return pieces[from].Has(HOLDS_ITEM) && !pieces[to].Has(HOLDS_ITEM) && !pieces[from].Has(OWNER_MOVING);
}

// What `TakeItemInTurn` would find with a single cell giver whose turn has settled, by the same rule.
[[gnu::always_inline]] inline bool ConveyorWalkGraph::MayTakeLoneUnitFromCell(int to, const SingleGiver& single) const {
    const int from = single.slot;
    if (!pieces[from].Has(PLAIN_CELL) || !KnowsLoneUnitMove(from, to)) return false;
    return TakesFromGiver(LoneUnitTake{*this, from, to, single.receiverRule});
}

// As `TakeItemInTurn` finds at once: the taker holds something, or its giver gives only what it holds and holds
// nothing.
bool ConveyorWalkGraph::FindsNothingToTake(int to, int from) const {
    const WalkPiece& taker = pieces[to];
    if (!taker.Has(WATCHED)) return false;
    if (taker.Has(HOLDS_ITEM)) return true;
    const WalkPiece& giver = pieces[from];
    return giver.Has(GIVES_ONLY_WHAT_IT_HOLDS) && giver.Has(WATCHED) && !giver.Has(HOLDS_ITEM);
}

bool ConveyorWalkGraph::TryTakeLoneUnitFromSingleGiver(ConveyorComponent& taker) {
    return Holds(taker) && TryTakeLoneUnitAt(taker.walkSlot);
}

// As `RecordItemMove` keeps the move of a lone unit from a belt, in the giver first, and the taker's transfer flag with
// its move, as `NoteItemTransferredAt` would.
void ConveyorWalkGraph::KeepLoneUnitMove(int from, int to, Direction direction) {
    // The unit's kind has its number already.
    const KindNumber kind = pieces[to].loneUnitKind;
    KeepMoveOfKind(from, ConveyorMoveSide::Out, kind, direction, true);
    marks[from].Set(OUT_MOVE, true);
    NoteStepStateWritten(from);
    KeepMoveOfKind(to, ConveyorMoveSide::In, kind, direction, true);
    marks[to].stepFlags |= IN_MOVE | TRANSFERRED;
    NoteStepStateWritten(to);
}

// Only while the graph holds its slots. The taker's element is read only to ask a splitter giver whether it is due and
// to record a move that somebody hears.
bool ConveyorWalkGraph::TryTakeLoneUnitAt(int to) {
    if (!entersPlainElements || !HoldsSlots()) return false;
    const SingleGiver single = SingleGiverOf(pieces[to]);
    const int from = single.slot;
    if (from < 0 || !pieces[to].Has(TURN_SETTLED) || marks[to].Has(TRANSFERRED)) return false;
    if (FindsNothingToTake(to, from)) return true;
    if (single.isSplitterGiver) {
        ConveyorComponent& taker = *elements[to];
        // Only its due child may take from a splitter, which the splitter alone tells.
        if (!pieces[to].Has(WATCHED) || pieces[to].Has(HOLDS_ITEM)) return false;
        if (!elements[from]->CanGiveItem(Ref<ConveyorComponent>(&taker))) return true;
        if (!MayMoveLoneUnitOf(from, to)) return false;
    } else if (!MayTakeLoneUnitFromCell(to, single)) {
        return false;
    }

    const KnownMove move = MoveLoneUnit(from, to);
    if (move == KnownMove::NotKnown) return false;
    if (move == KnownMove::Heard) {
        // Its listeners may change anything, links and loads among them, and may let go of the graph: the move is
        // recorded as ever, from what the graph held before.
        ConveyorComponent& taker = *elements[to];
        const ConveyorTakenGiver taken{parents[firstParent[to]].owner.Get(), 0};
        AnnounceHandOver(*records[from].inventory, *records[to].inventory, containers[to]->GetInventory().First());
        taker.MarkItemTransferred();
        taker.UpdateInOutItemData(taken);
        return true;
    }
    // Nobody heard the move, so the graph still holds the taker and keeps its transfer flag.
    KeepLoneUnitMove(from, to, static_cast<Direction>(single.direction));
    return true;
}

}  // namespace hollowmere
