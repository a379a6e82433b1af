/*
 * Keeps a zone's list of work orders and picks from it the order a worker should take next. Orders
 * enter through PlaceNewOrder and leave through Withdraw, and both raise an event. The GetOrderFor
 * methods filter by kind of worker but share FindMostUrgentOrder, which passes over orders that
 * are taken or whose station is lifted. Picking an order does not mark it as taken: that shows in
 * its executor id, which this code only reads. Whether a delivery or a planting can be done is
 * judged by counting the zone's storages at the moment of asking.
 */
#include "engine/core/TypeAnswers.h"
#include "game/building/BuildMoveHelper.h"
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/Orders.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFilter.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

constexpr const char* GARDENING_TALENT = "talent_green";

bool IsTaken(const Ref<OrderBase>& order) { return !order->ExecutorUniqueId().IsEmpty(); }

bool IsGardenOrder(const Ref<OrderBase>& order) { return Is<PlantOrder>(order) || Is<GatherOrder>(order); }

// Wider than IsGardenOrder: gardeners also haul and run crafts, but RemoveGardenOrdersByTarget has
// to leave those orders alone.
bool IsGardenerWork(const Ref<OrderBase>& order) {
    return IsGardenOrder(order) || Is<DeliveryOrder>(order) || Is<PickupOrder>(order) || Is<StartCraftOrder>(order) ||
           Is<FinishCraftOrder>(order);
}

// A null type accepts any order. The match is exact, so an order of a derived class does not pass
// for its base.
bool IsOfKind(const OrderBase& order, const std::type_info* orderType) {
    return !orderType || typeid(order) == *orderType;
}

Ref<WgoData> TargetOf(const Ref<OrderBase>& order) {
    return MainGame::GetWorldData()->GetWgoData(order->TargetWgoUniqueId());
}

// No caretaker, empty hands or a different item all count as zero carried.
int CountCarried(const Ref<ZombieWgoData>& caretaker, const std::string& itemId) {
    const Ref<Item> carried = caretaker ? caretaker->CaretakerPortableItem() : nullptr;
    return carried && carried->id == itemId ? carried->Count() : 0;
}

bool HasFreeSlot(const Ref<WgoData>& storage) {
    const Ref<Item> container = storage->GetInventory()->Data();
    return container->InventoryFillSize() < container->InventorySize();
}

// The hand may be null or hold an empty item, so both are ruled out before the definition is read.
bool IsIdleGardenerWithShovel(const Ref<ZombieWgoData>& zombie) {
    if (zombie->GetZombieType() != ZombieType::Gardener) return false;
    if (zombie->GardenerState() != ZombieGardenerState::OnStation) return false;
    const Ref<Item> tool = zombie->Hand();
    return tool && !tool->IsEmpty() && tool->Definition()->type == ItemType::Shovel;
}

// Zones are compared by id. An object outside any zone shares a zone with nobody, not even with
// another such object.
bool AreInOneZone(const Ref<WgoData>& a, const Ref<WgoData>& b) {
    const Ref<WorldZoneData> zoneOfA = a->GetWorldZoneData();
    const Ref<WorldZoneData> zoneOfB = b->GetWorldZoneData();
    return zoneOfA && zoneOfB && zoneOfA->id == zoneOfB->id;
}

}  // namespace

// The order is listed before the event goes out, so a listener that searches the zone already
// finds it.
void WorldZoneData::PlaceNewOrder(Ref<OrderBase> order) {
    orders.Add(order);
    OnOrderAdded(order);
}

Ref<OrderBase> WorldZoneData::FindOrder(const SGuid& uniqueOrderId) const {
    return orders.Find([&](const auto& order) { return order->UniqueId() == uniqueOrderId; });
}

// Returns a list of its own, which is what lets the removal methods withdraw orders while walking
// the result.
List<Ref<OrderBase>> WorldZoneData::FindOrdersByTarget(const SGuid& targetUniqueId,
                                                       const std::type_info* orderType) const {
    return orders.FindAll(
        [&](const auto& order) { return order->TargetWgoUniqueId() == targetUniqueId && IsOfKind(*order, orderType); });
}

Ref<OrderBase> WorldZoneData::FindAssignedGardenOrder(const SGuid& targetUniqueId) const {
    return FindOrdersByTarget(targetUniqueId).FindAll(IsGardenOrder).Find(IsTaken);
}

bool WorldZoneData::HasAssignedGardenOrder(const SGuid& targetUniqueId) const {
    return FindAssignedGardenOrder(targetUniqueId) != nullptr;
}

// Raises the event only if the order was still listed, so withdrawing it twice announces it once.
// An id that matches no order ends here as null and changes nothing.
void WorldZoneData::Withdraw(Ref<OrderBase> order) {
    if (orders.Remove(order)) OnOrderRemoved(order);
}

void WorldZoneData::RemoveOrder(SGuid orderUniqueId) { Withdraw(FindOrder(orderUniqueId)); }

void WorldZoneData::ClearOrders(List<SGuid> orderUniqueIds) {
    for (const SGuid& orderUniqueId : orderUniqueIds) RemoveOrder(orderUniqueId);
}

// Orders that already have an executor stay listed.
void WorldZoneData::RemoveOrdersByTarget(SGuid targetUniqueId) {
    for (const Ref<OrderBase>& order : FindOrdersByTarget(targetUniqueId)) {
        if (!IsTaken(order)) Withdraw(order);
    }
}

// Withdraws planting and gathering orders for the target, including those taken by other workers;
// only the current worker's own stay.
void WorldZoneData::RemoveGardenOrdersByTarget(SGuid targetUniqueId, SGuid currentWorkerId) {
    for (const Ref<OrderBase>& order : FindOrdersByTarget(targetUniqueId)) {
        // An empty currentWorkerId would equal the empty executor of a free order, so without the
        // IsTaken test free orders would be kept.
        const bool isCurrentWorkers = IsTaken(order) && order->ExecutorUniqueId() == currentWorkerId;
        if (IsGardenOrder(order) && !isCurrentWorkers) Withdraw(order);
    }
}

bool WorldZoneData::IsOrderSuspended(const Ref<OrderBase>& order) const {
    // Finding the station is the dear part, and while nothing is lifted no order waits for one.
    if (!BuildMoveHelper::IsAnythingLifted()) return false;
    const Ref<WgoData> related = order ? order->GetRelatedWgoData() : nullptr;
    return related && BuildMoveHelper::IsLifted(related->UniqueId());
}

// Among equals the oldest wins, so once one suits, only the orders of a higher priority are looked at.
template <class Predicate>
Ref<OrderBase> WorldZoneData::FindMostUrgentOrder(Predicate suits) const {
    Ref<OrderBase> best;
    for (const Ref<OrderBase>& order : orders) {
        // With priorities 1, 3, 3, 2 the second order replaces the first, and the last two are
        // skipped before the costlier checks run.
        if (best && order->GetPriority() <= best->GetPriority()) continue;
        if (IsFree(order) && suits(order)) best = order;
    }
    return best;
}

bool WorldZoneData::IsFree(const Ref<OrderBase>& order) const { return !IsTaken(order) && !IsOrderSuspended(order); }

// Conveyor pickups are left to GetOrderForConveyorTransporter. A null caretaker asks whether there
// is work at all, so the personal check is dropped.
Ref<OrderBase> WorldZoneData::GetOrderForCaretaker(const Ref<ZombieWgoData>& caretaker) const {
    return FindMostUrgentOrder([&](const Ref<OrderBase>& order) {
        if (Is<ConveyorPickupOrder>(order)) return false;
        if (const Ref<DeliveryOrder> delivery = As<DeliveryOrder>(order)) {
            // What is already in hand lowers the demand on the storages: a delivery of 5 with 2
            // carried needs only 3 more in stock.
            const int carried = CountCarried(caretaker, delivery->GetItem()->id);
            if (!CanDeliveryOrderBeTakenOnExecution(delivery, carried)) return false;
        }
        return !caretaker || order->CanBeTakenBy(caretaker);
    });
}

// A null orderType or an absent target sets no limit. Besides choosing, the call withdraws free
// orders it was asked about whose target no longer exists.
Ref<OrderBase> WorldZoneData::GetOrderForGardener(Ref<ZombieWgoData> orderTaker, const std::type_info* orderType,
                                                  std::optional<SGuid> target) {
    if (orders.IsEmpty()) return {};

    // Depends on the gardener and not on the order, so the zombies are searched once rather than
    // for each order.
    const bool isBestPlaced = !HasOtherFreeGardenerWithHigherMastery(orderTaker);
    const auto isAsked = [&](const Ref<OrderBase>& order) {
        if (!IsGardenerWork(order) || !IsOfKind(*order, orderType)) return false;
        return !target || order->TargetWgoUniqueId() == *target;
    };
    // Those whose bed is gone are withdrawn.
    List<SGuid> ordersWithoutTarget;
    // Only ids are gathered here, because withdrawing at once would change the list being walked.
    for (const Ref<OrderBase>& order : orders) {
        if (IsFree(order) && isAsked(order) && !TargetOf(order)) ordersWithoutTarget.Add(order->UniqueId());
    }
    Ref<OrderBase> best = FindMostUrgentOrder([&](const Ref<OrderBase>& order) {
        if (!isAsked(order) || !TargetOf(order)) return false;
        return order->CanBeTakenBy(orderTaker) && CanGardenerCarryOut(orderTaker, order, isBestPlaced);
    });
    // The chosen order has a target, so it cannot be among those withdrawn.
    ClearOrders(std::move(ordersWithoutTarget));
    return best;
}

bool WorldZoneData::CanGardenerCarryOut(const Ref<ZombieWgoData>& gardener, const Ref<OrderBase>& order,
                                        bool mayGather) const {
    // Gathering is kept for the most skilled: a gardener is turned down while a better one stands
    // idle in the same zone.
    if (Is<GatherOrder>(order)) return !gardener->GardenerRefusesGatherOrders() && mayGather;
    if (Is<PickupOrder>(order)) return gardener->GardenerCanCarry(order->GetItem());
    if (const Ref<DeliveryOrder> delivery = As<DeliveryOrder>(order)) {
        return CanDeliveryOrderBeTakenOnExecution(delivery) && gardener->GardenerCanCarry(order->GetItem());
    }
    if (const Ref<PlantOrder> planting = As<PlantOrder>(order)) {
        std::string seedId;
        if (!CanPlantOrderBeTakenOnExecution(planting, seedId)) return false;
        // An empty seed id after a positive answer means the bed's craft is already started and no
        // seed has to be fetched. Otherwise the load is tested with the seed actually found, which
        // for a star group is a variant and not the order's own item.
        return seedId.empty() || gardener->GardenerCanCarry(New<Item>(seedId, order->GetItem()->Count()));
    }
    return true;
}

// Hands out nothing unless some storage in the conveyor storage zone has a free slot to receive
// the goods.
Ref<OrderBase> WorldZoneData::GetOrderForConveyorTransporter() const {
    if (orders.IsEmpty()) return {};
    const Ref<WorldZoneData> store =
        MainGame::GetWorldData()->GetWorldZoneDataById(MireConsts::CONVEYOR_STORAGE_WORLD_ZONE_ID);
    if (!store || !store->MultiInventoryWgoDatas().Any(HasFreeSlot)) return {};

    // Asked by each porter of the belts several times a second, over all the zone's orders.
    return FindMostUrgentOrder([](const Ref<OrderBase>& order) {
        const ConveyorPickupOrder* pickup = CachedCast<ConveyorPickupOrder>(*order);
        return pickup && !pickup->IsStale();
    });
}

// Adds up the stock of all storages that accept the item. A need of zero or less is met even
// without storages, as when the worker already carries the full amount.
bool WorldZoneData::StoragesHold(const Ref<Item>& item, int needed) const {
    int found = 0;
    for (const Ref<WgoData>& storage : multiInventoryWgoDatas) {
        // For a need of 5 and storages holding 3, 4 and 9, the sum reaches 7 after two and the
        // third is not searched.
        if (found >= needed) break;
        if (StorageMayHold(storage, item)) found += storage->GetInventory()->Data()->GetTotalCountInInventory(item->id);
    }
    return found >= needed;
}

bool WorldZoneData::CanDeliveryOrderBeTakenOnExecution(const Ref<DeliveryOrder>& order, int currentCount) const {
    return StoragesHold(order->GetItem(), order->GetItem()->Count() - currentCount);
}

// The seed id is written on failure too, as empty, so the caller is not left with an old one.
bool WorldZoneData::HasEnoughSeedsToPlant(const Ref<Item>& item, std::string& seedItemId, int currentCount) const {
    const bool isEnough = StoragesHold(item, item->Count() - currentCount);
    seedItemId = isEnough ? item->id : std::string();
    return isEnough;
}

// False when the bed is gone. On success enoughItemId names the seed to fetch, or stays empty if
// the craft has started.
bool WorldZoneData::CanPlantOrderBeTakenOnExecution(const Ref<PlantOrder>& order, std::string& enoughItemId,
                                                    int currentCount) const {
    enoughItemId.clear();
    const Ref<WgoData> bed = TargetOf(order);
    if (!bed) return false;
    if (bed->GetCraftComponent()->IsStarted()) return true;

    const Ref<Item> seeds = order->GetItem();
    if (!order->isStarGroupItem) return HasEnoughSeedsToPlant(seeds, enoughItemId, currentCount);
    // One variant must cover the whole count: 3 of one and 3 of another do not serve an order for
    // 5. The search has to end at the first that does, since a later failure would empty
    // enoughItemId again.
    return GameBalance::Me()->starGroupItemsCache[seeds->id].Any([&](const Ref<ItemDef>& variant) {
        return HasEnoughSeedsToPlant(New<Item>(variant->id, seeds->Count()), enoughItemId, currentCount);
    });
}

bool WorldZoneData::HasOtherFreeGardenerWithHigherMastery(const Ref<ZombieWgoData>& currentGardener) const {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    return zombies->zombieOnSceneWgoIds.Any([&](SGuid zombieId) {
        const Ref<ZombieWgoData> other = zombies->GetZombie(zombieId);
        if (!other || other == currentGardener) return false;
        // Strictly higher, so two gardeners of equal mastery do not block each other from
        // gathering.
        return AreInOneZone(other, currentGardener) && IsIdleGardenerWithShovel(other) &&
               other->GetMasteryLevelForTalentBranch(GARDENING_TALENT) >
                   currentGardener->GetMasteryLevelForTalentBranch(GARDENING_TALENT);
    });
}

// An item on both lists is refused.
bool WorldZoneData::StorageMayHold(const Ref<WgoData>& storage, const Ref<Item>& item) {
    const Ref<WGODef> definition = storage->Definition();
    return definition->inventoryWhiteList->Contains(item->Definition()) &&
           !definition->inventoryBlackList->Contains(item->Definition());
}

}  // namespace hollowmere
