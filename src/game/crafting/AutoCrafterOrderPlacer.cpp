/*
 * Turns the state of a station's current craft into work orders in the station's zone, and
 * withdraws unclaimed orders that no longer fit. Queue changes, a leaving worker and removed
 * orders lead to EvaluateCurrentCraft, which compares the craft with the orders already placed and
 * changes only what differs. Status changes take a shorter way and handle finish and start orders
 * directly. Init has to run first, since the other methods find the station through the weak
 * reference it sets, and DeInit undoes its subscriptions. The query methods at the end share the
 * same ingredient counts but place nothing.
 */
#include "game/crafting/AutoCrafterOrderPlacer.h"

#include "engine/core/ScopeGuard.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/Orders.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// Only what the zone's workers still may take; a claimed order belongs to its worker.
void WithdrawUnclaimed(WorldZoneData& zone, const List<Ref<OrderBase>>& orders) {
    for (const Ref<OrderBase>& order : orders) {
        if (!order->IsClaimed()) zone.RemoveOrder(order->UniqueId());
    }
}

// Compares the dynamic type itself, so an order of a class derived from `orderType` does not
// match, as it would with a cast.
bool IsExactly(const OrderBase& order, const std::type_info& orderType) { return typeid(order) == orderType; }

List<Ref<OrderBase>> DeliveriesOf(const List<Ref<OrderBase>>& orders, std::string_view itemId) {
    return orders.FindAll([&](const Ref<OrderBase>& order) {
        return IsExactly(*order, typeid(DeliveryOrder)) && order->GetItem()->id == itemId;
    });
}

void RemovePendingDeliveries(WorldZoneData& zone, const List<Ref<OrderBase>>& orders, std::string_view itemId) {
    WithdrawUnclaimed(zone, DeliveriesOf(orders, itemId));
}

void RemovePendingDeliveriesNotRequired(WorldZoneData& zone, const List<Ref<OrderBase>>& orders,
                                        const OrderedMap<std::string, int>& required) {
    WithdrawUnclaimed(zone, orders.FindAll([&](const Ref<OrderBase>& order) {
        return IsExactly(*order, typeid(DeliveryOrder)) && !required.Contains(order->GetItem()->id);
    }));
}

bool HasOrderOfType(const List<Ref<OrderBase>>& orders, const std::type_info& orderType) {
    return orders.Any([&](const Ref<OrderBase>& order) { return IsExactly(*order, orderType); });
}

// A station without a craft inventory counts as holding nothing, so that its whole need shows as
// missing.
int HeldCount(const Ref<Inventory>& craftInventory, std::string_view itemId) {
    return craftInventory ? craftInventory->Data()->GetTotalCountInInventory(itemId) : 0;
}

}  // namespace

// Who may run the station

AutoCrafterOrderPlacer::ZombieOperatorType AutoCrafterOrderPlacer::GetOperatorType(const Ref<WgoData>& station) {
    // A missing station or definition reads as None, which the two checks below take as not
    // operated by zombies.
    const Ref<WGODef> definition = station ? station->Definition() : nullptr;
    return definition ? definition->zombieOperatorType : ZombieOperatorType::None;
}

bool AutoCrafterOrderPlacer::IsOperatedByZombie(const Ref<WgoData>& station) {
    return GetOperatorType(station) != ZombieOperatorType::None;
}

bool AutoCrafterOrderPlacer::CanBeOperatedBy(const Ref<WgoData>& station, ZombieType zombieType) {
    switch (GetOperatorType(station)) {
        case ZombieOperatorType::Caretaker: return zombieType == ZombieType::Caretaker;
        case ZombieOperatorType::Gardener: return zombieType == ZombieType::Gardener;
        case ZombieOperatorType::None: return false;
    }
    return false;
}

// Life with the station

void AutoCrafterOrderPlacer::Init(Ref<WgoData> station) {
    // Set before anything else, because both the zone subscription and the first evaluation at the
    // end read it.
    wgoData = station;
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    if (craft) {
        craft->OnCraftAddedToQueue.Add(this, &AutoCrafterOrderPlacer::OnCraftAddedToQueue);
        craft->OnCraftRemovedFromQueue.Add(this, &AutoCrafterOrderPlacer::OnCraftRemovedFromQueue);
        craft->OnStatusChanged.Add(this, &AutoCrafterOrderPlacer::OnCraftStatusChanged);
    }
    station->OnWorkerChanged.Add(this, &AutoCrafterOrderPlacer::OnWorkerChanged);
    EnsureSubscribedToZone();
    // Catches up with a craft that was already queued before the subscriptions existed, for which
    // no event would come.
    EvaluateCurrentCraft();
}

void AutoCrafterOrderPlacer::DeInit() {
    if (const Ref<WgoData> station = wgoData) {
        if (const Ref<CraftComponent> craft = station->GetCraftComponent()) {
            craft->OnCraftAddedToQueue.Remove(this, &AutoCrafterOrderPlacer::OnCraftAddedToQueue);
            craft->OnCraftRemovedFromQueue.Remove(this, &AutoCrafterOrderPlacer::OnCraftRemovedFromQueue);
            craft->OnStatusChanged.Remove(this, &AutoCrafterOrderPlacer::OnCraftStatusChanged);
        }
        station->OnWorkerChanged.Remove(this, &AutoCrafterOrderPlacer::OnWorkerChanged);
    }
    if (const Ref<WorldZoneData> zone = subscribedZone)
        zone->OnOrderRemoved.Remove(this, &AutoCrafterOrderPlacer::OnOrderRemoved);
    // Cleared after the handlers are removed, as both references are needed to reach the events.
    // From here on a late call finds no station and returns early.
    subscribedZone = nullptr;
    wgoData = nullptr;
}

// The station's zone can differ from one evaluation to the next, so this runs again at the start
// of each. An unchanged zone returns at once, which keeps the handler from being added twice; a
// changed one, including to or from none, moves the handler over.
void AutoCrafterOrderPlacer::EnsureSubscribedToZone() {
    const Ref<WgoData> station = wgoData;
    const Ref<WorldZoneData> zone = station ? station->GetWorldZoneData() : nullptr;
    const Ref<WorldZoneData> previous = subscribedZone;
    if (zone == previous) return;
    if (previous) previous->OnOrderRemoved.Remove(this, &AutoCrafterOrderPlacer::OnOrderRemoved);
    subscribedZone = zone;
    if (zone) zone->OnOrderRemoved.Add(this, &AutoCrafterOrderPlacer::OnOrderRemoved);
}

// What the station tells

void AutoCrafterOrderPlacer::OnCraftAddedToQueue(Ref<CraftElementBase>) { EvaluateCurrentCraft(); }

void AutoCrafterOrderPlacer::OnCraftRemovedFromQueue(Ref<CraftElementBase>) { EvaluateCurrentCraft(); }

void AutoCrafterOrderPlacer::OnWorkerChanged() {
    const Ref<WgoData> station = wgoData;
    // Only a worker leaving matters here. While one is at the station the evaluation would return
    // without touching any order.
    if (station && !station->Worker()) EvaluateCurrentCraft();
}

void AutoCrafterOrderPlacer::OnOrderRemoved(Ref<OrderBase> order) {
    const Ref<WgoData> station = wgoData;
    // The zone reports removed orders for its other stations too; only those aimed at this one can
    // change what it needs.
    if (station && order && order->TargetWgoUniqueId() == station->UniqueId()) EvaluateCurrentCraft();
}

// A finish order is good only while the craft is ready to finish, so any other status withdraws
// it. A start order is dropped only once the craft has really started; for other statuses the
// evaluation decides whether it still fits.
void AutoCrafterOrderPlacer::OnCraftStatusChanged(CraftComponentStatus newStatus) {
    if (newStatus == CraftComponentStatus::ReadyToFinishAutoCraft) {
        PlaceFinishCraftOrderIfNeeded();
    } else {
        RemoveStaleOrders(typeid(FinishCraftOrder));
        if (newStatus == CraftComponentStatus::Started) RemoveStaleOrders(typeid(StartCraftOrder));
    }
    RedrawWidgets();
}

// The evaluation

void AutoCrafterOrderPlacer::EvaluateCurrentCraft() {
    // A call made while an evaluation is running is dropped, not queued. The running one goes on
    // with its own plan, and without this check each order it removes could start another
    // evaluation inside it.
    if (isEvaluating) return;
    isEvaluating = true;
    // Clears the flag on each way out, an exception included; were it left set, all later
    // evaluations would be skipped.
    const ScopeGuard clearGuard([this] { isEvaluating = false; });
    EvaluateCurrentCraftInternal();
}

void AutoCrafterOrderPlacer::EvaluateCurrentCraftInternal() {
    const Ref<WgoData> station = wgoData;
    if (!station) return;
    EnsureSubscribedToZone();
    // With a worker at the station the orders stay as they are, and OnWorkerChanged evaluates
    // again when he leaves.
    if (!station->GetWorldZoneData() || station->Worker()) return;

    const Ref<CraftComponent> craft = station->GetCraftComponent();
    const Ref<CraftElementBase> element = craft ? craft->CurrentCraftElement() : nullptr;
    const Ref<Inventory> craftInventory = station->CraftableObjectCraftInventory();
    const bool isReadyToFinish = craft && craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft;
    const bool isAutoCraft = element && element->Def() && element->Def()->isAuto;
    // True for an automatic craft that has not begun or is ready to finish, given an inventory to
    // deliver into. A craft under way fits neither case and falls through to the withdrawal at the
    // end.
    const bool appliesFully = element && (isReadyToFinish || !element->IsStarted()) && craftInventory &&
                              craftInventory->Data() && isAutoCraft;

    if (appliesFully && isReadyToFinish) {
        // Nothing more has to be brought or started once the craft is ready, so those orders go
        // before the finish order is placed.
        RemoveStaleOrders(typeid(DeliveryOrder));
        RemoveStaleOrders(typeid(StartCraftOrder));
        PlaceFinishCraftOrderIfNeeded();
        RedrawWidgets();
        return;
    }
    if (appliesFully && !element->IsStarted() && craft->IsCraftAllowedByAttachedExtensions(element)) {
        bool isAnythingMissing = false;
        // Deliveries come first, because they work out `isAnythingMissing`, on which the start
        // order depends.
        PlaceDeliveryOrders(element, isAnythingMissing);
        PlaceOrWithdrawStartOrder(element, isAnythingMissing);
        RedrawWidgets();
        return;
    }
    // Reached with no current craft, a craft that is not automatic, one under way, or one that the
    // attached extensions do not allow. Finish orders are left to OnCraftStatusChanged.
    RemoveStaleOrders(typeid(DeliveryOrder));
    RemoveStaleOrders(typeid(StartCraftOrder));
    RedrawWidgets();
}

// Deliveries that a worker has claimed count as on their way; the unclaimed ones are replaced by one order for
// exactly what is missing, unless that order is already there.
void AutoCrafterOrderPlacer::PlaceDeliveryOrders(const Ref<CraftElementBase>& element, bool& isAnythingMissing) {
    const Ref<WgoData> station = wgoData;
    const Ref<WorldZoneData> zone = station->GetWorldZoneData();
    const OrderedMap<std::string, int> required = GetRequiredCounts(element);

    // Withdraws deliveries for items that the craft does not ask for, such as those left from the
    // craft before. The orders are then looked up afresh, so that the loop works on a list without
    // the withdrawn ones.
    RemovePendingDeliveriesNotRequired(*zone, zone->FindOrdersByTarget(station->UniqueId()), required);
    const List<Ref<OrderBase>> targetOrders = zone->FindOrdersByTarget(station->UniqueId());

    const Ref<Inventory> craftInventory = station->CraftableObjectCraftInventory();
    isAnythingMissing = false;
    for (int i = 0; i < required.Count(); ++i) {
        const std::string& itemId = required.KeyAt(i);
        const List<Ref<OrderBase>> deliveries = DeliveriesOf(targetOrders, itemId);
        const List<Ref<OrderBase>> unclaimed =
            deliveries.FindAll([](const auto& order) { return !order->IsClaimed(); });
        const int onTheWay = deliveries.Sum(
            [](const Ref<OrderBase>& order) { return order->IsClaimed() ? order->GetItem()->Count() : 0; });
        // With 5 required, 1 held and a claimed delivery of 2, 2 are missing. Unclaimed deliveries
        // do not lower the number, since they are what gets replaced.
        const int missing = required.ValueAt(i) - HeldCount(craftInventory, itemId) - onTheWay;

        if (missing < 1) {
            RemovePendingDeliveries(*zone, targetOrders, itemId);
            // What is claimed has not arrived yet, so the start order still has to wait. With 5
            // required, 3 held and 2 claimed, nothing new is ordered, but the item still counts as
            // missing.
            if (onTheWay > 0) isAnythingMissing = true;
            continue;
        }
        isAnythingMissing = true;
        // A single unclaimed order for exactly the missing count stays in place, so that repeated
        // evaluations do not remove and place it again. If 2 are missing, one order of 4 or two
        // orders of 1 are replaced by one of 2.
        const bool isAlreadyOrdered = unclaimed.Count() == 1 && unclaimed[0]->GetItem()->Count() == missing;
        if (isAlreadyOrdered) continue;
        RemovePendingDeliveries(*zone, targetOrders, itemId);
        zone->PlaceNewOrder(New<DeliveryOrder>(station->UniqueId(), New<Item>(itemId, missing)));
    }
}

void AutoCrafterOrderPlacer::PlaceOrWithdrawStartOrder(const Ref<CraftElementBase>& element, bool isAnythingMissing) {
    // Having the counted ingredients is not enough: the element itself is asked too, as the counts
    // leave out fuel and groups. If either test fails, an earlier unclaimed start order is
    // withdrawn.
    if (isAnythingMissing || !CanStartCraftNow(element)) {
        RemoveStaleOrders(typeid(StartCraftOrder));
        return;
    }
    const Ref<WgoData> station = wgoData;
    const Ref<WorldZoneData> zone = station->GetWorldZoneData();
    // Any start order for this station will do, claimed or not, so that there is no second one
    // beside it.
    if (HasOrderOfType(zone->FindOrdersByTarget(station->UniqueId()), typeid(StartCraftOrder))) return;
    zone->PlaceNewOrder(New<StartCraftOrder>(station->UniqueId()));
}

// Called from the evaluation and straight from a status change, so it checks station, worker and
// zone for itself. An existing finish order, claimed or not, keeps a second from being placed.
void AutoCrafterOrderPlacer::PlaceFinishCraftOrderIfNeeded() {
    const Ref<WgoData> station = wgoData;
    if (!station || station->Worker()) return;
    const Ref<WorldZoneData> zone = station->GetWorldZoneData();
    if (!zone || HasOrderOfType(zone->FindOrdersByTarget(station->UniqueId()), typeid(FinishCraftOrder))) return;
    zone->PlaceNewOrder(New<FinishCraftOrder>(station->UniqueId()));
    RedrawWidgets();
}

// Stale here means of the given type and unclaimed; whether the type is out of date is for the
// caller to decide.
void AutoCrafterOrderPlacer::RemoveStaleOrders(const std::type_info& orderType) {
    const Ref<WgoData> station = wgoData;
    const Ref<WorldZoneData> zone = station ? station->GetWorldZoneData() : nullptr;
    if (!zone) return;
    WithdrawUnclaimed(*zone, zone->FindOrdersByTarget(station->UniqueId(), &orderType));
}

void AutoCrafterOrderPlacer::RedrawWidgets() {
    const Ref<WgoData> station = wgoData;
    // The station's data can exist without a view, and then there is nothing to draw.
    const Ref<Wgo> view = station ? GameScene::GetWgoViewGlobal(station->UniqueId()) : nullptr;
    if (view) view->DrawWidgets();
}

// Expects a station with a craft component, which the evaluation has made sure of before it gets
// here.
bool AutoCrafterOrderPlacer::CanStartCraftNow(const Ref<CraftElementBase>& element) const {
    const Ref<WgoData> station = wgoData;
    if (!station->GetCraftComponent()->IsCraftAllowedByAttachedExtensions(element)) return false;
    return element->CanStartCraft(station, station->GetCraftableMultiInventory()) == CraftStatus::OK;
}

// What the current craft needs

OrderedMap<std::string, int> AutoCrafterOrderPlacer::GetRequiredCounts(const Ref<CraftElementBase>& element) const {
    OrderedMap<std::string, int> required;
    const Ref<WgoData> station = wgoData;
    for (const Ref<NeedItemData>& need : element->Requirements()) {
        // A group does not name one item that a delivery could bring, so it cannot be ordered by
        // id.
        if (!need || need->IsGroup() || need->Id().empty()) continue;
        const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(need->Id());
        if (!definition || definition->isFuel) continue;
        // Needs that name the same item are added up, so that needs of 2 and 3 become one entry of
        // 5. This lets the callers compare each id with the held count once.
        required.GetOrAdd(need->Id()) += need->GetCount(station);
    }
    return required;
}

bool AutoCrafterOrderPlacer::IsWaitingToStart(const Ref<CraftElementBase>& element) const {
    return element && !element->IsStarted() && element->Def() && element->Def()->isAuto;
}

// Answers 0 wherever no delivery would be wanted: no station or item id, no automatic craft
// waiting, a craft that the extensions do not allow, or an item that is not among its ingredients.
// More held than required also gives 0, so 3 required and 5 held does not become -2.
int AutoCrafterOrderPlacer::GetMissingCount(std::string_view itemId) const {
    const Ref<WgoData> station = wgoData;
    if (!station || itemId.empty()) return 0;
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    const Ref<CraftElementBase> element = craft ? craft->CurrentCraftElement() : nullptr;
    if (!IsWaitingToStart(element) || !craft->IsCraftAllowedByAttachedExtensions(element)) return 0;
    int required = 0;
    if (!GetRequiredCounts(element).TryGet(itemId, required)) return 0;
    return Math::Max(0, required - HeldCount(station->CraftableObjectCraftInventory(), itemId));
}

bool AutoCrafterOrderPlacer::HasMissingIngredients() const {
    const Ref<WgoData> station = wgoData;
    const Ref<CraftComponent> craft = station ? station->GetCraftComponent() : nullptr;
    const Ref<CraftElementBase> element = craft ? craft->CurrentCraftElement() : nullptr;
    // Passing this check also proves that the station exists, since without one there would be no
    // element; the lines below rely on it.
    if (!IsWaitingToStart(element)) return false;
    const Ref<Inventory> craftInventory = station->CraftableObjectCraftInventory();
    const OrderedMap<std::string, int> required = GetRequiredCounts(element);
    for (int i = 0; i < required.Count(); ++i) {
        // Looks only at what lies in the station, so an ingredient on its way with a worker still
        // counts as missing.
        if (HeldCount(craftInventory, required.KeyAt(i)) < required.ValueAt(i)) return true;
    }
    return false;
}

}  // namespace hollowmere
