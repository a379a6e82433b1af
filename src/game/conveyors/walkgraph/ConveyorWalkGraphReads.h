/*
 * Gives elements their answers in two layers: the graph's queries index its arrays by `walkSlot`,
 * and the element's accessors fall back to their own record where a query gives no answer. Queries
 * about links, loads and owners first pass `Holds`, so a graph that is stale or behind on
 * `linksVersion` stops answering them. Step state is different: the transfer and move flags live
 * in the graph for as long as `walkGraph` is set, whether or not `Holds` is true. Readers and
 * writers of those flags must therefore branch on the same condition.
 */
#pragma once

#include <span>

#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraph.h"
#include "game/items/Item.h"

// What every element asks of the walk graph several times a step, kept where the compiler sees it: the graph's
// answers for an element it holds, and the element's own accessors, which read the graph where it holds them and the
// element's record otherwise.

namespace hollowmere {

inline bool ConveyorWalkGraph::Holds(const ConveyorComponent& component) const {
    return component.walkGraph == this && !isStale && builtVersion == linksVersion;
}

// Stricter than `Holds`: a piece without REGULAR still has its slot, but its parents must be read
// from the element.
inline bool ConveyorWalkGraph::HoldsParentsOf(const ConveyorComponent& component) const {
    return Holds(component) && pieces[component.walkSlot].Has(REGULAR);
}

// Null may also mean that the record has no owner, so it does not prove that the graph lets go of
// the element.
inline ConveyorWgoData* ConveyorWalkGraph::OwnerOf(const ConveyorComponent& component) const {
    return Holds(component) ? records[component.walkSlot].owner : nullptr;
}

inline Inventory* ConveyorWalkGraph::InventoryOf(const ConveyorComponent& component) const {
    return Holds(component) ? records[component.walkSlot].inventory : nullptr;
}

inline Item* ConveyorWalkGraph::ContainerOf(const ConveyorComponent& component) const {
    return Holds(component) ? containers[component.walkSlot].Get() : nullptr;
}

inline const WGODef* ConveyorWalkGraph::OwnDefinitionOf(const ConveyorComponent& component) const {
    return Holds(component) ? ownDefinitions[component.walkSlot] : nullptr;
}

// False means that the graph cannot tell, not that the piece is empty; `holds` is then left
// untouched.
inline bool ConveyorWalkGraph::TryGetHoldsItem(const ConveyorComponent& component, bool& holds) const {
    if (!Holds(component)) return false;
    const WalkPiece& piece = pieces[component.walkSlot];
    if (!piece.Has(WATCHED)) return false;
    holds = piece.Has(HOLDS_ITEM);
    return true;
}

// Nearly every piece has no craft part, or one whose queue is empty and that only crafts for it: only a move blocks
// it then, and its craft stays unread.
inline bool ConveyorWalkGraph::TryGetIsBlockedByTechnicalCraft(const ConveyorComponent& component,
                                                               bool& isBlocked) const {
    if (!Holds(component) || pieces[component.walkSlot].Has(MAY_RUN_BLOCKING_CRAFT)) return false;
    isBlocked = pieces[component.walkSlot].Has(OWNER_MOVING);
    return true;
}

// A piece with several units or a bag has NO_KIND, so this answer never tells whether a piece is
// empty.
inline const ItemDef* ConveyorWalkGraph::LoneUnitDefinitionOf(const ConveyorComponent& component) const {
    if (!Holds(component) || !pieces[component.walkSlot].Has(WATCHED)) return nullptr;
    return KindOf(pieces[component.walkSlot].loneUnitKind);
}

// Direction and origin share one byte: a common move in direction d is stored as d |
// MOVED_FROM_BELT and read back as d and true. This needs direction values that leave that bit
// free.
inline ConveyorWalkGraph::KeptMove ConveyorWalkGraph::KeptMoveOf(int slot, ConveyorMoveSide side) const {
    const KeptMoves& kept = keptMoves[slot];
    const int at = static_cast<int>(side);
    const std::uint8_t way = kept.ways[at];
    return {KindOf(kept.kinds[at]), static_cast<Direction>(way & ~MOVED_FROM_BELT), (way & MOVED_FROM_BELT) != 0};
}

inline bool ConveyorWalkGraph::KeepMove(int slot, ConveyorMoveSide side, const KeptMove& move) {
    // A piece mostly moves the kind it moved last time.
    const KindNumber last = keptMoves[slot].kinds[static_cast<int>(side)];
    // Reusing the last number spares the linear search in `HoldKind`.
    const KindNumber kind = KindOf(last) == move.kind ? last : HoldKind(move.kind);
    // A full kind table yields NO_KIND for a real kind: nothing is written then, and the
    // previously kept move stays. A null kind is a valid value and is stored.
    if (move.kind && kind == NO_KIND) return false;
    KeepMoveOfKind(slot, side, kind, move.direction, move.isCommon);
    return true;
}

inline void ConveyorWalkGraph::KeepMoveOfKind(int slot, ConveyorMoveSide side, KindNumber kind, Direction direction,
                                              bool isCommon) {
    KeptMoves& kept = keptMoves[slot];
    const int at = static_cast<int>(side);
    kept.kinds[at] = kind;
    const auto way = static_cast<std::uint8_t>(direction);
    kept.ways[at] = isCommon ? way | MOVED_FROM_BELT : way;
}

inline bool ConveyorWalkGraph::HasSettledSingleTurn(const ConveyorComponent& component) const {
    return Holds(component) && pieces[component.walkSlot].Has(TURN_SETTLED);
}

// `TakeFindsNothing` relies on this flag to skip a take without reading the element, so it may be
// set only once the turn has really settled.
inline void ConveyorWalkGraph::NoteSingleTurnSettled(const ConveyorComponent& component) const {
    // Only the walk's takes write it, as a cache of what the element itself would find.
    if (Holds(component)) const_cast<WalkPiece&>(pieces[component.walkSlot]).Set(TURN_SETTLED, true);
}

inline void ConveyorWalkGraph::NoteStepStateWritten(int slot) {
    WalkMarks& mark = marks[slot];
    // The mark keeps a slot in the list once, however many writes a step makes. Whatever empties
    // the list must clear the marks too, or later writes would go unlisted.
    if (mark.Has(STEP_STATE_WRITTEN)) return;
    mark.Set(STEP_STATE_WRITTEN, true);
    stepStateSlots.push_back(slot);
}

inline void ConveyorWalkGraph::NoteItemTransferredAt(int slot) {
    marks[slot].Set(TRANSFERRED, true);
    NoteStepStateWritten(slot);
}

inline void ConveyorComponent::MarkItemTransferred() {
    if (walkGraph) {
        walkGraph->NoteItemTransferredAt(walkSlot);
    } else {
        // The element's own field is written only without a graph, so it may be out of date while
        // there is one.
        wasPerformedItemTransfer = true;
    }
}

inline bool ConveyorComponent::WasPerformedItemTransfer() const {
    return walkGraph ? walkGraph->TransferredAt(walkSlot) : wasPerformedItemTransfer;
}

inline bool ConveyorComponent::TryTakeLoneUnitThroughGraph() {
    return walkGraph && walkGraph->TryTakeLoneUnitFromSingleGiver(*this);
}

inline void ConveyorComponent::NoteStepStateWritten() const {
    if (walkGraph) walkGraph->NoteStepStateWritten(walkSlot);
}

inline bool ConveyorComponent::HasMove(ConveyorMoveSide side) const {
    if (walkGraph) return walkGraph->HasMoveAt(walkSlot, side);
    return side == ConveyorMoveSide::In ? hasInMove : hasOutMove;
}

inline void ConveyorComponent::SetHasMove(ConveyorMoveSide side, bool value) {
    if (walkGraph) {
        walkGraph->SetHasMoveAt(walkSlot, side, value);
    } else if (side == ConveyorMoveSide::In) {
        hasInMove = value;
    } else {
        hasOutMove = value;
    }
}

// Nothing is checked here: the caller must know that the graph holds the taker and that `place` is
// below its number of parents.
inline bool ConveyorWalkGraph::GiverHasNothingToGive(const ConveyorComponent& taker, int place) const {
    const int giver = parentSlots[firstParent[taker.walkSlot] + place];
    if (giver < 0) return false;
    constexpr std::uint32_t EMPTY_AND_SEEN = GIVES_ONLY_WHAT_IT_HOLDS | WATCHED;
    // One comparison tests three bits: a watched giver of this sort matches when empty, while a
    // held item adds a bit and a missing WATCHED drops one, and either gives false.
    return (pieces[giver].flags & (EMPTY_AND_SEEN | HOLDS_ITEM)) == EMPTY_AND_SEEN;
}

inline bool ConveyorWalkGraph::TakesOnEntering(const ConveyorComponent& component) const {
    // An element that the graph does not hold has no usable awake mark, so it takes rather than
    // risk being left out.
    return !leavesRestingTakesOut || !Holds(component) || marks[component.walkSlot].isAwake;
}

inline std::span<const ConveyorWalkGraph::Parent> ConveyorWalkGraph::ParentsOf(
    const ConveyorComponent& component) const {
    const int slot = component.walkSlot;
    // Each slot's parents end where the next slot's begin: bounds of 4 and 7 give entries 4, 5 and
    // 6, and equal bounds an empty span. The span views the graph's own array and must not outlive
    // a rebuild.
    return std::span(parents).subspan(firstParent[slot], firstParent[slot + 1] - firstParent[slot]);
}

inline const List<Ref<Item>>* ConveyorComponent::HeldItems() const {
    const Item* container = walkGraph ? walkGraph->ContainerOf(*this) : nullptr;
    if (container) return &container->GetInventory();
    return HeldItemsOfOwner();
}

inline bool ConveyorComponent::HoldsItem() const {
    bool holdsItem = false;
    if (walkGraph && walkGraph->TryGetHoldsItem(*this, holdsItem)) return holdsItem;
    return HoldsItemOfOwner();
}

inline bool ConveyorComponent::IsBlockedByTechnicalCraft() const {
    bool isBlocked = false;
    if (walkGraph && walkGraph->TryGetIsBlockedByTechnicalCraft(*this, isBlocked)) return isBlocked;
    return IsBlockedByTechnicalCraftOfOwner();
}

inline const ConveyorWalkGraph* ConveyorComponent::GraphWithParents() const {
    // Null sends the caller to the element's own parents; a non-null graph may be asked for
    // `ParentsOf`, which makes no check itself.
    return walkGraph && walkGraph->HoldsParentsOf(*this) ? walkGraph : nullptr;
}

}  // namespace hollowmere
