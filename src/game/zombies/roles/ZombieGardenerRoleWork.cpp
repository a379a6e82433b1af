/*
 * Carries out a gardener's claimed order: take goods from the zone's storages into the cargo, work
 * a plot or serve a workbench, then settle the order. The state lives in the zombie's record:
 * claimed order, attached plot as pointer and id, current activity, gardener state. Plot work runs
 * through an activity registered with the craft system, whose change events call back here to set
 * the animation, restart the work or stop it. Stopping reads the gardener state to decide whether
 * the order is executed, so that state must be right before an activity ends.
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
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieGardenerOrderExecutor.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieGardenerRole.h"

namespace hollowmere {

// What a gardener does at the storages, at a plot and at a workbench.

namespace {

using State = ZombieGardenerState;

constexpr std::string_view SEED_GROUP = "seed";
constexpr int TOOL_ANIMATION_OFFSET = 19;  // a tool's animation state is its item type plus this

// False for a null order and for orders other than plant orders, since the cast then yields null.
bool IsStarred(const Ref<OrderBase>& order) {
    const Ref<PlantOrder> plant = As<PlantOrder>(order);
    return plant && plant->isStarGroupItem;
}

// A seed of the cargo that the order asks for: the same id, or any member of the order's star group.
Ref<Item> FittingSeed(const Ref<Inventory>& cargo, const Ref<OrderBase>& order) {
    // The first fitting seed in cargo order wins. For a starred order, a group member that lies
    // before the exact id is therefore taken in its place.
    const std::string& wanted = order->GetItem()->id;
    const Ref<GameBalance> balance = GameBalance::Me();
    for (const Ref<Item>& seed : cargo->GetItemsByGroupId(SEED_GROUP)) {
        if (!seed || seed->IsEmpty()) continue;
        if (seed->id == wanted) return seed;
        // Membership is tested before the cache is indexed on the next line, so an id without a
        // star group is skipped and never looked up. An order that is not starred accepts the
        // exact id only.
        if (!IsStarred(order) || !balance || !balance->starGroupItemsCache.Contains(wanted)) continue;
        if (balance->starGroupItemsCache[wanted].Contains(seed->Definition())) return seed;
    }
    return nullptr;
}

// A started craft means the plot needs no more seed. Both fetching and planting ask this first, so
// that a plot already growing is not given a second seed.
bool IsPlotCraftStarted(const Ref<WgoData>& plot) {
    const Ref<CraftComponent> craft = plot->GetCraftComponent();
    return craft && craft->IsStarted();
}

}  // namespace

// Taking from the storages

// Takes up to `needed` of the item from the zone's storages in their order; answers what is still missing.
int ZombieGardenerRole::GardenerTakeFromStorages(const std::string& itemId, int needed) {
    // Example: with 5 needed, a first storage holding 3 and a second holding 10, and ample room,
    // it takes 3, then min(10, 2) = 2, and answers 0. Without a zone nothing is taken and the
    // whole amount is still missing.
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    if (!zone) return needed;
    const Ref<Item> probe = New<Item>(itemId);
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas().Snapshot()) {
        if (needed < 1) break;
        const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
        if (!inventory || !WorldZoneData::StorageMayHold(storage, probe)) continue;
        const int held = inventory->Data()->GetTotalCountInInventory(itemId);
        if (held < 1) continue;
        const int wanted = std::min(held, needed);
        // Room is measured for the amount wanted from this storage. With 3 wanted and room for 1,
        // only 1 is removed, so goods do not leave a storage without a place in the cargo.
        const int room =
            zombie.GardenerCargo()->Data()->CanAddItemCountToInventory(New<Item>(itemId, wanted), wanted, true);
        // Ends the search instead of trying the next storage: the cargo is what is full, and
        // another storage would not change that.
        if (room < 1) break;
        const List<Ref<Item>> removed = inventory->RemoveItemById(itemId, std::min(wanted, room));
        // Counted before the items are handed over, because they can come out of the add empty, as
        // the check in the branch below allows for.
        int taken = 0;
        for (const Ref<Item>& item : removed) taken += item->Count();
        if (!zombie.GardenerCargo()->AddItemsToInventory(removed)) {
            // The cargo refused the items, so what is left of them goes back to the storage they
            // came from. `needed` stays unreduced, and the caller sees the amount as missing.
            for (const Ref<Item>& item : removed) {
                if (!item->IsEmpty()) inventory->AddItemToInventory(item);
            }
            break;
        }
        needed -= taken;
    }
    return needed;
}

// Fetches the seeds for a plant order and sends the gardener to the plot. The flag given to the
// give-up call decides the order's fate: true removes an order whose plot is gone, false keeps one
// that merely cannot be served now.
void ZombieGardenerRole::GardenerTryTakeSeedsFromMultiInventory() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerGiveUpAndGoToStation(false);
    const Ref<WgoData> plot = order->TargetWgoData();
    if (!plot) return GardenerGiveUpAndGoToStation(true);
    if (IsPlotCraftStarted(plot)) return GardenerWalkTo(State::GoToGardenBedToPlantSeeds, plot->UniqueId());
    std::string seedId;
    const Ref<PlantOrder> plant = As<PlantOrder>(order);
    // Besides answering whether the order can be taken, this call fills in `seedId`, the seed to
    // fetch. The id may differ from the order's own item, while the count still comes from the
    // order.
    if (!plant || !zombie.GetWorldZoneData()->CanPlantOrderBeTakenOnExecution(plant, seedId, 0)) {
        return GardenerGiveUpAndGoToStation(false);
    }
    // Seeds already in the cargo are not counted: what is left over goes home with the gardener.
    const int missing = GardenerTakeFromStorages(seedId, order->GetItem()->Count());
    if (missing < 1) return GardenerWalkTo(State::GoToGardenBedToPlantSeeds, plot->UniqueId());
    // A partial load is not undone here: seeds already taken stay in the cargo while the gardener
    // heads for the station.
    GardenerGiveUpAndGoToStation(false);
}

void ZombieGardenerRole::GardenerTryTakeOrderItemsFromMultiInventory() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerGiveUpAndGoToStation(false);
    const Ref<Item> item = order->GetItem();
    const Ref<WgoData> target = order->TargetWgoData();
    if (!item || item->IsEmpty() || !target) return GardenerGiveUpAndGoToStation(true);
    // Unlike seeds, goods already carried count. An order for 5 with 2 in the cargo fetches 3;
    // with 7 in the cargo the difference of -2 is raised to 0, nothing is fetched, and the
    // gardener walks on to the workbench.
    const int carried = zombie.GardenerCargo()->Data()->GetTotalCountInInventory(item->id);
    const int missing = GardenerTakeFromStorages(item->id, std::max(0, item->Count() - carried));
    if (missing < 1) return GardenerWalkTo(State::GoToWorkbenchToDeliverOrderItem, target->UniqueId());
    GardenerGiveUpAndGoToStation(false);
}

// Planting

void ZombieGardenerRole::GardenerTryStartPlanting() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerGiveUpAndGoToStation(false);
    const Ref<WgoData> plot = order->TargetWgoData();
    if (!plot) return GardenerGiveUpAndGoToStation(true);
    // A craft already running needs no seed, so the gardener only joins it. This has to come
    // before the seed check, which would give up on an empty cargo.
    if (IsPlotCraftStarted(plot)) return GardenerStartCraftActivity(true);
    const Ref<Item> seed = Is<PlantOrder>(order) ? FittingSeed(zombie.GardenerCargo(), order) : nullptr;
    if (!seed) return GardenerGiveUpAndGoToStation(false);
    const Ref<CraftDef> craft = GardenInteractionHandler::TryFindGardenCraft(seed, plot, true);
    // The zombie is put up as the plot's worker just for applying the seed and taken off again
    // right after. `GardenerStartCraftActivity` then registers it anew for the craft itself.
    plot->TrySetWorker(&zombie);
    if (craft) GardenInteractionHandler::TryApplySeed(seed, craft, plot);
    plot->ClearWorker();
    GardenerStartCraftActivity(true);
}

// Attaches the zombie to the order's plot and starts a craft activity there. The attached plot and
// the current activity must be set before the first status call, which reads both from the record.
void ZombieGardenerRole::GardenerStartCraftActivity(bool resetTicks) {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    const Ref<WgoData> plot = order ? order->TargetWgoData() : nullptr;
    if (!plot) return;
    zombie.attachedWgoData = plot;
    zombie.attachedWgoDataUniqueId = plot->UniqueId();
    const Ref<ZombieCraftActivity> activity = New<ZombieCraftActivity>(plot, &zombie);
    zombie.currentActivity = activity;
    // Paired with the removal in `GardenerStopCraftActivity`; object and method must match there,
    // or the old activity would go on calling this zombie.
    activity->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::GardenerOnCraftActivityStateChanged);
    // Called once by hand, so that the animation is brought in line with the craft's present
    // status without waiting for a change event.
    GardenerOnCraftActivityStateChanged();
    plot->TrySetWorker(&zombie);
    if (const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem()) system->AddWorker(activity);
    zombie.UpdateAttachedWgoViewWidgets();
    const Ref<CraftComponent> craft = plot->GetCraftComponent();
    if (resetTicks) craft->SetZombieSubTicks(0);
    craft->TryContinueFromQueue(false);
    GardenerTurnToPlot(plot);
    // `GardenerStopCraftActivity` looks for this state: only a stop while `PlantingSeeds` executes
    // the plant order.
    zombie.SetGardenerState(State::PlantingSeeds);
}

void ZombieGardenerRole::GardenerOnCraftActivityStateChanged() {
    const Ref<WgoData> plot = zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = plot ? plot->GetCraftComponent() : nullptr;
    GardenerHandleCraftStatusChange(craft ? craft->Status() : CraftComponentStatus::None);
}

void ZombieGardenerRole::GardenerHandleCraftStatusChange(CraftComponentStatus status) {
    // A finished craft is wound up first, so the activity and plot read below are those left after
    // the stop. The animation still comes out as `Idle`, because only the status `Started` counts
    // as working.
    if (status == CraftComponentStatus::Finished) GardenerStopCraftActivity(false);
    const Ref<ZombieCraftActivity> activity = zombie.GetZombieCraftActivity();
    const Ref<WgoData> attached = zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = attached ? attached->GetCraftComponent() : nullptr;
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    // The work animation needs an active activity, a started craft and a plot that does not craft
    // by itself. On an auto crafter the gardener stands idle even while the craft runs.
    const bool works = activity && activity->IsActive() && status == CraftComponentStatus::Started && attached &&
                       attached->Definition() && !attached->Definition()->isAutoCrafter;
    const AnimationState wanted =
        works && current ? zombie.CrafterGetAnimationStateForCraft(current->Def()) : AnimationState::Idle;
    if (wanted != zombie.curAnimState) zombie.SetCustomAnimationState(wanted);
}

// Ends the craft activity and, unless `stopOnly` is set, chooses what comes next. `stopOnly`
// leaves the order and the gardener state as they are, for callers that decide on these
// themselves.
void ZombieGardenerRole::GardenerStopCraftActivity(bool stopOnly) {
    const Ref<WgoData> plot = zombie.AttachedWgoData();
    const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem();
    Ref<ZombieCraftActivity> activity = zombie.GetZombieCraftActivity();
    // The record may hold no craft activity while the craft system still lists one for this
    // zombie; that one is then stopped instead. If neither exists, only the plot's worker is
    // cleared.
    if (!activity && system) activity = system->TryGetCraftActivity(&zombie);
    if (!activity) return GardenerClearBedWorkerIfMe(plot);
    if (system) system->RemoveWorker(activity);
    activity->OnActiveStateChanged.Remove(&zombie, &ZombieWgoData::GardenerOnCraftActivityStateChanged);
    // The activity may have come from the craft system's list, so the record is cleared only if it
    // holds this very one. Another current activity keeps running with its animation.
    if (zombie.currentActivity == activity) {
        zombie.SetCustomAnimationState(AnimationState::Idle);
        zombie.currentActivity = nullptr;
    }
    GardenerClearBedWorkerIfMe(plot);
    if (stopOnly) return;
    if (zombie.gardenerState != State::PlantingSeeds) return GardenerTryGetNewOrderOrMoveToStation();
    // The order is executed before the walk home begins. The walk follows whether or not the
    // execution succeeded.
    GardenerTryExecutePlantOrder();
    GardenerTryMoveToStation();
}

// Executes the claimed order with the cargo, then lets go of the claim; false without one.
bool ZombieGardenerRole::GardenerExecuteClaimedOrder() {
    // The local reference keeps the order at hand after the claim is dropped, since its id is
    // still needed for the removal.
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) {
        GardenerTryStopOrderExecution();
        return false;
    }
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(&zombie);
    std::string reason;
    const bool done = order->TryExecuteOrder(*executor, reason);
    GardenerTryStopOrderExecution();
    // Only a successful order leaves the zone. After a failure the claim is gone but the order is
    // not removed here.
    if (done) zombie.GetWorldZoneData()->RemoveOrder(order->UniqueId());
    return done;
}

void ZombieGardenerRole::GardenerTryExecutePlantOrder() {
    // The plot is read up front, because the execution may change what the record is attached to
    // and the worker must be cleared on the plot that was worked.
    const Ref<WgoData> plot = zombie.AttachedWgoData();
    if (!GardenerExecuteClaimedOrder()) return zombie.SetGardenerState(State::GoToStation);
    GardenerClearBedWorkerIfMe(plot);
    zombie.attachedWgoData = nullptr;
    // The pointer is emptied while the id already names the station, so the record no longer
    // refers to the finished plot.
    zombie.attachedWgoDataUniqueId = zombie.gardenerStation;
}

// Gathering

void ZombieGardenerRole::GardenerTryStartGathering() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerGiveUpAndGoToStation(false);
    if (!order->TargetWgoData()) return GardenerGiveUpAndGoToStation(true);
    // Set before the work starts, because starting can itself move the state on to
    // `WaitingForWgoDeath` or abort, and the abort checks for a harvest state. Setting it
    // afterwards would overwrite that result.
    zombie.SetGardenerState(State::GatheringPlants);
    GardenerStartWorkActivity(true);
}

void ZombieGardenerRole::GardenerStartWorkActivity(bool resetTicks) {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    const Ref<WgoData> plot = order ? order->TargetWgoData() : nullptr;
    // Two strikes end the attempts: with 1 the work still starts, with 2 it is aborted. The abort
    // is told not to count, so refusing to start adds no further strike.
    if (zombie.failedGardenerHPStrikes >= 2 || !plot)
        return AbortFailedGardenerHPWork(zombie.GetZombieHPActivity(), false);
    zombie.attachedWgoData = plot;
    zombie.attachedWgoDataUniqueId = plot->UniqueId();
    if (const Ref<ZombieHPActivity> previous = zombie.GetZombieHPActivity()) {
        // The replaced activity must fall silent first. Its later events would otherwise be
        // handled as if they came from the new one.
        previous->OnActiveStateChanged.Remove(&zombie, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
    }
    const Ref<ZombieHPActivity> activity = New<ZombieHPActivity>(plot, &zombie);
    zombie.currentActivity = activity;
    activity->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
    GardenerHandleWorkStatusChange();
    plot->TrySetWorker(&zombie);
    if (const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem()) system->AddHPWorker(activity);
    zombie.UpdateAttachedWgoViewWidgets();
    if (const Ref<CraftComponent> craft = plot->GetCraftComponent()) {
        if (resetTicks) craft->SetZombieSubTicks(0);
        craft->TryContinueFromQueue(false);
    }
    GardenerTurnToPlot(plot);
}

void ZombieGardenerRole::GardenerOnWorkActivityStateChanged() { GardenerHandleWorkStatusChange(); }

// Decides how harvesting goes on once the activity is missing or inactive. At 0 HP with a delayed
// death it waits; at 0 HP without a delay, or with no HP component, it stops the work. At 5 HP
// without a delay it starts a fresh activity on the same plot.
void ZombieGardenerRole::GardenerHandleWorkStatusChange() {
    const Ref<ZombieHPActivity> activity = zombie.GetZombieHPActivity();
    if (!activity || !activity->IsActive()) {
        const Ref<WgoData> plot = zombie.AttachedWgoData();
        const Ref<HPComponent> hp = plot ? plot->HpComponent() : nullptr;
        if (!hp || hp->Hp() < 1) {
            if (hp && hp->IsDeathDelayed()) return zombie.SetGardenerState(State::WaitingForWgoDeath);
            return GardenerStopWorkActivity(SGuid::Empty(), false);
        }
        if (hp->IsDeathDelayed()) {
            // HP remain but the death is already pending, so no new activity is started. The code
            // runs on to the animation below, which becomes `Idle` for want of an active activity.
            zombie.SetGardenerState(State::WaitingForWgoDeath);
        } else {
            return GardenerStartWorkActivity(true);
        }
    }
    const Ref<ZombieHPActivity> running = zombie.GetZombieHPActivity();
    const AnimationState wanted =
        running && running->IsActive() ? GardenerGetAnimationStateForWork() : AnimationState::Idle;
    if (wanted != zombie.curAnimState) zombie.SetCustomAnimationState(wanted);
}

AnimationState ZombieGardenerRole::GardenerGetAnimationStateForWork() const {
    const Ref<WgoData> plot = zombie.AttachedWgoData();
    const Ref<WGODef> definition = plot ? plot->Definition() : nullptr;
    if (!definition) return AnimationState::Idle;
    // The sum relies on both enums listing the tools in the same order: a tool with value 3 gives
    // animation state 22. Reordering either enum, or inserting into one alone, breaks the match.
    return static_cast<AnimationState>(static_cast<int>(definition->toolAction.actionableTool) + TOOL_ANIMATION_OFFSET);
}

void ZombieGardenerRole::GardenerStopWorkActivity(SGuid respawnedEmptyGardenBed, bool stopOnly) {
    const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem();
    Ref<ZombieHPActivity> activity = zombie.GetZombieHPActivity();
    if (!activity && system) activity = system->TryGetHPActivity(&zombie);
    // Differs from the craft counterpart: with no activity on the record or in the craft system it
    // returns at once, leaving worker, order and state alone.
    if (!activity) return;
    if (system) system->RemoveHPWorker(activity);
    activity->OnActiveStateChanged.Remove(&zombie, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
    if (zombie.currentActivity == activity) {
        zombie.SetCustomAnimationState(AnimationState::Idle);
        zombie.currentActivity = nullptr;
    }
    if (stopOnly) return;
    // Only a gardener that was waiting for the plot's death executes its gather order. In other
    // states the order is released and removed without being executed.
    if (zombie.gardenerState == State::WaitingForWgoDeath) {
        GardenerTryExecuteGatherOrder();
        if (!respawnedEmptyGardenBed.IsEmpty()) {
            // The fresh bed and the plant order type are passed on, so that the search for the
            // next order can begin with replanting this bed.
            return GardenerTryGetNewOrderFromPrevTargetOrMoveToStation(&typeid(PlantOrder), respawnedEmptyGardenBed);
        }
    } else {
        GardenerReleaseAndRemoveOrder();
    }
    GardenerTryGetNewOrderOrMoveToStation();
}

void ZombieGardenerRole::GardenerTryExecuteGatherOrder() {
    const Ref<WgoData> plot = zombie.AttachedWgoData();
    // Same course as for planting: on failure the state turns to `GoToStation` and the attachment
    // stays; on success the plot is let go and the id points to the station.
    if (!GardenerExecuteClaimedOrder()) return zombie.SetGardenerState(State::GoToStation);
    GardenerClearBedWorkerIfMe(plot);
    zombie.attachedWgoData = nullptr;
    zombie.attachedWgoDataUniqueId = zombie.gardenerStation;
}

// A broken harvest: the gardener stays where it is, in `OnStation`, and takes its next order from there.
void ZombieGardenerRole::AbortFailedGardenerHPWork(Ref<ZombieHPActivity> failedActivity, bool countFailure) {
    bool isCurrent = false;
    if (failedActivity) {
        failedActivity->OnActiveStateChanged.Remove(&zombie, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
        // Must be noted before the record is cleared below, as the answer also decides whether
        // this call concerns the gardener at all.
        isCurrent = zombie.currentActivity == failedActivity;
        // An abandoned activity left in the craft system's list would go on hitting the plot.
        if (const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem())
            system->RemoveHPWorker(failedActivity);
    }
    const bool harvesting = zombie.zombieType == ZombieType::Gardener && IsGardenerHarvestState(zombie.gardenerState);
    // An outdated activity is still unsubscribed and taken off the list above, but if the gardener
    // has since turned to other work, neither its order nor its strikes are touched.
    if (!isCurrent && !harvesting) return;
    if (isCurrent) {
        zombie.currentActivity = nullptr;
        zombie.SetCustomAnimationState(AnimationState::Idle);
    }
    if (countFailure) ++zombie.failedGardenerHPStrikes;
    ReleaseGardenerHarvestToStation();
}

void ZombieGardenerRole::ReleaseGardenerHarvestToStation() {
    if (zombie.zombieType != ZombieType::Gardener) return;
    // The order loses its executor but is not removed, so the harvest can be claimed again. Both
    // sides of the claim, the order's executor and the record's order id, are cleared together.
    if (const Ref<OrderBase> order = GardenerExecutingOrder()) order->SetExecutorUniqueId(SGuid::Empty());
    zombie.gardenerExecutingOrder = SGuid::Empty();
    // Has to come before the attachment is reset, since the plot to clear is found through it.
    GardenerClearBedWorkerIfMe(zombie.AttachedWgoData());
    // Without a station the old id is kept rather than overwritten with an empty one.
    if (!zombie.gardenerStation.IsEmpty()) zombie.attachedWgoDataUniqueId = zombie.gardenerStation;
    zombie.attachedWgoData = nullptr;
    zombie.SetGardenerState(State::OnStation);
}

// Workbench orders

void ZombieGardenerRole::GardenerTryExecuteDeliveryOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryGetNewOrderOrMoveToStation();
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(&zombie);
    std::string reason;
    if (order->TryExecuteOrder(*executor, reason)) {
        GardenerReleaseAndRemoveOrder();
        // Anything left in the cargo sends the gardener to the station first; with an empty cargo
        // it can look for its next order straight away.
        if (GardenerCargoIsEmpty()) return GardenerTryGetNewOrderOrMoveToStation();
        return GardenerTryMoveToStation();
    }
    const Ref<DeliveryOrder> delivery = As<DeliveryOrder>(order);
    // A failed delivery is removed only if it reports itself stale. Otherwise the order is kept,
    // and the gardener goes to the station with its cargo.
    GardenerGiveUpAndGoToStation(delivery && delivery->IsStaleWorkbenchDelivery());
}

void ZombieGardenerRole::GardenerTryExecuteStartCraftOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryGetNewOrderOrMoveToStation();
    const Ref<WgoData> target = order->TargetWgoData();
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(&zombie);
    std::string reason;
    // The answer is ignored on purpose of the check below: what counts is whether the workbench's
    // current craft has really started. The order is released and removed in either case.
    order->TryExecuteOrder(*executor, reason);
    GardenerReleaseAndRemoveOrder();
    const Ref<CraftComponent> craft = target ? target->GetCraftComponent() : nullptr;
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    if (current && current->IsStarted()) return GardenerTryGetNewOrderOrMoveToStation();
    GardenerTryMoveToStation();
}

void ZombieGardenerRole::GardenerTryExecuteFinishCraftOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryGetNewOrderOrMoveToStation();
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(&zombie);
    std::string reason;
    const bool done = order->TryExecuteOrder(*executor, reason);
    GardenerReleaseAndRemoveOrder();
    // Produce gained by finishing the craft is carried home first. After a failure the gardener
    // looks for a new order even with a loaded cargo; the order is removed both ways.
    if (done && !GardenerCargoIsEmpty()) return GardenerTryMoveToStation();
    GardenerTryGetNewOrderOrMoveToStation();
}

void ZombieGardenerRole::GardenerTryExecutePickUpOrder() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryGetNewOrderOrMoveToStation();
    const Ref<ZombieGardenerOrderExecutor> executor = New<ZombieGardenerOrderExecutor>(&zombie);
    std::string reason;
    const bool done = order->TryExecuteOrder(*executor, reason);
    const Ref<PickupOrder> pickup = As<PickupOrder>(order);
    // The order survives only a failure that is not stale. Done, it goes; failed and stale, it
    // goes; failed but still valid, or not a pickup order at all, it stays. The gardener heads for
    // the station in every case.
    const bool keepOrder = !done && !(pickup && pickup->IsStaleWorkbenchPickup());
    GardenerGiveUpAndGoToStation(!keepOrder);
}

}  // namespace hollowmere
