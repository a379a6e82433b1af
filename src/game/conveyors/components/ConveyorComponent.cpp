/*
 * Holds the state that conveyor elements share: the owner, the parents, the marks of the current
 * step and the handling of cycles. Much of it lives in two places: while a walk graph holds the
 * element, the graph answers and takes the writes, and otherwise the element's own fields do.
 * Parents are saved as ids and directions, from which a table of live records is filled on first
 * use. Changes to the links tell the walk graph, so that it does not go on with old ones. The
 * cycle code follows pieces downstream to find end elements and upstream to move items round a
 * loop.
 */
#include "game/conveyors/components/ConveyorComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/WGODef.h"
#include "game/foundation/SameId.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(ConveyorConnectionData) {
    FIELD(connectedUniqueId);
    FIELD(connectionDirection);
}
REFLECT_ENUM(VisitState);
REFLECT_ENUM(ConveyorConnectionType);

REFLECT(ConveyorComponent, Object) {
    FIELD(wasPerformedItemTransfer);
    FIELD(wgoDataUniqueId);
    FIELD(occupiedConnectorsDirections);
    FIELD(parentsUniqueIds);
    FIELD(parentsConnectionsData);
    // The graph may hold the current flag, so it is copied into the field before the fields are
    // read, and back into the graph after something has written them.
    BEFORE_FIELDS_READ(WriteOutTransferFlag);
    AFTER_LOAD(ReadInTransferFlag);
    AFTER_FIELD_SET(ReadInTransferFlag);
}

Ref<WorldData> CurrentWorldData() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->worldData : nullptr;
}

Ref<ConveyorWgoData> FindConveyorWgoData(const SGuid& id) {
    if (id.IsEmpty()) return {};
    const Ref<WorldData> world = CurrentWorldData();
    return world ? As<ConveyorWgoData>(world->GetWgoData(id)) : nullptr;
}

Ref<ConveyorComponent> ComponentOf(const Ref<ConveyorWgoData>& data) {
    return data ? data->GetConveyorComponent() : nullptr;
}

ConveyorElementType ElementTypeOf(const Ref<ConveyorComponent>& component) {
    return component ? component->ElementType() : ConveyorElementType::None;
}

// The parent table

bool ConveyorParentTable::Contains(const SGuid& id) const {
    for (int slot = 0; slot < slots.Count(); ++slot) {
        // A freed slot keeps an empty entry, so without the free mark a search for an empty id
        // would match it.
        if (!isFree[slot] && slots[slot].id == id) return true;
    }
    return false;
}

void ConveyorParentTable::Add(const SGuid& id, const Ref<ConveyorWgoData>& data) {
    if (freeSlots.IsEmpty()) {
        slots.Add({id, data});
        isFree.push_back(false);
    } else {
        // The slot freed last is used again, so table order can differ from the order of
        // connecting. With A, B and C in the table, removing A and adding D gives D, B, C, while
        // the list of ids reads B, C, D.
        const int slot = freeSlots.TakeLast();
        slots[slot] = {id, data};
        isFree[slot] = false;
    }
    ++count;
    Reorder();
    ConveyorWalkGraph::NoteLinksChanged();
}

bool ConveyorParentTable::Remove(const SGuid& id) {
    for (int slot = 0; slot < slots.Count(); ++slot) {
        if (isFree[slot] || slots[slot].id != id) continue;
        // The entry is emptied and its slot kept, so the parents behind it do not move to other
        // slots.
        slots[slot] = {};
        isFree[slot] = true;
        freeSlots.Add(slot);
        --count;
        Reorder();
        ConveyorWalkGraph::NoteLinksChanged();
        return true;
    }
    return false;
}

// Rebuilds the list without gaps that readers walk through. It has to run after each change to the
// slots or their free marks.
void ConveyorParentTable::Reorder() {
    ordered.Clear();
    ordered.Reserve(count);
    for (int slot = 0; slot < slots.Count(); ++slot) {
        if (!isFree[slot]) ordered.Add(slots[slot]);
    }
}

// Owner and parents

void ConveyorComponent::Construct(const Ref<ConveyorWgoData>& owner) {
    // The walk graph holds this element with its owner.
    if (owner) ConveyorWalkGraph::NoteLinksChanged();
    wgoData = owner;
    // The id is stored beside the weak pointer because it is what a save keeps; `WgoData` finds
    // the owner again through it.
    wgoDataUniqueId = owner ? owner->UniqueId() : SGuid();
}

Ref<ConveyorWgoData> ConveyorComponent::WgoData() const {
    // The walk graph holds the same record while it is current, without a look at its lifeline.
    if (ConveyorWgoData* owner = walkGraph ? walkGraph->OwnerOf(*this) : nullptr) return owner;
    // Covers both an element just read from a save and a cached owner that is gone. If the search
    // finds nothing, the next call tries again.
    if (!wgoData && !wgoDataUniqueId.IsEmpty()) wgoData = FindConveyorWgoData(wgoDataUniqueId);
    return Ref<ConveyorWgoData>(wgoData);
}

const WGODef* ConveyorComponent::OwnDefinition() const {
    // The walk graph is out of date as soon as the record's id changes.
    if (const WGODef* kept = walkGraph ? walkGraph->OwnDefinitionOf(*this) : nullptr) return kept;
    ConveyorWgoData* owner = walkGraph ? walkGraph->OwnerOf(*this) : nullptr;
    // Holds the record for the rest of the call, as `owner` is only a plain pointer.
    Ref<ConveyorWgoData> found;
    if (!owner) {
        found = WgoData();
        owner = found.Get();
    }
    if (!owner) return nullptr;
    // A record's id may change at any time: a definition is kept only while it has the id that the record has now.
    if (!ownDefinition || !IsSameId(ownDefinition->id, owner->id)) ownDefinition = owner->Definition();
    return ownDefinition.Get();
}

ConveyorParentTable& ConveyorComponent::ParentsData() const {
    // The table is filled from the saved ids only while it is empty, so code that adds to it must
    // call this first.
    if (!parentsData.IsEmpty() || parentsUniqueIds.IsEmpty()) return parentsData;
    for (const SGuid& id : parentsUniqueIds) {
        // An id listed twice gets one entry. A parent that is not found still gets an entry
        // without a record, so it keeps its place in the table.
        if (!parentsData.Contains(id)) parentsData.Add(id, FindConveyorWgoData(id));
    }
    return parentsData;
}

List<Ref<ConveyorWgoData>> ConveyorComponent::ParentObjects() const {
    List<Ref<ConveyorWgoData>> parents;
    for (const ConveyorParentTable::Entry& entry : ParentsData().Entries()) {
        if (const Ref<ConveyorWgoData> parent = entry.data) parents.Add(parent);
    }
    return parents;
}

bool ConveyorComponent::TryGetParentConnectionDirection(const SGuid& parent, Direction& direction) const {
    for (const ConveyorConnectionData& connection : parentsConnectionsData) {
        if (connection.connectedUniqueId != parent) continue;
        direction = connection.connectionDirection;
        return true;
    }
    direction = Direction::Down;
    return false;
}

void ConveyorComponent::AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) {
    const SGuid id = parent->UniqueId();
    // This call also fills the table from the saved ids. If the new parent were added first, the
    // table would no longer be empty and the saved parents would never get in. A parent that is
    // already known keeps its first direction.
    if (ParentsData().Contains(id)) return;
    parentsData.Add(id, parent);
    parentsUniqueIds.Add(id);
    parentsConnectionsData.Add({id, direction});
}

void ConveyorComponent::RemoveParentData(const Ref<ConveyorWgoData>& parent) {
    const SGuid id = parent->UniqueId();
    // An unknown parent leaves the ids and directions as they are; `RemoveParentLink` cleans those
    // up regardless.
    if (!ParentsData().Remove(id)) return;
    parentsUniqueIds.Remove(id);
    parentsConnectionsData.RemoveAll([&](const ConveyorConnectionData& link) { return link.connectedUniqueId == id; });
}

void ConveyorComponent::RemoveParentLink(const SGuid& parent) {
    if (parent.IsEmpty()) return;
    // The walk graph keeps each parent's direction, which changes here even where the table had no such entry.
    ConveyorWalkGraph::NoteLinksChanged();
    // Uses the table as it stands and does not fill it, which would look up each parent in the
    // world.
    parentsData.Remove(parent);
    parentsUniqueIds.Remove(parent);
    parentsConnectionsData.RemoveAll(
        [&](const ConveyorConnectionData& link) { return link.connectedUniqueId == parent; });
}

// Links

bool ConveyorComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction) {
    Log::Message("Conveyer Wgo data connected");
    return true;
}

bool ConveyorComponent::Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType,
                                Direction direction, int) {
    // The slot number is dropped here, so a kind without numbered slots needs to override only the
    // shorter form.
    return Connect(child, connectionType, direction);
}

bool ConveyorComponent::Disconnect(const Ref<ConveyorWgoData>&, ConveyorConnectionType) {
    Log::Message("Conveyer Wgo data disconnected");
    return true;
}

// Items

bool ConveyorComponent::CanBeVisitedBy(const Ref<ConveyorComponent>&) const {
    return CurrentVisitState() == VisitState::NotVisited;
}

List<Ref<Item>> ConveyorComponent::GiveItem(const Ref<ConveyorComponent>&) {
    const Ref<ConveyorWgoData> owner = WgoData();
    if (!owner) return {};
    const List<Ref<Item>>& items = owner->GetInventory()->Data()->GetInventory();
    if (items.IsEmpty()) return {};
    // A copy, since the removal below may let go of the item that the id is read from.
    const std::string itemId = items.First()->id;
    return owner->GetInventory()->RemoveItemById(itemId, 1);
}

// Both the element's own marks and the walk graph's copy of them, so that neither is stale once the graph lets go.
void ConveyorComponent::ClearInAndOutItemDatas() {
    hasOutMove = false;
    hasInMove = false;
    if (!walkGraph) return;
    walkGraph->SetHasMoveAt(walkSlot, ConveyorMoveSide::Out, false);
    walkGraph->SetHasMoveAt(walkSlot, ConveyorMoveSide::In, false);
}

// The walk graph keeps the inventory at hand, and the owner live, for as long as it is current.
Ref<Inventory> ConveyorComponent::OwnInventory() const {
    if (Inventory* inventory = walkGraph ? walkGraph->InventoryOf(*this) : nullptr) return inventory;
    const Ref<ConveyorWgoData> owner = WgoData();
    return owner ? owner->GetInventory() : nullptr;
}

const List<Ref<Item>>* ConveyorComponent::HeldItemsOfOwner() const {
    const Ref<ConveyorWgoData> owner = WgoData();
    // Points at the inventory's own list, not at a copy, so later changes to the inventory show
    // through it.
    return owner ? &owner->GetInventory()->Data()->GetInventory() : nullptr;
}

bool ConveyorComponent::HoldsItemOfOwner() const {
    const List<Ref<Item>>* items = HeldItems();
    return items && !items->IsEmpty();
}

bool ConveyorComponent::IsBlockedByTechnicalCraftOfOwner() const {
    bool isBlocked = false;
    if (walkGraph && walkGraph->TryGetIsBlockedByCraftPart(walkSlot, isBlocked)) return isBlocked;
    const Ref<ConveyorWgoData> owner = WgoData();
    if (!owner) return false;
    const Ref<CraftComponent> ownCraft = owner->CraftComponentIfMade();
    // Once there is a craft component, it alone decides; the owner's moving state counts only
    // without one.
    return ownCraft ? ownCraft->IsBlockingTechActive() : owner->IsMoving();
}

VisitState ConveyorComponent::CurrentVisitState() const {
    // While a graph holds the element, the own field is neither read nor written and may be out of
    // date.
    return walkGraph ? walkGraph->VisitStateAt(walkSlot) : visitState;
}

void ConveyorComponent::SetCurrentVisitState(VisitState value) {
    if (walkGraph) {
        walkGraph->SetVisitStateAt(walkSlot, value);
    } else {
        visitState = value;
    }
}

void ConveyorComponent::ResetStepState() {
    SetCurrentVisitState(VisitState::NotVisited);
    ForgetStepMoves();
}

void ConveyorComponent::ForgetStepMoves() {
    // The field is cleared along with the graph's copy, so no old flag comes back when the graph
    // lets go of the element.
    wasPerformedItemTransfer = false;
    if (walkGraph) walkGraph->ClearTransferredAt(walkSlot);
    ClearInAndOutItemDatas();
}

// Clears only the copy in use. With a graph, the field may keep an old value until
// `WriteOutTransferFlag` runs.
void ConveyorComponent::ClearItemTransferred() {
    if (walkGraph) {
        walkGraph->ClearTransferredAt(walkSlot);
    } else {
        wasPerformedItemTransfer = false;
    }
}

void ConveyorComponent::WriteOutTransferFlag() {
    if (walkGraph) wasPerformedItemTransfer = walkGraph->TransferredAt(walkSlot);
}

void ConveyorComponent::ReadInTransferFlag() {
    if (!walkGraph) return;
    if (wasPerformedItemTransfer) {
        walkGraph->NoteItemTransferredAt(walkSlot);
    } else {
        walkGraph->ClearTransferredAt(walkSlot);
    }
}

// Parents as the walk reads them

// The walk graph answers while it holds this element's links as they stand, and the table itself otherwise. A
// component lives at least until the frame ends, so the walk holds it by a plain pointer and leaves its count alone.
bool ConveyorComponent::TryGetParentComponentAt(int index, ConveyorComponent*& parent) const {
    if (walkGraph && walkGraph->HoldsParentsOf(*this)) [[likely]] {
        const std::span<const ConveyorWalkGraph::Parent> parents = walkGraph->ParentsOf(*this);
        // False means past the end, while true with a null parent means a parent that is gone, so
        // a loop over the parents must check both. The index must not be negative, as only the
        // upper end is tested.
        if (index >= std::ssize(parents)) return false;
        parent = parents[index].component;
        return true;
    }
    return TryGetParentComponentInTableAt(index, parent);
}

bool ConveyorComponent::TryGetParentComponentInTableAt(int index, ConveyorComponent*& parent) const {
    const List<ConveyorParentTable::Entry>& entries = ParentsData().Entries();
    if (index >= entries.Count()) return false;
    const Ref<ConveyorWgoData> owner = entries[index].data;
    parent = owner ? owner->GetConveyorComponent().Get() : nullptr;
    return true;
}

// Cycles

namespace {

// Shared by all elements. The generation names one whole cycle handling, and the depth tells its
// outermost call from the nested ones.
std::uint64_t cycleHandlingGeneration = 0;
int cycleHandlingDepth = 0;

}  // namespace

void ConveyorComponent::FindEndElementsDownstream(const List<Ref<ConveyorWgoData>>& downstream,
                                                  List<Ref<ConveyorComponent>>& endElements) {
    // Marks the piece as being on the current path before going further, so that a loop leading
    // back to it is noticed. Pieces are followed only while they are not visited, so old marks
    // must be reset before a search.
    SetCurrentVisitState(VisitState::Visiting);
    if (downstream.IsEmpty()) endElements.Add(this);
    for (const Ref<ConveyorWgoData>& next : downstream) {
        const Ref<ConveyorComponent> nextComponent = next->GetConveyorComponent();
        if (!nextComponent) continue;
        if (nextComponent->CurrentVisitState() == VisitState::NotVisited) {
            // In a loop A to B to C to A entered at A, C finds A still being visited and not
            // listed, so C becomes the end element. A piece that is already done adds nothing,
            // because its own ends were listed when it was followed.
            nextComponent->GetEndElement(endElements);
        } else if (nextComponent->CurrentVisitState() == VisitState::Visiting && !endElements.Contains(nextComponent)) {
            endElements.Add(this);
        }
    }
    SetCurrentVisitState(VisitState::Visited);
}

void ConveyorComponent::HandleCycleAsUsual(const Ref<ConveyorComponent>& cycleComponent,
                                           const List<Ref<ConveyorWgoData>>& upstream) {
    // Only the outermost call starts a new generation. The count goes from 0 to 1 at the first
    // handling, so an element whose mark is still 0 does not pass for one already entered.
    if (cycleHandlingDepth == 0) ++cycleHandlingGeneration;
    if (cycleHandlingMark == cycleHandlingGeneration) return;
    cycleHandlingMark = cycleHandlingGeneration;

    // An element that already moved an item in this step stops the handling on this branch, and
    // its givers are not asked from here.
    if (WasPerformedItemTransfer()) return;
    PerformItemTransfer();
    const Ref<ConveyorWgoData> cycleObject = cycleComponent ? cycleComponent->WgoData() : nullptr;
    // The loop is closed once the cycle component is a direct parent. In A to B to C to A, with A
    // as the cycle component and C handled first, C takes, then B takes, and B stops because A is
    // its parent. Without a cycle component this test never stops it, and the marks alone keep it
    // from going round.
    if (cycleObject && ParentsData().Contains(cycleObject->UniqueId())) return;

    // The raised depth keeps nested calls in the same generation; without it each would start a
    // new one, and the marks would no longer stop a second loop.
    ++cycleHandlingDepth;
    for (const Ref<ConveyorWgoData>& giver : upstream) {
        if (const Ref<ConveyorComponent> giverComponent = giver->GetConveyorComponent())
            giverComponent->HandleCycleDependency(cycleComponent);
    }
    --cycleHandlingDepth;
}

}  // namespace hollowmere
