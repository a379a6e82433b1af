#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

ConveyorWalkGraph::~ConveyorWalkGraph() { ReleaseElements(); }

void ConveyorWalkGraph::Refresh(const List<Ref<ConveyorComponent>>& components) {
    if (!IsCurrent(components)) Rebuild(components);
}

void ConveyorWalkGraph::Clear() {
    ReleaseElements();
    ForgetOrder();
    ForgetSchedules();
    firstTaker.clear();
    takers.clear();
    awakeCount = 0;
    awakeSlots.clear();
    listedCount = 0;
    splitterSlots.clear();
    owners.clear();
    firstParent.clear();
    parents.clear();
    parentSlots.clear();
    watchers.clear();
    inventories.clear();
    containers.clear();
    records.clear();
    ownDefinitions.clear();
    heldDefinitions.clear();
    crafts.clear();
    keptMoves.clear();
    heldKinds.clear();
    quietness.clear();
    isOwnCraftStation.clear();
    isStale = true;
}

void ConveyorWalkGraph::ReleaseElements() {
    StopListeningToHeldItems();
    StopListeningToCrafts();
    HandBackKeptMoves();
    for (const Ref<ConveyorComponent>& element : elements) {
        if (element->walkGraph != this) continue;
        // A graph may go in the middle of a walk, which goes on with the states the elements keep themselves.
        HandBackStepStateOf(*element);
        element->walkGraph = nullptr;
        element->walkSlot = -1;
    }
    KeepClimbedElements();
    elements.clear();
    pieces.clear();
    marks.clear();
    stepStateSlots.clear();
}

void ConveyorWalkGraph::HandBackStepStateOf(ConveyorComponent& element) const {
    const WalkMarks& mark = marks[element.walkSlot];
    element.visitState = mark.visit;
    element.hasInMove = mark.Has(IN_MOVE);
    element.hasOutMove = mark.Has(OUT_MOVE);
    element.wasPerformedItemTransfer = mark.Has(TRANSFERRED);
}

// An element keeps its moves itself while no graph holds it, and the moves shown until the next step outlive a graph
// rebuilt in between.
void ConveyorWalkGraph::HandBackKeptMoves() {
    for (const Ref<ConveyorComponent>& element : elements) {
        if (element->walkGraph == this) HandBackKeptMovesOf(*element);
    }
}

void ConveyorWalkGraph::HandBackKeptMovesOf(ConveyorComponent& element) {
    for (const ConveyorMoveSide side : {ConveyorMoveSide::In, ConveyorMoveSide::Out}) {
        const KeptMove kept = KeptMoveOf(element.walkSlot, side);
        if (!kept.kind) continue;
        ConveyorItemMove& own = side == ConveyorMoveSide::In ? element.inMove : element.outMove;
        own = {kept.kind->id, kept.direction, kept.isCommon};
        ForgetKeptMove(element.walkSlot, side);
    }
}

void ConveyorWalkGraph::Rebuild(const List<Ref<ConveyorComponent>>& components) {
    ReleaseElements();
    ForgetOrder();
    ForgetSchedules();
    elements.reserve(components.Count());
    for (const Ref<ConveyorComponent>& component : components) {
        // An element registered twice keeps its first slot.
        if (!component || component->walkGraph == this) continue;
        TakeElement(*component);
        elements.push_back(component);
    }
    keptMoves.assign(elements.size(), {});
    heldKinds.clear();
    quietness.assign(elements.size(), 0);
    LayOutParents();
    LayOutTakers();
    FindOwnParts();
    MakeWatchers();
    ListenToHeldItems();
    ListenToCrafts();
    FindRestingRules();
    FindWalkRules();
    FindSingleGivers();
    WakeAll();
    // Filling a parent table from its ids counts as a change of links; the graph has seen all of them now.
    builtVersion = linksVersion;
    isStale = false;
    // A list that holds an element twice or a none is not what `IsCurrent` compares against: build it anew each time.
    if (std::ssize(elements) != components.Count()) isStale = true;
}

// The element's walk state moves into the graph, and whatever it wrote before may be left over at the next step. A
// graph that held it before no longer holds it as it stands.
void ConveyorWalkGraph::TakeElement(ConveyorComponent& component) {
    if (ConveyorWalkGraph* previous = component.walkGraph) {
        previous->HandBackStepStateOf(component);
        previous->HandBackKeptMovesOf(component);
        previous->MarkStale();
    }
    component.walkGraph = this;
    component.walkSlot = static_cast<int>(elements.size());
    WalkMarks mark{.visit = component.visitState};
    mark.Set(STEP_STATE_WRITTEN, true);
    mark.Set(TRANSFERRED, component.wasPerformedItemTransfer);
    mark.Set(IN_MOVE, component.hasInMove);
    mark.Set(OUT_MOVE, component.hasOutMove);
    pieces.emplace_back();
    marks.push_back(mark);
    stepStateSlots.push_back(component.walkSlot);
}

// Each element's parents mirror its table entry by entry, so that a place in one is the same place in the other. A
// parent that is gone leaves the element to the table, whose walks pass over it.
void ConveyorWalkGraph::LayOutParents() {
    firstParent.assign(elements.size() + 1, 0);
    parents.clear();
    parentSlots.clear();
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        firstParent[slot] = static_cast<int>(parents.size());
        bool isRegular = true;
        for (const ConveyorParentTable::Entry& entry : elements[slot]->ParentsData().Entries()) {
            const Ref<ConveyorWgoData> owner = entry.data;
            const Ref<ConveyorComponent> component = owner ? owner->GetConveyorComponent() : nullptr;
            if (!owner || (component && component->walkGraph != this)) isRegular = false;
            Direction direction = Direction::Down;
            if (owner) elements[slot]->TryGetParentConnectionDirection(owner->UniqueId(), direction);
            parents.push_back({owner, component.Get(), direction});
            parentSlots.push_back(component && component->walkGraph == this ? component->walkSlot : -1);
        }
        WalkPiece& piece = pieces[slot];
        piece.Set(REGULAR, isRegular);
        piece.Set(ONE_PARENT, parents.size() - firstParent[slot] == 1);
        piece.soleParent = piece.Has(ONE_PARENT) ? parentSlots.back() : -1;
    }
    firstParent[elements.size()] = static_cast<int>(parents.size());
}

// Most pieces never craft, so the graph does not make a craft part for them; a record that makes one later tells
// the graph. An element that uses another object's inventories finds that object anew each time, and keeps none here.
void ConveyorWalkGraph::FindOwnParts() {
    records.assign(elements.size(), {});
    owners.assign(elements.size(), nullptr);
    inventories.assign(elements.size(), nullptr);
    containers.assign(elements.size(), nullptr);
    crafts.assign(elements.size(), nullptr);
    ownDefinitions.assign(elements.size(), nullptr);
    heldDefinitions.assign(elements.size(), nullptr);
    isOwnCraftStation.assign(elements.size(), 0);
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        const Ref<ConveyorWgoData> owner = elements[slot]->WgoData();
        owners[slot] = owner;
        pieces[slot].Set(OWNER_MOVING, owner && owner->IsMoving());
        FindCraftOf(static_cast<int>(slot));
        const Ref<WGODef> definition = owner ? owner->Definition() : nullptr;
        ownDefinitions[slot] = definition.Get();
        heldDefinitions[slot] = definition;
        if (!definition || definition->hasRefToOtherWgoInventory) continue;
        const Ref<Inventory> inventory = owner->GetInventory();
        if (!inventory || !inventory->Data()) continue;
        inventories[slot] = inventory;
        containers[slot] = inventory->Data();
    }
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        records[slot] = {owners[slot].Get(), inventories[slot].Get()};
    }
}

// Called once the elements are released, when no inventory or craft holds a watcher of this graph any more.
void ConveyorWalkGraph::MakeWatchers() {
    watchers.clear();
    watchers.reserve(elements.size());
    for (std::size_t slot = 0; slot < elements.size(); ++slot) watchers.emplace_back(*this, static_cast<int>(slot));
}

void ConveyorWalkGraph::ForgetOrder() {
    enteredOrder.clear();
    guideOrder.clear();
}

void ConveyorWalkGraph::BeginStep() {
    followed = false;
    std::swap(enteredOrder, guideOrder);
    enteredOrder.clear();
    heldAhead.fill(false);
    climbed.clear();
}

}  // namespace hollowmere
