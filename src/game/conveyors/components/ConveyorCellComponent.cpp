#include "game/conveyors/components/ConveyorCellComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorTakeRule.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemFilter.h"
#include "game/world/data/WgoPartData.h"

namespace hollowmere {

REFLECT(ConveyorCellComponent, ConveyorComponentWithChildren) { FIELD(currentTransferIndex); }

namespace {

using Type = ConveyorElementType;

bool IsBeltPiece(Type type) { return type == Type::Cell || type == Type::UndergroundCell; }

int RotationOf(const Ref<WgoData>& data) {
    const Ref<WgoPartData> part = data ? data->MainWgoPartData() : nullptr;
    return part ? part->rotationIndex : 0;
}

// Whether the parent lines up with a cell of that rotation.
bool IsAlignedParent(const Ref<ConveyorWgoData>& parent, int rotation) {
    const Type type = ElementTypeOf(parent->GetConveyorComponent());
    const int parentRotation = RotationOf(parent);
    if (IsBeltPiece(type)) return parentRotation == rotation;
    return type == Type::Splitter && parentRotation % 2 == rotation % 2;
}

}  // namespace

namespace {

// The facts of a take as the taker and the giver tell them.
struct TakeFactsOfComponents {
    ConveyorComponent& taker;
    ConveyorComponent& giver;
    const Ref<ConveyorComponent>& self;  // the taker
    ConveyorGiverFilter acceptsGiver;

    bool AcceptsGiverKind() const { return acceptsGiver(taker, giver.ElementType()); }
    bool GiverGives() const { return giver.CanGiveItem(self); }
    bool GiverBlocked() const { return giver.IsBlockedByTechnicalCraft(); }
    bool TakerHolds() const { return taker.HoldsItem(); }
};

// The facts of a cell's give as the cell tells them. Most cells are empty, and most receivers take anything: the
// items are looked at only for a receiver's lists, and a lone unit's kind is the walk graph's.
struct GiveFactsOfCell {
    const ConveyorCellComponent& cell;
    const WGODef* receiver;

    bool TookInThisStep() const { return cell.WasPerformedItemTransfer(); }
    bool Holds() const { return cell.HoldsItem(); }
    bool ReceiverTakesWhatItHolds() const {
        if (!ReceiverHasItemLists(receiver)) return true;
        const ConveyorWalkGraph* graph = cell.GraphWithParents();
        if (const ItemDef* loneUnit = graph ? graph->LoneUnitDefinitionOf(cell) : nullptr)
            return ReceiverTakesKind(receiver, *loneUnit);
        const List<Ref<Item>>* items = cell.HeldItems();
        return items &&
               items->Any([&](const Ref<Item>& item) { return ReceiverTakesKind(receiver, item->Definition()); });
    }
};

// The turn goes round the live parents; `componentAt` reads the component at a place in that order, or none for one
// that is gone or plainly has nothing to give, and `takenAt` what the take answers for the place that gives, before
// the hand-over. The cheap questions come first, since most parents along a belt have nothing to give. The givers
// live at least until the frame ends: plain pointers leave their counts alone.
template <class ComponentAt, class TakenAt>
ConveyorTakenGiver TakeInTurnFrom(ConveyorComponent& taker, int& turnPosition, int count,
                                  ConveyorGiverFilter acceptsGiver, const ComponentAt& componentAt,
                                  const TakenAt& takenAt) {
    const Ref<ConveyorComponent> self = &taker;
    for (int attempt = 0; attempt < count; ++attempt) {
        if (turnPosition > count - 1) turnPosition = 0;
        if (turnPosition < 0) turnPosition = count - 1;
        const int place = turnPosition++;

        ConveyorComponent* giverComponent = componentAt(place);
        if (!giverComponent || !TakesFromGiver(TakeFactsOfComponents{taker, *giverComponent, self, acceptsGiver}))
            continue;

        ConveyorTakenGiver taken = takenAt(place);
        giverComponent->HandItemOver(taker);
        taker.MarkItemTransferred();
        return taken;
    }
    return {};
}

ConveyorComponent* ComponentOfLive(const Ref<ConveyorWgoData>& owner) { return owner->GetConveyorComponent().Get(); }

}  // namespace

ConveyorTakenGiver TakeItemInTurn(ConveyorComponent& taker, int& turnPosition, ConveyorGiverFilter acceptsGiver) {
    // A full taker would skip every parent and leave its turn where it is.
    if (taker.HoldsItem()) return {};
    // Usually every parent is live and read in place, from the walk graph or the table, since giving changes no
    // link; a table with a parent that is gone is read through a copy of the live ones. The graph holds only live
    // parents.
    if (const ConveyorWalkGraph* graph = taker.GraphWithParents()) {
        const std::span<const ConveyorWalkGraph::Parent> parents = graph->ParentsOf(taker);
        // Every take from a single giver leaves the turn on 1, which the graph then remembers: most pieces of a
        // belt keep theirs in a line of their own, which the walk need not read again.
        const bool hasSingleGiver = parents.size() == 1;
        int settledTurn = 1;
        int& turn = hasSingleGiver && graph->HasSettledSingleTurn(taker) ? settledTurn : turnPosition;
        const ConveyorTakenGiver taken = TakeInTurnFrom(
            taker, turn, static_cast<int>(parents.size()), acceptsGiver,
            [&](int place) { return graph->GiverHasNothingToGive(taker, place) ? nullptr : parents[place].component; },
            [&](int place) { return ConveyorTakenGiver{parents[place].owner.Get(), place}; });
        if (hasSingleGiver) graph->NoteSingleTurnSettled(taker);
        return taken;
    }
    const List<ConveyorParentTable::Entry>& entries = taker.ParentsData().Entries();
    const bool allLive =
        entries.All([](const ConveyorParentTable::Entry& entry) { return static_cast<bool>(entry.data); });
    if (allLive) {
        const auto ownerAt = [&](int place) { return Ref<ConveyorWgoData>(entries[place].data); };
        return TakeInTurnFrom(
            taker, turnPosition, entries.Count(), acceptsGiver,
            [&](int place) { return ComponentOfLive(ownerAt(place)); },
            [&](int place) { return ConveyorTakenGiver{ownerAt(place).Get()}; });
    }
    const List<Ref<ConveyorWgoData>> parents = taker.ParentObjects();
    return TakeInTurnFrom(
        taker, turnPosition, parents.Count(), acceptsGiver, [&](int place) { return ComponentOfLive(parents[place]); },
        [&](int place) { return ConveyorTakenGiver{parents[place].Get()}; });
}

bool IsTurnSettled(int turnPosition, int giverCount) {
    return giverCount == 0 || (turnPosition >= 1 && turnPosition <= giverCount);
}

bool IsTurnSettled(const ConveyorComponent& taker, const int& turnPosition, int giverCount) {
    const ConveyorWalkGraph* graph = taker.GraphWithParents();
    if (graph && graph->HasSettledSingleTurn(taker)) return true;
    return IsTurnSettled(turnPosition, giverCount);
}

ConveyorComponent* FindGiver(const ConveyorComponent& taker, const Ref<ConveyorWgoData>& giver, Direction& direction) {
    if (const ConveyorWalkGraph* graph = taker.GraphWithParents()) {
        for (const ConveyorWalkGraph::Parent& parent : graph->ParentsOf(taker)) {
            if (parent.owner.Get() != giver.Get()) continue;
            direction = parent.direction;
            return parent.component;
        }
    }
    direction = Direction::Down;
    taker.TryGetParentConnectionDirection(giver->UniqueId(), direction);
    return giver->GetConveyorComponent().Get();
}

ConveyorComponent* FindGiver(const ConveyorComponent& taker, const ConveyorTakenGiver& taken, Direction& direction) {
    const ConveyorWalkGraph* graph = taken.placeInGraph >= 0 ? taker.GraphWithParents() : nullptr;
    if (graph) {
        const std::span<const ConveyorWalkGraph::Parent> parents = graph->ParentsOf(taker);
        if (taken.placeInGraph < std::ssize(parents) && parents[taken.placeInGraph].owner == taken.owner) {
            direction = parents[taken.placeInGraph].direction;
            return parents[taken.placeInGraph].component;
        }
    }
    return FindGiver(taker, Ref<ConveyorWgoData>(taken.owner), direction);
}

// A lone unit's kind is the walk graph's, which keeps the moves of such a unit too: the unit stays unread.
void RecordItemMove(ConveyorComponent& taker, ConveyorComponent* giver, Direction direction, bool isCommon) {
    const ConveyorWalkGraph* graph = taker.GraphWithParents();
    if (const ItemDef* loneUnit = graph ? graph->LoneUnitDefinitionOf(taker) : nullptr) {
        Ref<ConveyorComponent>(giver)->SetOutItem(*loneUnit, direction, isCommon);
        taker.SetInItem(*loneUnit, direction, isCommon);
        return;
    }
    const List<Ref<Item>>* items = taker.HeldItems();
    const bool holds = items && !items->IsEmpty();
    const std::string_view itemId = holds ? std::string_view(items->First()->id) : std::string_view();
    Ref<ConveyorComponent>(giver)->SetOutItem(itemId, direction, isCommon);
    taker.SetInItem(itemId, direction, isCommon);
}

// Taking and giving

void ConveyorCellComponent::PerformItemTransfer() {
    if (WasPerformedItemTransfer()) return;
    if (TryTakeLoneUnitThroughGraph()) return;
    const ConveyorTakenGiver taken = TakeItemInTurn(*this, currentTransferIndex, &CellAcceptsGiver);
    if (taken.owner) UpdateInOutItemData(taken);
}

bool ConveyorCellComponent::RestsUntilWoken(bool anyGiverHolds, int giverCount) const {
    if (HoldsItem()) return true;
    return !anyGiverHolds && IsTurnSettled(*this, currentTransferIndex, giverCount);
}

void ConveyorCellComponent::UpdateInOutItemData(const ConveyorTakenGiver& taken) {
    Direction direction = Direction::Down;
    ConveyorComponent* giverComponent = FindGiver(*this, taken, direction);
    const ConveyorElementType giverType = giverComponent ? giverComponent->ElementType() : ConveyorElementType::None;
    RecordItemMove(*this, giverComponent, direction, !IsStorageGiver(giverType));
}

bool ConveyorCellComponent::CanGiveItem(const Ref<ConveyorComponent>& receiver) {
    return CellGives(GiveFactsOfCell{*this, receiver ? receiver->OwnDefinition() : nullptr});
}

bool ConveyorCellComponent::AcceptsGiver(ConveyorElementType giverType) const {
    switch (giverType) {
        case Type::Cell:
        case Type::UndergroundCell:
        case Type::Pallet:
        case Type::Chest:
        case Type::Splitter:
        case Type::ChestOut: return true;
        default: return false;
    }
}

bool ConveyorCellComponent::CellAcceptsGiver(const ConveyorComponent& taker, ConveyorElementType giverType) {
    return static_cast<const ConveyorCellComponent&>(taker).AcceptsGiver(giverType);
}

bool ConveyorCellComponent::IsStorageGiver(ConveyorElementType giverType) const {
    return giverType == Type::Chest || giverType == Type::ChestOut || giverType == Type::Workbench;
}

// Links and look

bool ConveyorCellComponent::AcceptsChild(ConveyorElementType childType) const {
    switch (childType) {
        case Type::Cell:
        case Type::Chest:
        case Type::Splitter:
        case Type::UndergroundCell:
        case Type::StationCell: return true;
        default: return false;
    }
}

void ConveyorCellComponent::OnChildConnected(const Ref<ConveyorWgoData>&, Direction) { UpdateWgoPartState(); }

void ConveyorCellComponent::OnChildDisconnected(const Ref<ConveyorWgoData>&, bool, Direction) { UpdateWgoPartState(); }

void ConveyorCellComponent::AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) {
    ConveyorComponent::AddParentData(parent, direction);
    UpdateWgoPartState();
}

void ConveyorCellComponent::RemoveParentData(const Ref<ConveyorWgoData>& parent) {
    ConveyorComponent::RemoveParentData(parent);
    UpdateWgoPartState();
}

void ConveyorCellComponent::UpdateWgoPartState() {
    const Ref<ConveyorWgoData> owner = WgoData();
    if (!owner) return;
    const int rotation = RotationOf(owner);

    const Ref<ConveyorWgoData> nextCell = ChildObjects().Find(
        [](const Ref<ConveyorWgoData>& child) { return IsBeltPiece(ElementTypeOf(child->GetConveyorComponent())); });
    const bool hasAlignedChild = nextCell && RotationOf(nextCell) == rotation;
    const bool hasAlignedParent = !parentsUniqueIds.IsEmpty() && ParentObjects().Any([&](const auto& parent) {
        return IsAlignedParent(parent, rotation);
    });

    std::string variation = "single";
    if (hasAlignedParent && hasAlignedChild) {
        variation = "centre";
    } else if (hasAlignedParent) {
        variation = "end";
    } else if (hasAlignedChild) {
        variation = "start";
    }
    owner->ApplyWgoPartState(variation, rotation);
}

}  // namespace hollowmere
