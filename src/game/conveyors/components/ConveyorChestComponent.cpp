#include "game/conveyors/components/ConveyorChestComponent.h"

#include <span>

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorChestSlotData.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/SinglePieceMoves.h"
#include "game/progression/GlobalEventsSystem.h"

namespace hollowmere {

REFLECT(ConveyorChestComponent, ConveyorComponentWithChildren) { FIELD(slotsData); }

using Type = ConveyorElementType;

// Slots

List<Ref<ConveyorChestSlotData>>& ConveyorChestComponent::SlotsData() {
    if (slotsData.IsEmpty()) {
        for (const Direction side : {Direction::Left, Direction::Up, Direction::Right, Direction::Down})
            slotsData.Add(New<ConveyorChestSlotData>(side));
    }
    return slotsData;
}

// A chest gives to the same belt over and over: the slot found last is tried first, each slot being an object of its
// own that a search would read in turn.
Ref<ConveyorChestSlotData> ConveyorChestComponent::FindSlotOf(const SGuid& linked) {
    if (linked.IsEmpty()) return {};
    const List<Ref<ConveyorChestSlotData>>& slots = SlotsData();
    if (lastFoundSlot < slots.Count() && slots[lastFoundSlot]->conveyorWgoDataUniqueId == linked)
        return slots[lastFoundSlot];
    for (int index = 0; index < slots.Count(); ++index) {
        if (slots[index]->conveyorWgoDataUniqueId != linked) continue;
        lastFoundSlot = index;
        return slots[index];
    }
    return {};
}

Ref<ConveyorChestSlotData> ConveyorChestComponent::FirstSlotOnSide(Direction side) {
    return SlotsData().Find([&](const auto& slot) { return slot->slotPosDirection == side; });
}

bool ConveyorChestComponent::HasChildsInDirection(Direction direction) const {
    const Ref<ConveyorChestSlotData> slot =
        slotsData.Find([&](const auto& candidate) { return candidate->slotPosDirection == direction; });
    return slot && !slot->IsFree() && !parentsUniqueIds.Contains(slot->conveyorWgoDataUniqueId);
}

bool ConveyorChestComponent::HasParentsInDirection(Direction direction) const {
    const Ref<ConveyorChestSlotData> slot =
        slotsData.Find([&](const auto& candidate) { return candidate->slotPosDirection == direction; });
    return slot && !slot->IsFree() && parentsUniqueIds.Contains(slot->conveyorWgoDataUniqueId);
}

// Links

bool ConveyorChestComponent::AcceptsChild(ConveyorElementType childType) const {
    return childType == Type::Cell || childType == Type::Splitter || childType == Type::UndergroundCell;
}

void ConveyorChestComponent::OnChildConnected(const Ref<ConveyorWgoData>& child, Direction direction) {
    if (const Ref<ConveyorChestSlotData> slot = FirstSlotOnSide(direction)) slot->SetConveyorWgoData(child);
    occupiedConnectorsDirections.Add(direction);
    OnConnectedEvent();
}

void ConveyorChestComponent::OnChildDisconnected(const Ref<ConveyorWgoData>& child, bool hadDirection,
                                                 Direction direction) {
    if (const Ref<ConveyorChestSlotData> slot = FindSlotOf(child->UniqueId())) slot->Clear();
    if (hadDirection) occupiedConnectorsDirections.Remove(direction);
    OnDisconnectedEvent();
}

void ConveyorChestComponent::OnAllChildsDisconnected() {
    for (const Ref<ConveyorChestSlotData>& slot : SlotsData()) slot->Clear();
}

void ConveyorChestComponent::AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) {
    ConveyorComponent::AddParentData(parent, direction);
    const Direction side = DirectionExtensions::OppositeDir(direction);
    if (const Ref<ConveyorChestSlotData> slot = FirstSlotOnSide(side)) slot->SetConveyorWgoData(parent);
    occupiedConnectorsDirections.Add(side);
    OnConnectedEvent();
}

void ConveyorChestComponent::RemoveParentData(const Ref<ConveyorWgoData>& parent) {
    Direction direction = Direction::Down;
    const bool hadDirection = TryGetParentConnectionDirection(parent->UniqueId(), direction);
    ConveyorComponent::RemoveParentData(parent);
    if (const Ref<ConveyorChestSlotData> slot = FindSlotOf(parent->UniqueId())) slot->Clear();
    if (hadDirection) occupiedConnectorsDirections.Remove(DirectionExtensions::OppositeDir(direction));
    OnDisconnectedEvent();
}

// Giving

bool ConveyorChestComponent::TryGetItemIdToGive(const Ref<ConveyorComponent>& receiver, std::string& itemId) {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<ConveyorWgoData> receiverOwner = receiver ? receiver->WgoData() : nullptr;
    if (!owner || !receiverOwner) return false;
    const Ref<ConveyorChestSlotData> slot = FindSlotOf(receiverOwner->UniqueId());
    if (!slot) return false;

    // The walk graph keeps the chest's inventory; the record would look up its definition to find it.
    const Ref<Inventory> inventory = OwnInventory();
    if (!inventory) return false;
    if (slot->slotItemId.empty()) {
        const List<Ref<Item>>& items = inventory->Data()->GetInventory();
        if (items.IsEmpty()) return false;
        itemId = items.First()->id;
        return true;
    }
    if (!inventory->Data()->HasItemByItemId(slot->slotItemId)) return false;
    itemId = slot->slotItemId;
    return true;
}

bool ConveyorChestComponent::CanGiveItem(const Ref<ConveyorComponent>& receiver) {
    std::string itemId;
    return TryGetItemIdToGive(receiver, itemId);
}

List<Ref<Item>> ConveyorChestComponent::GiveItem(const Ref<ConveyorComponent>& receiver) {
    std::string itemId;
    if (!TryGetItemIdToGive(receiver, itemId)) return {};
    return WgoData()->GetInventory()->RemoveItemById(itemId, 1);
}

// A chest hands its wares on one piece at a time, which the general rules would split off its stack and add anew.
void ConveyorChestComponent::HandItemOver(ConveyorComponent& receiver) {
    std::string itemId;
    const Ref<Inventory> from = OwnInventory();
    const Ref<Inventory> to = receiver.OwnInventory();
    const bool knowsItem = from && to && TryGetItemIdToGive(&receiver, itemId);
    if (!knowsItem || !TryMoveOnePiece(*from, *to, itemId)) HandItemOverByGiving(receiver);
}

// Taking

namespace {

// "chest:item", written into one buffer that every take reuses: a chest and an item id are longer together than a
// text keeps without its own memory. The trigger reads it only before it runs its listeners.
std::string_view ItemAddedTrigger(std::string_view chestId, std::string_view itemId) {
    static std::string trigger;
    trigger.assign(chestId).append(":").append(itemId);
    return trigger;
}

}  // namespace

void ConveyorChestComponent::PerformItemTransfer() {
    if (IsBlockedByTechnicalCraft()) return;
    if (GraphWithParents()) {
        TakeFromParentsInGraph();
        return;
    }
    TakeFromParentsInTable(0);
}

// The walk graph holds the live parents in table order, with their components and directions, and tells an empty
// belt piece without a look at it: most belts that end here bring nothing at a given step. A take raises events whose
// listeners may change the links, so the graph is asked again before each parent, and where it no longer holds them
// the table goes on from the same place.
void ConveyorChestComponent::TakeFromParentsInGraph() {
    for (int place = 0;; ++place) {
        const ConveyorWalkGraph* graph = GraphWithParents();
        if (!graph) {
            TakeFromParentsInTable(place);
            return;
        }
        const std::span<const ConveyorWalkGraph::Parent> parents = graph->ParentsOf(*this);
        if (place >= std::ssize(parents)) return;
        if (graph->GiverHasNothingToGive(*this, place)) continue;
        const ConveyorWalkGraph::Parent& parent = parents[place];
        // The components live at least until the frame ends.
        TakeFromParent(*parent.component, parent.direction);
    }
}

void ConveyorChestComponent::TakeFromParentsInTable(int firstPlace) {
    const List<Ref<ConveyorWgoData>> parents = ParentObjects();
    for (int place = firstPlace; place < parents.Count(); ++place) {
        ConveyorWgoData& parent = *parents[place];
        const Ref<ConveyorComponent> parentComponent = parent.GetConveyorComponent();
        if (!parentComponent) continue;
        Direction direction = Direction::Down;
        TryGetParentConnectionDirection(parent.UniqueId(), direction);
        TakeFromParent(*parentComponent, direction);
    }
}

void ConveyorChestComponent::TakeFromParent(ConveyorComponent& parentComponent, Direction direction) {
    const Type parentType = parentComponent.ElementType();
    if (parentType != Type::Cell && parentType != Type::Splitter) return;
    if (!parentComponent.CanGiveItem(this)) return;

    // The walk graph keeps the giver's inventory; its record would look up its definition to find it.
    const Ref<Inventory> parentInventory = parentComponent.OwnInventory();
    if (!parentInventory) return;
    const List<Ref<Item>>& parentItems = parentInventory->Data()->GetInventory();
    if (parentItems.IsEmpty()) return;
    const std::string itemId = parentItems.First()->id;
    const Ref<Inventory> ownInventory = OwnInventory();
    OnePieceMove move;
    if (ownInventory && move.TryPrepare(*parentInventory, *ownInventory, itemId)) {
        TakeOnePieceFromParent(move, parentComponent, direction, itemId);
    } else {
        TakeFromParentByRules(*parentInventory, parentComponent, direction, itemId);
    }
}

// What the general rules would do with a piece that goes onto a stack or into a free slot.
void ConveyorChestComponent::TakeOnePieceFromParent(OnePieceMove& move, ConveyorComponent& parentComponent,
                                                    Direction direction, std::string_view itemId) {
    move.TakeFromSource();
    parentComponent.SetOutItem(itemId, direction, false);
    move.PutIntoTarget();
    NoteTaken(itemId);
}

void ConveyorChestComponent::TakeFromParentByRules(Inventory& parentInventory, ConveyorComponent& parentComponent,
                                                   Direction direction, const std::string& itemId) {
    const Ref<ConveyorWgoData> owner = WgoData();
    if (!owner->GetInventory()->CanAddItemToInventory(itemId, 1)) return;

    const List<Ref<Item>> removed = parentInventory.RemoveItemById(itemId, 1);
    if (removed.IsEmpty()) return;
    const std::string movedId = removed.First()->id;
    parentComponent.SetOutItem(movedId, direction, false);
    owner->GetInventory()->AddItemsToInventory(removed);
    NoteTaken(movedId);
}

void ConveyorChestComponent::NoteTaken(std::string_view itemId) {
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::ConveyorChestItemAdded,
                                    ItemAddedTrigger(WgoData()->id, itemId));
    MarkItemTransferred();
}

}  // namespace hollowmere
