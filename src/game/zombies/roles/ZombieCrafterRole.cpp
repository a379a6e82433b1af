/*
 * Decides when a crafter may work, what it must order first and which animation it shows. Events
 * from station, orders and tools lead to one re-evaluation, which either waits, places delivery
 * orders for missing ingredients or starts a work activity. Results leave through pick-up orders,
 * and while one is open no next craft is begun. The record holds the shared state: the order ids,
 * the id of the craft that was ordered for, the current activity and the flag against nested
 * re-evaluation. The entries at the end wrap the record in a role for one call.
 */
#include "game/zombies/roles/ZombieCrafterRole.h"

#include "engine/core/Time.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/Orders.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropSystem.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/scripting/nodes/ZombieSiteWork.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// At a site the zombie walks to a work point in the world and carries each result away before the next; the
// site's literals live with its scripts. Only the tool it swings there is the crafter's own.
struct SiteWorkAnimation {
    // Compared by address, so it must point at the ZombieSiteWork object itself and not at a copy.
    const ZombieSiteWork::Site* site;
    AnimationState animation;
};

constexpr SiteWorkAnimation SITE_WORK_ANIMATIONS[] = {
    {&ZombieSiteWork::SAWMILL, AnimationState::ToolAxe},
    {&ZombieSiteWork::MINE, AnimationState::ToolPickaxe},
    {&ZombieSiteWork::CLAY, AnimationState::ToolShovel},
    {&ZombieSiteWork::SAND, AnimationState::ToolShovel},
};

// Finds the entry whose address matches the given site. A site that is not in the table gives
// Idle, so a new site needs its own entry to show a tool.
AnimationState WorkAnimationAt(const ZombieSiteWork::Site& site) {
    for (const SiteWorkAnimation& entry : SITE_WORK_ANIMATIONS) {
        if (entry.site == &site) return entry.animation;
    }
    return AnimationState::Idle;
}

// The animation at every site but the sawmill follows the site's scripts, not the craft's status.
bool IsScriptAnimatedSite(const Ref<WgoData>& station) {
    const ZombieSiteWork::Site* site = ZombieSiteWork::SiteOfStation(station);
    return site && site != &ZombieSiteWork::SAWMILL;
}

Ref<CraftComponent> CraftOf(const Ref<WgoData>& station) { return station ? station->GetCraftComponent() : nullptr; }

Ref<CraftElementBase> CurrentElementOf(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = CraftOf(station);
    return craft ? craft->CurrentCraftElement() : nullptr;
}

bool IsAutoCrafter(const Ref<WgoData>& station) {
    const Ref<WGODef> definition = station ? station->Definition() : nullptr;
    return definition && definition->isAutoCrafter;
}

// Fuel is told apart by its item definition; a need without a definition counts as an ordinary
// ingredient.
bool IsFuel(const Ref<NeedItemData>& need) {
    const Ref<ItemDef> definition = need->GetItemDef();
    return definition && definition->isFuel;
}

// A missing inventory counts as holding nothing, which makes the whole need appear missing.
int HeldCount(const Ref<Inventory>& inventory, std::string_view itemId) {
    return inventory ? inventory->Data()->GetTotalCountInInventory(itemId) : 0;
}

Ref<SharedValue<GameRes>> CustomResOf(const Ref<CraftElementBase>& element) {
    const Ref<CraftParamsData> params = element ? element->ParamsData() : nullptr;
    return params ? params->customRes : nullptr;
}

}  // namespace

// Orders and station kinds

Ref<OrderBase> ZombieWgoData::CrafterCurrentOrder() const {
    if (crafterOrders.IsEmpty()) return nullptr;
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    return zone ? zone->FindOrder(crafterOrders[0]) : nullptr;
}

List<SGuid> ZombieCrafterRole::CrafterOrders() const { return zombie.crafterOrders; }

// True at the work sites, where the result has to be carried off before the next craft; an
// ordinary station has no site.
bool ZombieCrafterRole::CrafterDeliversResultBeforeNextCraft(const Ref<WgoData>& station) {
    return ZombieSiteWork::SiteOfStation(station) != nullptr;
}

bool ZombieCrafterRole::CrafterDeliversResultBeforeNextCraft() const {
    return CrafterDeliversResultBeforeNextCraft(zombie.AttachedWgoData());
}

bool ZombieWgoData::IsDeliveryCrafterOffStation() const {
    const Ref<WgoData> host = AttachedWgoData();
    return zombieType == ZombieType::Crafter && ZombieCrafterRole::CrafterDeliversResultBeforeNextCraft(host) &&
           host->GetGameResInt("stuff_disabled") == 1;
}

// Re-evaluation: every reaction of the crafter ends here.

void ZombieCrafterRole::CrafterTryPlaceOrderForCurrentCraftOrStartIt() {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(station);
    // The flag lives on the record because a nested call comes through another role object.
    // Starting or stopping the activity reports its state, and with a Finished craft that report
    // leads straight back here; without the flag the steps below would run inside themselves.
    if (zombie.isReevaluatingCrafterCraft || !craft || craft->IsWorkPausedByMove()) return;
    zombie.isReevaluatingCrafterCraft = true;
    // Lowers the flag on each of the returns below; if it stayed up, the crafter would never be
    // evaluated again.
    const ScopeGuard release([this] { zombie.isReevaluatingCrafterCraft = false; });

    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    // A craft that is already started has its ingredients, so there is nothing to order or begin.
    if (!current || current->IsStarted()) return;
    // The last result still waits to be fetched; the pick-up's execution calls this method again.
    if (zombie.CrafterHasOrderOfType<PickupOrder>()) return;
    const bool orderedThisCraft = zombie.crafterOrderedCraftId == current->CraftId();
    // The goods for this craft are on their way, and asking again would order them twice.
    if (orderedThisCraft && zombie.CrafterHasOrderOfType<DeliveryOrder>()) return;
    // A different craft has become current, so deliveries meant for the former one are withdrawn
    // before new ones are placed.
    if (!orderedThisCraft) CrafterCancelUnclaimedDeliveryOrders();
    // Tested before ordering, so that no goods are brought for a craft that the zombie cannot do.
    // A tool change calls this method again.
    if (!zombie.HasToolForWork(station, current->Def()) || !CrafterIsEnoughMastery(station)) return;

    CrafterPlaceMissingDeliveryOrders(station, current);
    // Any open order, new or old, means waiting; the activity starts only with none left.
    if (zombie.CrafterCurrentOrder()) return;
    // At a work site a leftover activity is ended and no new one begins in this pass. Elsewhere a
    // running activity is kept, and one is started only if there is none.
    if (CrafterDeliversResultBeforeNextCraft(station) && zombie.currentActivity) {
        CrafterStopCraftActivity();
    } else if (!zombie.currentActivity) {
        CrafterStartCraftActivity(true, true);
        // The ingredients are in use from now on, so a later craft with the same id must count as
        // not yet ordered.
        zombie.crafterOrderedCraftId.clear();
    }
}

// An order asks for the whole count, whatever part of it the station already holds.
void ZombieCrafterRole::CrafterPlaceMissingDeliveryOrders(const Ref<WgoData>& station,
                                                          const Ref<CraftElementBase>& current) {
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    const Ref<Inventory> craftInventory = station->CraftableObjectCraftInventory();
    // Places one order for each missing ingredient. With 4 wood and 2 nails needed and 4 wood and
    // 1 nail held, wood is skipped and one order for 2 nails is placed.
    for (const Ref<NeedItemData> need : current->Requirements()) {
        // Fuel is not the crafter's to order, so a lack of it never holds back the start here.
        if (IsFuel(need)) continue;
        const int count = need->GetCount(station);
        if (HeldCount(craftInventory, need->Id()) >= count) continue;
        if (zone) zone->PlaceNewOrder(New<DeliveryOrder>(zombie.UniqueId(), New<Item>(need->Id(), count)));
        // Remembered so that the next re-evaluation knows the open deliveries belong to this craft
        // and leaves them in place.
        zombie.crafterOrderedCraftId = current->CraftId();
        // The zombie does not stand working while it waits for goods. Further missing ingredients
        // call this again, which then does nothing.
        CrafterStopCraftActivity();
    }
}

// Withdraws deliveries that nobody has claimed yet. A claimed one is left to its carrier and still
// arrives.
void ZombieCrafterRole::CrafterCancelUnclaimedDeliveryOrders() {
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    if (!zone || zombie.crafterOrders.IsEmpty()) return;
    // Collected first and removed afterwards, because each removal can reach
    // CrafterOnOrderRemoved, which takes the id out of the very list being walked.
    List<SGuid> unclaimed;
    for (const SGuid& orderId : zombie.crafterOrders) {
        const Ref<OrderBase> order = zone->FindOrder(orderId);
        if (Is<DeliveryOrder>(order) && !order->IsClaimed()) unclaimed.Add(orderId);
    }
    for (const SGuid& orderId : unclaimed) zone->RemoveOrder(orderId);
}

void ZombieCrafterRole::CrafterReevaluateCurrentCraft() { CrafterTryPlaceOrderForCurrentCraftOrStartIt(); }

void ZombieCrafterRole::CrafterOnDeliveryOrderExecuted(Ref<OrderBase>) {
    CrafterTryPlaceOrderForCurrentCraftOrStartIt();
}

// Takes up work for a crafter that has queued crafts but no activity. With an activity present it
// does nothing.
void ZombieCrafterRole::TryResumeCrafterWorkAfterLoad() {
    const Ref<CraftComponent> craft = CraftOf(zombie.AttachedWgoData());
    if (zombie.zombieType != ZombieType::Crafter || !craft || zombie.currentActivity || !craft->HasCraftsInQueue())
        return;
    CrafterTryPlaceOrderForCurrentCraftOrStartIt();
}

// The station's events

void ZombieCrafterRole::CrafterHandleCraftStatusChange(CraftComponentStatus status) {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    if (!station || IsScriptAnimatedSite(station)) return;
    if (status == CraftComponentStatus::Finished) CrafterTryPlaceOrderForCurrentCraftOrStartIt();

    // Read after the re-evaluation, which may have replaced the activity and moved on to another
    // craft.
    const Ref<ZombieCraftActivity> activity = zombie.GetZombieCraftActivity();
    const Ref<CraftElementBase> current = CurrentElementOf(station);
    // All four conditions must hold for a working animation; a paused activity or an auto crafter
    // shows Idle.
    const bool working =
        activity && status == CraftComponentStatus::Started && activity->IsActive() && !IsAutoCrafter(station);
    const AnimationState state =
        working && current ? zombie.CrafterGetAnimationStateForCraft(current->Def()) : AnimationState::Idle;
    if (state != zombie.curAnimState) CrafterSetAnimationState(state);
}

// Stores the state and announces it without comparing, so callers that can repeat themselves test
// for a change first.
void ZombieCrafterRole::CrafterSetAnimationState(AnimationState state) {
    zombie.curAnimState = state;
    zombie.OnAnimationStateChanged(state, false);
}

// Feeds the present status through the status handler, so an activity that starts, pauses or stops
// gets the same animation rules as a change of the craft.
void ZombieCrafterRole::CrafterOnCraftActivityStateChanged() {
    const Ref<CraftComponent> craft = CraftOf(zombie.AttachedWgoData());
    if (craft) CrafterHandleCraftStatusChange(craft->Status());
}

void ZombieCrafterRole::CrafterHandleCraftProgressChange(float progress) {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    // Only auto crafters need this: once the machine makes progress by itself, its worker is put
    // to rest. Script-driven sites are left alone.
    if (!IsAutoCrafter(station) || IsScriptAnimatedSite(station)) return;
    if (progress > 0 && zombie.curAnimState != AnimationState::Idle) CrafterSetAnimationState(AnimationState::Idle);
}

void ZombieCrafterRole::CrafterOnCraftAddedToQueue(Ref<CraftElementBase>) {
    CrafterTryPlaceOrderForCurrentCraftOrStartIt();
}

// A craft taken off the queue after its ingredients were ordered gives back what was delivered for it.
void ZombieCrafterRole::CrafterOnCraftRemovedFromQueue(Ref<CraftElementBase> craftElement) {
    // True when ingredients were ordered for this craft, none of its count is left and it did not
    // finish, so its goods are now without a use. A finished craft has used them and gives nothing
    // back.
    const bool wasOrdered = craftElement && craftElement->CraftId() == zombie.crafterOrderedCraftId &&
                            craftElement->Count() == 0 && !craftElement->IsFinished();
    if (wasOrdered) {
        CrafterDropCraftInventory();
        // Cleared before the re-evaluation below, so that a next craft with the same id places its
        // own orders.
        zombie.crafterOrderedCraftId.clear();
        if (const Ref<WorldZoneData> zone = zombie.GetWorldZoneData())
            zone->ClearOrders(zombie.crafterOrders.Snapshot());
        // A snapshot is passed because the list of ids shrinks as the orders are removed.
        CrafterTryPlaceOrderForCurrentCraftOrStartIt();
    }
    const Ref<CraftComponent> craft = CraftOf(zombie.AttachedWgoData());
    // The worker leaves only when nothing is current and nothing is queued.
    if (craft && !craft->CurrentCraftElement() && !craft->HasCraftsInQueue()) CrafterStopCraftActivity();
}

void ZombieCrafterRole::CrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase>) {
    // Stopped first because the re-evaluation starts work only when no activity exists; the next
    // craft thus gets a fresh one with its sub-ticks at zero.
    CrafterStopCraftActivity();
    CrafterTryPlaceOrderForCurrentCraftOrStartIt();
}

void ZombieCrafterRole::CrafterDropCraftInventory() {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<Inventory> craftInventory = station ? station->CraftableObjectCraftInventory() : nullptr;
    if (!craftInventory) return;
    // The stacks are noted, the inventory is emptied, and only then are they dropped, so no stack
    // lies on the ground and in the station at once.
    const List<Ref<Item>> stacks = craftInventory->Data()->GetInventory().Snapshot();
    craftInventory->Clear();
    for (const Ref<Item>& stack : stacks) zombie.DropCarried(stack, zombie.Position());
}

// The activity

void ZombieCrafterRole::CrafterStartCraftActivity(bool resetTicks, bool continueQueue) {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    if (!station) return;
    if (const Ref<IWorkActivity> previous = zombie.currentActivity) {
        // The old activity must stop reporting to this record, or its later state changes would
        // still alter the animation.
        if (const Ref<ZombieCraftActivity> old = As<ZombieCraftActivity>(previous))
            old->OnActiveStateChanged.Remove(&zombie, &ZombieWgoData::CrafterOnCraftActivityStateChanged);
    }
    const Ref<ZombieCraftActivity> activity = New<ZombieCraftActivity>(station, &zombie);
    // Set before the handler is called, since the handler reads the activity from the record.
    zombie.currentActivity = activity;
    activity->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::CrafterOnCraftActivityStateChanged);
    CrafterOnCraftActivityStateChanged();
    if (const Ref<CraftSystemData> system = zombie.SavedCraftSystem()) system->AddWorker(activity);
    zombie.UpdateAttachedWgoViewWidgets();

    const Ref<CraftComponent> craft = station->GetCraftComponent();
    if (!craft) return;
    if (resetTicks) craft->SetZombieSubTicks(0);
    // A result that still waits to be picked up blocks the station, so the queue is not continued
    // until it is gone.
    if (continueQueue && craft->Status() != CraftComponentStatus::WaitingForWorkerPickUp)
        craft->TryContinueFromQueue(false);
}

// Does nothing without an activity, so it can be called from several places for the same end.
void ZombieCrafterRole::CrafterStopCraftActivity() {
    const Ref<ZombieCraftActivity> activity = zombie.GetZombieCraftActivity();
    if (!activity) return;
    if (const Ref<CraftSystemData> system = zombie.SavedCraftSystem()) system->RemoveWorker(activity);
    activity->OnActiveStateChanged.Remove(&zombie, &ZombieWgoData::CrafterOnCraftActivityStateChanged);
    // Cleared before the handler runs, which then finds no activity and chooses Idle.
    zombie.currentActivity = nullptr;
    CrafterOnCraftActivityStateChanged();
}

// Orders aimed at the crafter

void ZombieCrafterRole::CrafterOnOrderAdded(Ref<OrderBase> order) {
    // The zone reports orders of all its targets; only those aimed at this zombie enter its list.
    if (!order || order->TargetWgoUniqueId() != zombie.UniqueId()) return;
    zombie.crafterOrders.Add(order->UniqueId());
    zombie.CrafterOnOrderAddedEvent();
    zombie.UpdateAttachedWgoViewWidgets();
}

void ZombieCrafterRole::CrafterOnOrderRemoved(Ref<OrderBase> order) {
    if (!order || order->TargetWgoUniqueId() != zombie.UniqueId()) return;
    // Taken out by id, which lets CrafterCurrentOrder move on to the next one in the list.
    zombie.crafterOrders.Remove(order->UniqueId());
    zombie.CrafterOnOrderRemovedEvent();
    zombie.UpdateAttachedWgoViewWidgets();
}

// Both kinds end in a re-evaluation, but a pick-up waits for the other orders first. Any other
// kind is an error of the caller and throws.
void ZombieCrafterRole::CrafterOnOrderExecuted(Ref<OrderBase> order) {
    if (Is<DeliveryOrder>(order)) return CrafterTryPlaceOrderForCurrentCraftOrStartIt();
    if (Is<PickupOrder>(order)) return CrafterOnPickupOrderExecuted(order);
    throw ArgumentOutOfRangeException("order");
}

// The crafter goes on only once the last of its orders is done.
void ZombieCrafterRole::CrafterOnPickupOrderExecuted(const Ref<OrderBase>& order) {
    const SGuid executedId = order->UniqueId();
    // The executed order may still be in the list, so its own id is left out of the test. With
    // orders A and B open, executing A finds B and waits; with only A listed, the crafter goes on.
    if (zombie.crafterOrders.Any([&](const SGuid& orderId) { return orderId != executedId; })) return;
    CrafterTryPlaceOrderForCurrentCraftOrStartIt();
}

// Stores a finished result at the station and asks for a carrier. The open pick-up order then
// holds back each re-evaluation until the result has been fetched.
void ZombieCrafterRole::CrafterAddCraftDrop(Ref<Item> item) {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    if (const Ref<WorldZoneData> zone = zombie.GetWorldZoneData())
        zone->PlaceNewOrder(New<PickupOrder>(zombie.UniqueId(), item));
    if (const Ref<Inventory> craftInventory = station ? station->CraftableObjectCraftInventory() : nullptr)
        craftInventory->AddItemToInventory(item);
    // The craft that was ordered for is done, so the next one orders anew even if it has the same
    // id.
    zombie.crafterOrderedCraftId.clear();
}

// A big result lies at the station already: the crafter takes nothing and finishes the craft itself.
void ZombieCrafterRole::CrafterFinishAndContinueAfterBigItemDropped() {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(station);
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    if (!craft) return;
    // Nothing is carried by this order; it only stands in the list while the craft is finished. A
    // re-evaluation set off by that meets an open PickupOrder and returns, instead of starting the
    // next craft too early.
    const Ref<PickupOrder> pickup = New<PickupOrder>(zombie.UniqueId(), Item::Empty());
    if (zone) zone->PlaceNewOrder(pickup);

    Ref<CraftDefBase> restartDef;
    Ref<SharedValue<GameRes>> keptRes;
    if (craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp) {
        const Ref<CraftElementBase> current = craft->CurrentCraftElement();
        const Ref<SharedValue<GameRes>> customRes = CustomResOf(current);
        // Definition and values are taken before TryFinishCurCraft, as the current element may be
        // another one or none afterwards. The values are copied into a new object for the same
        // reason.
        if (customRes && customRes->Get("auto_start_same_craft_after_pickup") == 1) {
            restartDef = current->ParamsData()->CraftDef();
            keptRes = New<SharedValue<GameRes>>();
            keptRes->Set(*customRes);
        }
        craft->TryFinishCurCraft();
        WgoDrops::DropStoredTechPoints(*station);
    }
    // The order is removed and then reported as executed, which sends the crafter down the same
    // path as a real pick-up, including the wait for other open orders.
    if (zone) zone->RemoveOrder(pickup->UniqueId());
    CrafterOnOrderExecuted(pickup);
    if (!restartDef) return;
    // Reached only for a craft that asked to repeat itself. The craft is started first and the
    // worker renewed after it, so that the new activity finds it in place.
    StartSameCraftAgainAfterPickup(station, restartDef, keptRes);
    CrafterRestartAfterPickup();
}

void ZombieCrafterRole::StartSameCraftAgainAfterPickup(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef,
                                                       const Ref<SharedValue<GameRes>>& customRes) {
    const Ref<CraftComponent> craft = CraftOf(station);
    if (!craft || !craftDef) return;
    const Ref<CraftParamsData> params =
        New<CraftParamsData>(craftDef->id, station, CraftParamsData::CraftParamsType::Common, -1);
    // The kept values go in first and the three marks are set over them, so these hold 1 whatever
    // was copied.
    if (!params->customRes) params->customRes = New<SharedValue<GameRes>>();
    if (customRes) params->customRes->Set(*customRes);
    // Set again on the new craft, so that its own pick-up finds the value 1 and repeats the craft
    // once more.
    params->customRes->Set("auto_start_same_craft_after_pickup", 1);
    params->customRes->Set("do_not_check_multiinventory_space", 1);
    params->customRes->Set("do_not_check_worker_dependent_values", 1);
    craft->TryStartCraft(New<CraftElement>(craftDef->id, 1, params));
}

// Replaces the activity instead of keeping it, so the repeated craft begins with sub-ticks at zero
// and the queue is asked to continue.
void ZombieCrafterRole::CrafterRestartAfterPickup() {
    CrafterStopCraftActivity();
    CrafterStartCraftActivity(true, true);
}

// Animations and tools

AnimationState ZombieWgoData::CrafterGetAnimationStateForCraft(const Ref<CraftDefBase>& craftDef) const {
    // An automatic craft needs no tool in hand, whatever the station or the craft names.
    if (craftDef && craftDef->isAuto) return AnimationState::Idle;
    constexpr int TOOL_ANIMATION_OFFSET = 19;  // Axe 1 is ToolAxe 20, and so on
    const Ref<CraftDef> craft = As<CraftDef>(craftDef);
    // The craft's own tool goes before the station's. The sum works only while ItemType and
    // AnimationState list the tools in the same order: item type 3 gives animation 22.
    if (craft && craft->customItemTypeAction != ItemType::None)
        return static_cast<AnimationState>(static_cast<int>(craft->customItemTypeAction) + TOOL_ANIMATION_OFFSET);
    const Ref<WgoData> station = AttachedWgoData();
    const Ref<WGODef> stationDef = station ? station->Definition() : nullptr;
    const ItemType tool = stationDef ? stationDef->toolAction.actionableTool : ItemType::None;
    return static_cast<AnimationState>(static_cast<int>(tool) + TOOL_ANIMATION_OFFSET);
}

// Returns true only when the zombie stands at the work point of a started craft. The state may
// already hold the site's animation when the result is false, so callers must go by the result.
bool ZombieCrafterRole::CrafterTryGetWorkPointAnimation(AnimationState& state) const {
    state = AnimationState::Idle;
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(station);
    if (zombie.zombieType != ZombieType::Crafter || !craft) return false;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    // Once the result waits to be picked up, the swinging is over although the craft still counts
    // as started.
    if (!current || !current->IsStarted() || craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp)
        return false;
    const ZombieSiteWork::Site* site = ZombieSiteWork::SiteOfStation(station);
    if (!site) return false;
    state = WorkAnimationAt(*site);
    return zombie.IsAtWorkPoint(current, site->heldPointKey, site->waitFlag);
}

// Leaves the animation untouched when the zombie is not at its work point, for instance while it
// walks. At the point, a missing tool gives Idle instead of the site's animation.
void ZombieCrafterRole::CrafterUpdateWorkPointAnimation() {
    AnimationState workAnimation = AnimationState::Idle;
    if (!CrafterTryGetWorkPointAnimation(workAnimation)) return;
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<CraftElementBase> current = CurrentElementOf(station);
    const bool hasTool = current && zombie.HasToolForWork(station, current->Def());
    CrafterSetAnimationState(hasTool ? workAnimation : AnimationState::Idle);
}

// Looks at the work again after the tool has changed, as both a better and a missing tool can
// alter what is possible.
void ZombieCrafterRole::CrafterOnToolChanged() {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(station);
    if (zombie.attachedWgoDataUniqueId.IsEmpty() || !craft) return;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    if (current && current->IsStarted() && !zombie.currentActivity) {
        // The craft was under way without a worker, so its sub-ticks are kept and work goes on
        // where it stopped.
        CrafterStartCraftActivity(false, true);
    } else if (craft->HasCraftsInQueue()) {
        CrafterTryPlaceOrderForCurrentCraftOrStartIt();
    }
    // Runs whichever branch was taken, so that the craft's manual state, the animation and the
    // widgets all match the new tool.
    craft->UpdateCanContinueManualCraftState(Time::DeltaTime());
    CrafterUpdateWorkPointAnimation();
    zombie.UpdateAttachedWgoViewWidgets();
}

// Some crafts need no mastery at all; the rest ask the station's talent.
bool ZombieCrafterRole::CrafterIsEnoughMastery(const Ref<WgoData>& station) {
    const Ref<WGODef> stationDef = station ? station->Definition() : nullptr;
    const std::string talent = stationDef ? stationDef->talent : std::string();
    const Ref<CraftElementBase> current = CurrentElementOf(station);
    const Ref<CraftDefBase> craftDef = current ? current->Def() : nullptr;
    // With no craft to ask, the station's own lock decides, or level 1 if the station has no
    // definition.
    if (!craftDef) return zombie.GetMasteryLevelForTalentBranch(talent) >= (stationDef ? stationDef->MasteryLock() : 1);
    if (craftDef->isStarCraft || craftDef->isAutopsyCraft || craftDef->isPocketExtractCraft || Is<SurveyDef>(craftDef))
        return true;
    return zombie.GetMasteryLevelForTalentBranch(talent, craftDef) >= craftDef->talentLock;
}

// The record's entries

void ZombieWgoData::CrafterHandleCraftStatusChange(CraftComponentStatus status) {
    ZombieCrafterRole(*this).CrafterHandleCraftStatusChange(status);
}

void ZombieWgoData::CrafterHandleCraftProgressChange(float progress) {
    ZombieCrafterRole(*this).CrafterHandleCraftProgressChange(progress);
}

// This entry and those around it are members of the record because subscriptions need an object
// that outlives the call; the role made here keeps nothing but a reference.
void ZombieWgoData::CrafterOnCraftAddedToQueue(Ref<CraftElementBase> craftElement) {
    ZombieCrafterRole(*this).CrafterOnCraftAddedToQueue(craftElement);
}

void ZombieWgoData::CrafterOnCraftRemovedFromQueue(Ref<CraftElementBase> craftElement) {
    ZombieCrafterRole(*this).CrafterOnCraftRemovedFromQueue(craftElement);
}

void ZombieWgoData::CrafterOnCraftActivityStateChanged() {
    ZombieCrafterRole(*this).CrafterOnCraftActivityStateChanged();
}

bool ZombieWgoData::CrafterIsEnoughMastery(const Ref<WgoData>& station) {
    return ZombieCrafterRole(*this).CrafterIsEnoughMastery(station);
}

void ZombieWgoData::CrafterOnToolChanged() { ZombieCrafterRole(*this).CrafterOnToolChanged(); }

void ZombieWgoData::CrafterOnOrderExecuted(Ref<OrderBase> order) {
    ZombieCrafterRole(*this).CrafterOnOrderExecuted(order);
}

void ZombieWgoData::CrafterUpdateWorkPointAnimation() { ZombieCrafterRole(*this).CrafterUpdateWorkPointAnimation(); }

void ZombieWgoData::CrafterAddCraftDrop(Ref<Item> item) { ZombieCrafterRole(*this).CrafterAddCraftDrop(item); }

void ZombieWgoData::CrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement) {
    ZombieCrafterRole(*this).CrafterOnAttachedWgoCraftEnd(craftElement);
}

void ZombieWgoData::CrafterReevaluateCurrentCraft() { ZombieCrafterRole(*this).CrafterReevaluateCurrentCraft(); }

void ZombieWgoData::CrafterFinishAndContinueAfterBigItemDropped() {
    ZombieCrafterRole(*this).CrafterFinishAndContinueAfterBigItemDropped();
}

}  // namespace hollowmere
