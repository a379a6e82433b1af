/*
 * Drives a gardener zombie from the moment it reaches a storage, plot or workbench until its order
 * ends. Steps read the executing order, act on its target and finish by walking on, changing
 * gardenerState, asking for a new order or heading to the station. Plot work runs through an
 * activity held in currentActivity and registered with the craft system; its OnActiveStateChanged
 * callback leads back to the handlers here, which pick the animation or stop the work. Stopping
 * executes the claimed order when gardenerState shows the work came to its end, so the state has
 * to be right before an activity stops.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/crafting/Orders.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieGardenerOrderExecutor.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// What a gardener does at the storages, at a plot and at a workbench.

namespace {

using State = ZombieGardenerState;

constexpr std::string_view SEED_GROUP = "seed";
constexpr int TOOL_ANIMATION_OFFSET = 19;  // a tool's animation state is its item type plus this

// False for an order that is not a PlantOrder, so star group matching applies to planting alone.
bool IsStarred(const Ref<OrderBase>& order) {
    const Ref<PlantOrder> plant = As<PlantOrder>(order);
    return plant && plant->isStarGroupItem;
}

// A seed of the cargo that the order asks for: the same id, or any member of the order's star group.
Ref<Item> FittingSeed(const Ref<Inventory>& cargo, const Ref<OrderBase>& order) {
    const std::string& wanted = order->GetItem()->id;
    const Ref<GameBalance> balance = GameBalance::Me();
    // The first match in cargo order wins: a star group member that comes earlier is returned even
    // if a seed with the exact id follows it.
    for (const Ref<Item>& seed : cargo->GetItemsByGroupId(SEED_GROUP)) {
        if (!seed || seed->IsEmpty()) continue;
        if (seed->id == wanted) return seed;
        // Contains guards the indexed lookup below, so an id without a star group entry is passed
        // over and not looked up.
        if (!IsStarred(order) || !balance || !balance->starGroupItemsCache.Contains(wanted)) continue;
        if (balance->starGroupItemsCache[wanted].Contains(seed->Definition())) return seed;
    }
    return nullptr;
}

// A plot without a craft component counts as not started.
bool IsPlotCraftStarted(const Ref<WgoData>& plot) {
    const Ref<CraftComponent> craft = plot->GetCraftComponent();
    return craft && craft->IsStarted();
}

}  // namespace

// Taking from the storages

// Takes up to `needed` of the item from the zone's storages in their order; answers what is still missing.
int ZombieWgoData::GardenerTakeFromStorages(const std::string& itemId, int needed) {
    // Without a zone nothing is taken and the full amount is reported missing. The result is 0
    // once the request is met; on a shortfall, what was already taken stays in the cargo. With 5
    // needed and storages holding 3 and 4, the first gives 3, the second min(4, 2) = 2, and the
    // answer is 0.
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    if (!zone) return needed;
    const Ref<Item> probe = New<Item>(itemId);
    // Walks a snapshot, so the loop does not depend on the zone's own list staying unchanged while
    // items move.
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas().Snapshot()) {
        if (needed < 1) break;
        const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
        if (!inventory || !WorldZoneData::StorageMayHold(storage, probe)) continue;
        const int held = inventory->Data()->GetTotalCountInInventory(itemId);
        if (held < 1) continue;
        const int wanted = std::min(held, needed);
        const int room = GardenerCargo()->Data()->CanAddItemCountToInventory(New<Item>(itemId, wanted), wanted, true);
        // A full cargo ends the whole search, since later storages could not hand anything over
        // either. With room for less than wanted, the smaller number is removed, so the storage is
        // not drained of items that have nowhere to go.
        if (room < 1) break;
        const List<Ref<Item>> removed = inventory->RemoveItemById(itemId, std::min(wanted, room));
        int taken = 0;
        // Counted before the add, because the cargo receives these same Item objects and their
        // counts may not survive it; the emptiness test in the fallback allows for that.
        for (const Ref<Item>& item : removed) taken += item->Count();
        if (!GardenerCargo()->AddItemsToInventory(removed)) {
            // When the cargo refuses the batch, whatever still has content goes back to the
            // storage it came from. The search ends and needed is not reduced for this storage.
            for (const Ref<Item>& item : removed) {
                if (!item->IsEmpty()) inventory->AddItemToInventory(item);
            }
            break;
        }
        needed -= taken;
    }
    return needed;
}

// The flag given to GardenerGiveUpAndGoToStation tells whether the order is dropped for good: true
// when the plot is gone, false when seeds are short or the order cannot be taken now, so it can be
// tried again.
void ZombieWgoData::GardenerTryTakeSeedsFromMultiInventory() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerGiveUpAndGoToStation(false);
    const Ref<WgoData> plot = order->TargetWgoData();
    if (!plot) return GardenerGiveUpAndGoToStation(true);
    // A craft already running on the plot needs no seed, so the storages are skipped;
    // GardenerTryStartPlanting makes the same test on arrival and joins that craft.
    if (IsPlotCraftStarted(plot)) return GardenerWalkTo(State::GoToGardenBedToPlantSeeds, plot->UniqueId());
    std::string seedId;
    const Ref<PlantOrder> plant = As<PlantOrder>(order);
    // The check also supplies seedId, which is why it has to run before anything is taken.
    if (!plant || !GetWorldZoneData()->CanPlantOrderBeTakenOnExecution(plant, seedId, 0)) {
        return GardenerGiveUpAndGoToStation(false);
    }
    // Seeds already in the cargo are not counted: what is left over goes home with the gardener.
    const int missing = GardenerTakeFromStorages(seedId, order->GetItem()->Count());
    if (missing < 1) return GardenerWalkTo(State::GoToGardenBedToPlantSeeds, plot->UniqueId());
    GardenerGiveUpAndGoToStation(false);
}

void ZombieWgoData::GardenerTryTakeOrderItemsFromMultiInventory() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerGiveUpAndGoToStation(false);
    const Ref<Item> item = order->GetItem();
    const Ref<WgoData> target = order->TargetWgoData();
    if (!item || item->IsEmpty() || !target) return GardenerGiveUpAndGoToStation(true);
    const int carried = GardenerCargo()->Data()->GetTotalCountInInventory(item->id);
    // Unlike seeds, items already carried count here. An order for 5 with 2 in the cargo fetches
    // 3; with 7 carried the difference is clamped to 0, nothing is fetched and the gardener walks
    // straight on.
    const int missing = GardenerTakeFromStorages(item->id, std::max(0, item->Count() - carried));
    if (missing < 1) return GardenerWalkTo(State::GoToWorkbenchToDeliverOrderItem, target->UniqueId());
    GardenerGiveUpAndGoToStation(false);
}

// Planting

void ZombieWgoData::GardenerTryStartPlanting() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerGiveUpAndGoToStation(false);
    const Ref<WgoData> plot = order->TargetWgoData();
    if (!plot) return GardenerGiveUpAndGoToStation(true);
    if (IsPlotCraftStarted(plot)) return GardenerStartCraftActivity(true);
    // An order of another type yields no seed and ends below with the order kept.
    const Ref<Item> seed = Is<PlantOrder>(order) ? FittingSeed(GardenerCargo(), order) : nullptr;
    if (!seed) return GardenerGiveUpAndGoToStation(false);
    const Ref<CraftDef> craft = GardenInteractionHandler::TryFindGardenCraft(seed, plot, true);
    // The gardener is the plot's worker while the seed is applied, then lets go;
    // GardenerStartCraftActivity claims the plot again for the craft itself.
    plot->TrySetWorker(this);
    if (craft) GardenInteractionHandler::TryApplySeed(seed, craft, plot);
    plot->ClearWorker();
    GardenerStartCraftActivity(true);
}

// Used both for a freshly sown plot and for one whose craft was already started. With resetTicks
// the component's zombie sub-ticks restart from 0; otherwise earlier progress in them is kept.
void ZombieWgoData::GardenerStartCraftActivity(bool resetTicks) {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    const Ref<WgoData> plot = order ? order->TargetWgoData() : nullptr;
    if (!plot) return;
    attachedWgoData = plot;
    attachedWgoDataUniqueId = plot->UniqueId();
    const Ref<ZombieCraftActivity> activity = New<ZombieCraftActivity>(plot, this);
    // The attached plot and currentActivity must be in place before the handler is called below,
    // because it reads both to choose the animation.
    currentActivity = activity;
    activity->OnActiveStateChanged.Add(this, &ZombieWgoData::GardenerOnCraftActivityStateChanged);
    GardenerOnCraftActivityStateChanged();
    plot->TrySetWorker(this);
    if (const Ref<CraftSystemData> system = SavedCraftSystem()) system->AddWorker(activity);
    UpdateAttachedWgoViewWidgets();
    const Ref<CraftComponent> craft = plot->GetCraftComponent();
    if (resetTicks) craft->SetZombieSubTicks(0);
    craft->TryContinueFromQueue(false);
    GardenerTurnToPlot(plot);
    // GardenerStopCraftActivity tests for this state to tell a planting that ends, whose order it
    // executes, from other craft work.
    SetGardenerState(State::PlantingSeeds);
}

void ZombieWgoData::GardenerOnCraftActivityStateChanged() {
    const Ref<WgoData> plot = AttachedWgoData();
    const Ref<CraftComponent> craft = plot ? plot->GetCraftComponent() : nullptr;
    GardenerHandleCraftStatusChange(craft ? craft->Status() : CraftComponentStatus::None);
}

void ZombieWgoData::GardenerHandleCraftStatusChange(CraftComponentStatus status) {
    // Stopping comes first, so the values read below reflect the situation after the stop. The
    // status is still Finished at that point, so works is false and the animation falls to Idle.
    if (status == CraftComponentStatus::Finished) GardenerStopCraftActivity(false);
    const Ref<ZombieCraftActivity> activity = GetZombieCraftActivity();
    const Ref<WgoData> attached = AttachedWgoData();
    const Ref<CraftComponent> craft = attached ? attached->GetCraftComponent() : nullptr;
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    // An auto crafter runs without the gardener's hands, so the gardener stays idle beside it even
    // while the craft is started.
    const bool works = activity && activity->IsActive() && status == CraftComponentStatus::Started && attached &&
                       attached->Definition() && !attached->Definition()->isAutoCrafter;
    const AnimationState wanted =
        works && current ? CrafterGetAnimationStateForCraft(current->Def()) : AnimationState::Idle;
    // Setting the state just on a change avoids asking for the animation that is already set.
    if (wanted != curAnimState) SetCustomAnimationState(wanted);
}

// Detaches the gardener from its craft. With stopOnly it ends there, leaving the order and
// gardenerState as they are; otherwise it also decides what comes next.
void ZombieWgoData::GardenerStopCraftActivity(bool stopOnly) {
    const Ref<WgoData> plot = AttachedWgoData();
    const Ref<CraftSystemData> system = SavedCraftSystem();
    Ref<ZombieCraftActivity> activity = GetZombieCraftActivity();
    // The craft system may still list an activity for this zombie when currentActivity holds none;
    // it is looked up so that it gets unregistered too.
    if (!activity && system) activity = system->TryGetCraftActivity(this);
    if (!activity) return GardenerClearBedWorkerIfMe(plot);
    if (system) system->RemoveWorker(activity);
    activity->OnActiveStateChanged.Remove(this, &ZombieWgoData::GardenerOnCraftActivityStateChanged);
    if (currentActivity == activity) {
        SetCustomAnimationState(AnimationState::Idle);
        currentActivity = nullptr;
    }
    GardenerClearBedWorkerIfMe(plot);
    if (stopOnly) return;
    if (gardenerState != State::PlantingSeeds) return GardenerTryGetNewOrderOrMoveToStation();
    // Executing the order also detaches the plot, so this has to come before the walk home.
    GardenerTryExecutePlantOrder();
    GardenerTryMoveToStation();
}

// Executes the claimed order with the cargo, then lets go of the claim; false without one.
bool ZombieWgoData::GardenerExecuteClaimedOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) {
        GardenerTryStopOrderExecution();
        return false;
    }
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(this);
    std::string reason;
    // The local reference keeps the order usable after the claim is released, for the id needed in
    // RemoveOrder. An order that fails to execute loses its claim but stays in the zone.
    const bool done = order->TryExecuteOrder(*executor, reason);
    GardenerTryStopOrderExecution();
    if (done) GetWorldZoneData()->RemoveOrder(order->UniqueId());
    return done;
}

void ZombieWgoData::GardenerTryExecutePlantOrder() {
    const Ref<WgoData> plot = AttachedWgoData();
    if (!GardenerExecuteClaimedOrder()) return SetGardenerState(State::GoToStation);
    // The plot was read before execution and is passed by hand, so the worker is cleared on the
    // right bed before the attachment moves back to the station.
    GardenerClearBedWorkerIfMe(plot);
    attachedWgoData = nullptr;
    attachedWgoDataUniqueId = gardenerStation;
}

// Gathering

void ZombieWgoData::GardenerTryStartGathering() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerGiveUpAndGoToStation(false);
    if (!order->TargetWgoData()) return GardenerGiveUpAndGoToStation(true);
    // Set before the work starts, since starting may abort at once and AbortFailedGardenerHPWork
    // looks at gardenerState.
    SetGardenerState(State::GatheringPlants);
    GardenerStartWorkActivity(true);
}

void ZombieWgoData::GardenerStartWorkActivity(bool resetTicks) {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    const Ref<WgoData> plot = order ? order->TargetWgoData() : nullptr;
    // Two counted failures block a further start: with failedGardenerHPStrikes at 2 the harvest is
    // abandoned. That refusal passes false, so it does not add a strike of its own.
    if (failedGardenerHPStrikes >= 2 || !plot) return AbortFailedGardenerHPWork(GetZombieHPActivity(), false);
    attachedWgoData = plot;
    attachedWgoDataUniqueId = plot->UniqueId();
    // On a restart the replaced activity must stop reporting, or its state changes would keep
    // triggering the handler next to those of the new one.
    if (const Ref<ZombieHPActivity> previous = GetZombieHPActivity()) {
        previous->OnActiveStateChanged.Remove(this, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
    }
    const Ref<ZombieHPActivity> activity = New<ZombieHPActivity>(plot, this);
    currentActivity = activity;
    activity->OnActiveStateChanged.Add(this, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
    GardenerHandleWorkStatusChange();
    plot->TrySetWorker(this);
    if (const Ref<CraftSystemData> system = SavedCraftSystem()) system->AddHPWorker(activity);
    UpdateAttachedWgoViewWidgets();
    if (const Ref<CraftComponent> craft = plot->GetCraftComponent()) {
        if (resetTicks) craft->SetZombieSubTicks(0);
        craft->TryContinueFromQueue(false);
    }
    GardenerTurnToPlot(plot);
}

void ZombieWgoData::GardenerOnWorkActivityStateChanged() { GardenerHandleWorkStatusChange(); }

// Sorts out why work is inactive. HP below 1 or no HP component ends the work, unless death is
// delayed, in which case the gardener waits. HP left, say 3, with no delayed death means the work
// was interrupted, so a new activity is started.
void ZombieWgoData::GardenerHandleWorkStatusChange() {
    const Ref<ZombieHPActivity> activity = GetZombieHPActivity();
    if (!activity || !activity->IsActive()) {
        const Ref<WgoData> plot = AttachedWgoData();
        const Ref<HPComponent> hp = plot ? plot->HpComponent() : nullptr;
        if (!hp || hp->Hp() < 1) {
            if (hp && hp->IsDeathDelayed()) return SetGardenerState(State::WaitingForWgoDeath);
            return GardenerStopWorkActivity(SGuid::Empty(), false);
        }
        if (hp->IsDeathDelayed()) {
            SetGardenerState(State::WaitingForWgoDeath);
        } else {
            return GardenerStartWorkActivity(true);
        }
    }
    // Reached with running work, or after the switch to waiting just above; in the second case no
    // active activity exists and Idle is chosen.
    const Ref<ZombieHPActivity> running = GetZombieHPActivity();
    const AnimationState wanted =
        running && running->IsActive() ? GardenerGetAnimationStateForWork() : AnimationState::Idle;
    if (wanted != curAnimState) SetCustomAnimationState(wanted);
}

AnimationState ZombieWgoData::GardenerGetAnimationStateForWork() const {
    const Ref<WgoData> plot = AttachedWgoData();
    const Ref<WGODef> definition = plot ? plot->Definition() : nullptr;
    if (!definition) return AnimationState::Idle;
    // Relies on the tool animations following the order of the item types: a tool with the value 3
    // gives state 3 + 19 = 22. Reordering either enum breaks the match.
    return static_cast<AnimationState>(static_cast<int>(definition->toolAction.actionableTool) + TOOL_ANIMATION_OFFSET);
}

// WaitingForWgoDeath marks a harvest that reached its end, so the order is executed; in another
// state it is released and removed unexecuted. A non-empty respawnedEmptyGardenBed makes the
// gardener look first for a plant order on that bed.
void ZombieWgoData::GardenerStopWorkActivity(SGuid respawnedEmptyGardenBed, bool stopOnly) {
    const Ref<CraftSystemData> system = SavedCraftSystem();
    Ref<ZombieHPActivity> activity = GetZombieHPActivity();
    if (!activity && system) activity = system->TryGetHPActivity(this);
    if (!activity) return;
    if (system) system->RemoveHPWorker(activity);
    activity->OnActiveStateChanged.Remove(this, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
    if (currentActivity == activity) {
        SetCustomAnimationState(AnimationState::Idle);
        currentActivity = nullptr;
    }
    if (stopOnly) return;
    if (gardenerState == State::WaitingForWgoDeath) {
        GardenerTryExecuteGatherOrder();
        if (!respawnedEmptyGardenBed.IsEmpty()) {
            return GardenerTryGetNewOrderFromPrevTargetOrMoveToStation(&typeid(PlantOrder), respawnedEmptyGardenBed);
        }
    } else {
        GardenerReleaseAndRemoveOrder();
    }
    GardenerTryGetNewOrderOrMoveToStation();
}

// Both outcomes return to GardenerStopWorkActivity, which goes on to look for the next order.
void ZombieWgoData::GardenerTryExecuteGatherOrder() {
    const Ref<WgoData> plot = AttachedWgoData();
    if (!GardenerExecuteClaimedOrder()) return SetGardenerState(State::GoToStation);
    GardenerClearBedWorkerIfMe(plot);
    attachedWgoData = nullptr;
    attachedWgoDataUniqueId = gardenerStation;
}

// A broken harvest: the gardener stays where it is, in `OnStation`, and takes its next order from there.
void ZombieWgoData::AbortFailedGardenerHPWork(Ref<ZombieHPActivity> failedActivity, bool countFailure) {
    bool isCurrent = false;
    if (failedActivity) {
        failedActivity->OnActiveStateChanged.Remove(this, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
        // Compared inside the null check, so a missing failedActivity does not count as current
        // when currentActivity is empty as well.
        isCurrent = currentActivity == failedActivity;
        // An abandoned activity left in the craft system's list would go on hitting the plot.
        if (const Ref<CraftSystemData> system = SavedCraftSystem()) system->RemoveHPWorker(failedActivity);
    }
    const bool harvesting = zombieType == ZombieType::Gardener && IsGardenerHarvestState(gardenerState);
    // Leaves the gardener alone when the failed activity is not its current one and it is not
    // harvesting, so a late report about old work cannot cancel a newer task.
    if (!isCurrent && !harvesting) return;
    if (isCurrent) {
        currentActivity = nullptr;
        SetCustomAnimationState(AnimationState::Idle);
    }
    if (countFailure) ++failedGardenerHPStrikes;
    ReleaseGardenerHarvestToStation();
}

void ZombieWgoData::ReleaseGardenerHarvestToStation() {
    if (zombieType != ZombieType::Gardener) return;
    // The order is given back and not removed, so it stays open to be claimed again. It has to be
    // fetched before gardenerExecutingOrder is cleared on the next line.
    if (const Ref<OrderBase> order = GardenerExecutingOrder()) order->SetExecutorUniqueId(SGuid::Empty());
    gardenerExecutingOrder = SGuid::Empty();
    // Needs the attached plot, so it runs before the attachment is reset.
    GardenerClearBedWorkerIfMe(AttachedWgoData());
    if (!gardenerStation.IsEmpty()) attachedWgoDataUniqueId = gardenerStation;
    attachedWgoData = nullptr;
    SetGardenerState(State::OnStation);
}

// Workbench orders

void ZombieWgoData::GardenerTryExecuteDeliveryOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryGetNewOrderOrMoveToStation();
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(this);
    std::string reason;
    if (order->TryExecuteOrder(*executor, reason)) {
        GardenerReleaseAndRemoveOrder();
        if (GardenerCargoIsEmpty()) return GardenerTryGetNewOrderOrMoveToStation();
        // Leftover cargo is carried home before another order is taken.
        return GardenerTryMoveToStation();
    }
    const Ref<DeliveryOrder> delivery = As<DeliveryOrder>(order);
    // A failed delivery is kept for another try unless it is a stale workbench delivery, which is
    // dropped.
    GardenerGiveUpAndGoToStation(delivery && delivery->IsStaleWorkbenchDelivery());
}

void ZombieWgoData::GardenerTryExecuteStartCraftOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryGetNewOrderOrMoveToStation();
    const Ref<WgoData> target = order->TargetWgoData();
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(this);
    std::string reason;
    // The result is not used: the order is removed either way, and the workbench's current craft
    // element decides below. If it is started the gardener takes a new order, otherwise it goes to
    // the station.
    order->TryExecuteOrder(*executor, reason);
    GardenerReleaseAndRemoveOrder();
    const Ref<CraftComponent> craft = target ? target->GetCraftComponent() : nullptr;
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    if (current && current->IsStarted()) return GardenerTryGetNewOrderOrMoveToStation();
    GardenerTryMoveToStation();
}

void ZombieWgoData::GardenerTryExecuteFinishCraftOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryGetNewOrderOrMoveToStation();
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(this);
    std::string reason;
    const bool done = order->TryExecuteOrder(*executor, reason);
    GardenerReleaseAndRemoveOrder();
    // Products in the cargo go to the station first; with an empty cargo or a failed execution the
    // gardener looks for the next order directly.
    if (done && !GardenerCargoIsEmpty()) return GardenerTryMoveToStation();
    GardenerTryGetNewOrderOrMoveToStation();
}

void ZombieWgoData::GardenerTryExecutePickUpOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryGetNewOrderOrMoveToStation();
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(this);
    std::string reason;
    const bool done = order->TryExecuteOrder(*executor, reason);
    const Ref<PickupOrder> pickup = As<PickupOrder>(order);
    // Kept just when the pickup failed and is not stale. A finished pickup and a failed stale one
    // both give keepOrder false, which drops the order; the gardener heads for the station in each
    // case.
    const bool keepOrder = !done && !(pickup && pickup->IsStaleWorkbenchPickup());
    GardenerGiveUpAndGoToStation(!keepOrder);
}

}  // namespace hollowmere
