/*
 * Takes units from its parents in turn and offers what it holds to the child that is due.
 * CanGiveItem and CanBeVisitedBy both ask DueChildId, so the walk and the transfer agree on that
 * child, and SwitchDirection passes the turn on. Changes to children or parents end in
 * UpdateWgoPartState, which picks the look of the piece from the belts it feeds.
 */
#include "game/conveyors/components/ConveyorSplitterComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorCellComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/world/data/WgoPartData.h"

namespace hollowmere {

// Both turn counters are reflected; walkPathVisitors is not, as its entries last only as long as a
// DoJob call.
REFLECT(ConveyorSplitterComponent, ConveyorComponentWithChildren) {
    FIELD(currentTransferIndexFrom);
    FIELD(currentChildTransferIndex);
}

using Type = ConveyorElementType;

namespace {

int RotationOf(const Ref<WgoData>& data) {
    const Ref<WgoPartData> part = data ? data->MainWgoPartData() : nullptr;
    return part ? part->rotationIndex : 0;
}

}  // namespace

// Taking

void ConveyorSplitterComponent::PerformItemTransfer() {
    // The walk may enter a splitter several times in a step, and this keeps a later visit from
    // taking a second time.
    if (WasPerformedItemTransfer()) return;
    if (TryTakeLoneUnitThroughGraph()) return;
    const ConveyorTakenGiver taken = TakeItemInTurn(*this, currentTransferIndexFrom, &SplitterAcceptsGiver);
    if (taken.owner) UpdateInOutItemData(taken);
}

// A Workbench is not accepted, which fits its CanGiveItem: that answers false to everyone.
bool ConveyorSplitterComponent::SplitterAcceptsGiver(const ConveyorComponent&, Type type) {
    return type == Type::Cell || type == Type::UndergroundCell || type == Type::Pallet || type == Type::Chest ||
           type == Type::Splitter;
}

// Like a cell: full, or with nothing to take and its turn settled.
bool ConveyorSplitterComponent::RestsUntilWoken(bool anyGiverHolds, int giverCount) const {
    if (HoldsItem()) return true;
    return !anyGiverHolds && IsTurnSettled(*this, currentTransferIndexFrom, giverCount);
}

void ConveyorSplitterComponent::UpdateInOutItemData(const ConveyorTakenGiver& taken) {
    Direction direction = Direction::Down;
    ConveyorComponent* giverComponent = FindGiver(*this, taken, direction);
    const Type giverType = giverComponent ? giverComponent->ElementType() : Type::None;
    // A unit from a Cell passes true as the last argument below and one from a Chest passes false.
    // With no giver found the type is None, which counts as not from storage and so passes true.
    const bool fromStorage = giverType == Type::Chest || giverType == Type::ChestOut || giverType == Type::Workbench;
    RecordItemMove(*this, giverComponent, direction, !fromStorage);
}

// Giving in turn

SGuid ConveyorSplitterComponent::DueChildId() const {
    // With two children, index 1 picks the second and any other value the first. A lone child is
    // due in every step, whatever the index says. With no children the id is empty, and both
    // callers read that as nobody.
    const int count = connectedWgoDataUniqueId.Count();
    if (count == MAX_CHILDREN_COUNT) return connectedWgoDataUniqueId[currentChildTransferIndex == 1 ? 1 : 0];
    if (count == 1) return connectedWgoDataUniqueId.First();
    return {};
}

bool ConveyorSplitterComponent::CanGiveItem(const Ref<ConveyorComponent>& receiver) {
    // A unit taken in this step stays until a later one, so it cannot run through several pieces
    // at once.
    if (WasPerformedItemTransfer() || !receiver) return false;
    const SGuid due = DueChildId();
    return !due.IsEmpty() && receiver->wgoDataUniqueId == due && HoldsItem();
}

bool ConveyorSplitterComponent::CanBeVisitedBy(const Ref<ConveyorComponent>& visitor) const {
    // Without a visitor there is no child to compare with the due one, so the plain visit state
    // decides.
    if (!visitor) return CurrentVisitState() == VisitState::NotVisited;
    const SGuid due = DueChildId();
    if (due.IsEmpty() || visitor->wgoDataUniqueId != due) return false;
    // The due child may come back after its earlier visit has ended, but not while that visit is
    // still open further up the path.
    return !walkPathVisitors.Contains(visitor);
}

void ConveyorSplitterComponent::DoJob(const Ref<ConveyorComponent>& visitor) {
    // The list works as a stack: nested visits remove their entries first, so the last entry after
    // the base call is this visitor's own. Leaving without the removal would keep the child locked
    // out.
    walkPathVisitors.Add(visitor);
    ConveyorComponentWithChildren::DoJob(visitor);
    walkPathVisitors.RemoveAt(walkPathVisitors.Count() - 1);
}

void ConveyorSplitterComponent::SwitchDirection() {
    // The index goes 0, 1, 0 and so on. A value out of range is brought back too: 5 becomes 6 and
    // then 0, while -4 becomes -3 and then 1.
    currentChildTransferIndex += 1;
    if (currentChildTransferIndex > 1) currentChildTransferIndex = 0;
    if (currentChildTransferIndex < 0) currentChildTransferIndex = 1;
}

// Links and look

bool ConveyorSplitterComponent::AcceptsChild(ConveyorElementType childType) const {
    return childType == Type::Cell || childType == Type::Chest || childType == Type::Splitter ||
           childType == Type::UndergroundCell;
}

void ConveyorSplitterComponent::OnChildConnected(const Ref<ConveyorWgoData>&, Direction) { UpdateWgoPartState(); }

void ConveyorSplitterComponent::OnChildDisconnected(const Ref<ConveyorWgoData>&, bool, Direction) {
    UpdateWgoPartState();
}

void ConveyorSplitterComponent::AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) {
    ConveyorComponent::AddParentData(parent, direction);
    UpdateWgoPartState();
}

void ConveyorSplitterComponent::RemoveParentData(const Ref<ConveyorWgoData>& parent) {
    ConveyorComponent::RemoveParentData(parent);
    UpdateWgoPartState();
}

void ConveyorSplitterComponent::UpdateWgoPartState() {
    const Ref<ConveyorWgoData> owner = WgoData();
    if (!owner) return;
    const int rotation = RotationOf(owner);

    bool up = false, down = false, right = false, left = false;
    for (const Ref<ConveyorWgoData>& child : ChildObjects()) {
        const Type type = ElementTypeOf(child->GetConveyorComponent());
        // Chests and splitters among the children do not change the look.
        if (type != Type::Cell && type != Type::UndergroundCell) continue;
        const int childRotation = RotationOf(child);
        // A child counts only when it runs along the splitter's own axis. At rotation 0, children
        // with rotations 0 and 2 set up and down and give "centre"; rotation 2 alone gives
        // "centre_down_end", and a child with rotation 1 is ignored. A splitter with a rotation
        // other than 0 or 1 sets no flag and stays "end".
        if (rotation == 0) {
            up = up || childRotation == 0;
            down = down || childRotation == 2;
        } else if (rotation == 1) {
            right = right || childRotation == 1;
            left = left || childRotation == 3;
        }
    }

    std::string variation = "end";
    // Pairs are tested first, since a single-side test would otherwise catch them.
    if ((up && down) || (right && left)) {
        variation = "centre";
    } else if (down) {
        variation = "centre_down_end";
    } else if (up) {
        variation = "centre_up_end";
    } else if (right) {
        variation = "centre_right_end";
    } else if (left) {
        variation = "centre_left_end";
    }
    owner->ApplyWgoPartState(variation, rotation);
}

}  // namespace hollowmere
