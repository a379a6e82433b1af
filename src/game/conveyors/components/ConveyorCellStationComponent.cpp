/*
 * Ends a belt line by taking items with the cell's own transfer and turning what it holds into a
 * pickup order in its world zone. Each walk step takes first and then brings the orders in line
 * with the result. Orders are found by the owner's unique id, so without an owner or a zone
 * nothing happens to them.
 */
#include "game/conveyors/components/ConveyorCellStationComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

REFLECT(ConveyorCellStationComponent, ConveyorCellComponent) {}

using Type = ConveyorElementType;

bool ConveyorCellStationComponent::Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType,
                                           Direction direction) {
    return ConveyorComponent::Connect(child, connectionType, direction);
}

void ConveyorCellStationComponent::AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) {
    // Goes past the cell's version, which adds only a look update that is empty for a station.
    ConveyorComponent::AddParentData(parent, direction);
}

void ConveyorCellStationComponent::RemoveParentData(const Ref<ConveyorWgoData>& parent) {
    ConveyorComponent::RemoveParentData(parent);
}

bool ConveyorCellStationComponent::AcceptsGiver(ConveyorElementType giverType) const {
    // Narrower than the plain cell's list: ChestOut is not accepted here.
    return giverType == Type::Cell || giverType == Type::UndergroundCell || giverType == Type::Pallet ||
           giverType == Type::Chest || giverType == Type::Splitter;
}

bool ConveyorCellStationComponent::IsStorageGiver(ConveyorElementType giverType) const {
    return giverType == Type::Chest || giverType == Type::Workbench;
}

void ConveyorCellStationComponent::TakeOnWalk() {
    // Taking comes first so that an item arriving in this step can get its order in the same step.
    PerformItemTransfer();
    UpdateConveyorPickupOrder();
}

// Pickup orders

void ConveyorCellStationComponent::UpdateConveyorPickupOrder() {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<WorldZoneData> zone = owner ? owner->GetWorldZoneData() : nullptr;
    if (!zone) return;

    bool kept = false;
    for (const Ref<OrderBase>& order : zone->FindOrdersByTarget(owner->UniqueId(), &typeid(ConveyorPickupOrder))) {
        const Ref<ConveyorPickupOrder> pickup = As<ConveyorPickupOrder>(order);
        // The first order that isn't stale stays and the rest go: of stale, valid, valid, only the
        // second is left.
        if (!kept && !pickup->IsStale()) {
            kept = true;
            continue;
        }
        zone->RemoveOrder(order->UniqueId());
    }
    // A technical craft stops a new order from being placed, but an order kept above stays.
    if (kept || !HoldsItem() || IsBlockedByTechnicalCraft()) return;

    const Ref<Item> first = owner->GetInventory()->Data()->GetInventory().First();
    // The order gets an item object of its own with the id and count of this moment.
    zone->PlaceNewOrder(New<ConveyorPickupOrder>(owner->UniqueId(), New<Item>(first->id, first->Count())));
}

void ConveyorCellStationComponent::RemoveConveyorPickupOrders() {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<WorldZoneData> zone = owner ? owner->GetWorldZoneData() : nullptr;
    if (!zone) return;
    // Valid orders go too, unlike in the update.
    for (const Ref<OrderBase>& order : zone->FindOrdersByTarget(owner->UniqueId(), &typeid(ConveyorPickupOrder)))
        zone->RemoveOrder(order->UniqueId());
}

}  // namespace hollowmere
