// How an element passes a unit on to the next one, and how it keeps the moves of a step. This runs for every item on
// every belt in every step, so the usual path allocates nothing.

#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/definitions/ItemDef.h"
#include "game/foundation/SameId.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

// The argument of the events of one hand-over, kept for reuse. A listener that hands another unit over from inside
// those events gets a list of its own.
List<Ref<Item>> handedOverUnit;
bool isAnnouncingHandOver = false;

}  // namespace

void AnnounceHandOver(Inventory& from, Inventory& to, const Ref<Item>& unit) {
    if (isAnnouncingHandOver) {
        const List<Ref<Item>> nested{unit};
        from.NotifyItemsRemoved(nested);
        to.NotifyItemsAdded(nested);
        return;
    }
    isAnnouncingHandOver = true;
    handedOverUnit.Clear();
    handedOverUnit.Add(unit);
    from.NotifyItemsRemoved(handedOverUnit);
    to.NotifyItemsAdded(handedOverUnit);
    handedOverUnit.Clear();
    isAnnouncingHandOver = false;
}

namespace {

// A belt carries one kind of item for long stretches, so the id kept from an earlier move is usually the same.
void Record(ConveyorItemMove& move, bool& hasMove, std::string_view itemId, Direction direction, bool isCommon) {
    if (!IsSameId(move.itemId, itemId)) move.itemId.assign(itemId);
    move.direction = direction;
    move.isCommon = isCommon;
    hasMove = true;
}

void Record(ConveyorItemMove& move, bool& hasMove, const Ref<ConveyorMovableItemData>& record) {
    if (record) {
        Record(move, hasMove, record->itemId, record->direction, record->isCommon);
    } else {
        hasMove = false;
    }
}

// The element's own record, filled in anew from the move; a new one only the first time.
Ref<ConveyorMovableItemData> RecordOf(const ConveyorItemMove& move, bool hasMove,
                                      Ref<ConveyorMovableItemData>& record) {
    if (!hasMove) return {};
    if (!record) record = New<ConveyorMovableItemData>(move.itemId, move.direction, move.isCommon);
    record->itemId = move.itemId;
    record->direction = move.direction;
    record->isCommon = move.isCommon;
    return record;
}

}  // namespace

void ConveyorComponent::HandItemOver(ConveyorComponent& receiver) {
    if (!TryMoveLoneUnit(receiver)) HandItemOverByGiving(receiver);
}

void ConveyorComponent::HandItemOverByGiving(ConveyorComponent& receiver) {
    if (const Ref<Inventory> to = receiver.OwnInventory()) to->AddItemsToInventory(GiveItem(&receiver));
}

// The walk graph holds both ends while it is current: plain pointers then leave the counts of their holders alone,
// and so a cache line of each of the four objects.
bool ConveyorComponent::TryGetMoveEnd(Inventory*& inventory, Item*& container, Ref<Inventory>& kept) const {
    inventory = walkGraph ? walkGraph->InventoryOf(*this) : nullptr;
    if (!inventory) return TryGetMoveEndOfOwner(inventory, container, kept);
    container = walkGraph->ContainerOf(*this);
    return container != nullptr;
}

bool ConveyorComponent::TryGetMoveEndOfOwner(Inventory*& inventory, Item*& container, Ref<Inventory>& kept) const {
    kept = OwnInventory();
    inventory = kept.Get();
    container = inventory ? inventory->Data().Get() : nullptr;
    return container != nullptr;
}

// Most lone units move between belt pieces whose loads the walk graph keeps: it moves them itself.
bool ConveyorComponent::TryMoveLoneUnit(ConveyorComponent& receiver) {
    using KnownMove = ConveyorWalkGraph::KnownMove;
    const KnownMove known = walkGraph ? walkGraph->TryMoveKnownLoneUnit(*this, receiver) : KnownMove::NotKnown;
    if (known == KnownMove::Unheard) return true;
    if (known == KnownMove::Heard) {
        Item* destination = walkGraph->ContainerOf(receiver);
        AnnounceHandOver(*walkGraph->InventoryOf(*this), *walkGraph->InventoryOf(receiver),
                         destination->GetInventory().First());
        return true;
    }
    return TryMoveLoneUnitChecked(receiver);
}

bool ConveyorComponent::TryMoveLoneUnitChecked(ConveyorComponent& receiver) {
    Inventory* from = nullptr;
    Inventory* to = nullptr;
    Item* source = nullptr;
    Item* destination = nullptr;
    Ref<Inventory> keptFrom;
    Ref<Inventory> keptTo;
    if (!TryGetMoveEnd(from, source, keptFrom) || !receiver.TryGetMoveEnd(to, destination, keptTo)) return false;
    if (!destination->TryTakeLonePiece(*source)) return false;
    AnnounceHandOver(*from, *to, destination->GetInventory().First());
    return true;
}

// The moves

// A belt's move of a lone unit is kept in the walk graph by the unit's kind, so that it writes neither element; any
// other move the element keeps itself.

Ref<ConveyorMovableItemData> ConveyorComponent::InItem() const { return RecordOfMove(ConveyorMoveSide::In); }

Ref<ConveyorMovableItemData> ConveyorComponent::OutItem() const { return RecordOfMove(ConveyorMoveSide::Out); }

Ref<ConveyorMovableItemData> ConveyorComponent::RecordOfMove(ConveyorMoveSide side) const {
    const bool isIn = side == ConveyorMoveSide::In;
    const bool hasMove = HasMove(side);
    Ref<ConveyorMovableItemData>& record = isIn ? inItemRecord : outItemRecord;
    if (hasMove && walkGraph) {
        const ConveyorWalkGraph::KeptMove kept = walkGraph->KeptMoveOf(walkSlot, side);
        if (kept.kind) return RecordOf({kept.kind->id, kept.direction, kept.isCommon}, true, record);
    }
    return RecordOf(isIn ? inMove : outMove, hasMove, record);
}

// Each move written is forgotten at the next step.
void ConveyorComponent::SetInItem(const Ref<ConveyorMovableItemData>& value) {
    bool hasMove = false;
    Record(inMove, hasMove, value);
    SetHasMove(ConveyorMoveSide::In, hasMove);
    ForgetKeptMove(ConveyorMoveSide::In);
    NoteStepStateWritten();
}

void ConveyorComponent::SetOutItem(const Ref<ConveyorMovableItemData>& value) {
    bool hasMove = false;
    Record(outMove, hasMove, value);
    SetHasMove(ConveyorMoveSide::Out, hasMove);
    ForgetKeptMove(ConveyorMoveSide::Out);
    NoteStepStateWritten();
}

void ConveyorComponent::SetInItem(std::string_view itemId, Direction direction, bool isCommon) {
    bool hasMove = false;
    Record(inMove, hasMove, itemId, direction, isCommon);
    SetHasMove(ConveyorMoveSide::In, hasMove);
    ForgetKeptMove(ConveyorMoveSide::In);
    NoteStepStateWritten();
}

void ConveyorComponent::SetOutItem(std::string_view itemId, Direction direction, bool isCommon) {
    bool hasMove = false;
    Record(outMove, hasMove, itemId, direction, isCommon);
    SetHasMove(ConveyorMoveSide::Out, hasMove);
    ForgetKeptMove(ConveyorMoveSide::Out);
    NoteStepStateWritten();
}

void ConveyorComponent::SetInItem(const ItemDef& kind, Direction direction, bool isCommon) {
    if (TryKeepMoveInGraph(ConveyorMoveSide::In, kind, direction, isCommon)) {
        SetHasMove(ConveyorMoveSide::In, true);
        NoteStepStateWritten();
    } else {
        SetInItem(std::string_view(kind.id), direction, isCommon);
    }
}

void ConveyorComponent::SetOutItem(const ItemDef& kind, Direction direction, bool isCommon) {
    if (TryKeepMoveInGraph(ConveyorMoveSide::Out, kind, direction, isCommon)) {
        SetHasMove(ConveyorMoveSide::Out, true);
        NoteStepStateWritten();
    } else {
        SetOutItem(std::string_view(kind.id), direction, isCommon);
    }
}

bool ConveyorComponent::TryKeepMoveInGraph(ConveyorMoveSide side, const ItemDef& kind, Direction direction,
                                           bool isCommon) {
    return walkGraph && walkGraph->KeepMove(walkSlot, side, {&kind, direction, isCommon});
}

void ConveyorComponent::ForgetKeptMove(ConveyorMoveSide side) {
    if (walkGraph) walkGraph->ForgetKeptMove(walkSlot, side);
}

}  // namespace hollowmere
