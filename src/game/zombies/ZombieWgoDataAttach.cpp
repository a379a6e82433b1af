/*
 * Binds a zombie to a crafting, conveyor, caretaker or power station, and later undoes that
 * binding and those of the other roles. An attach method records role, station id and body through
 * SetAttachment, takes the worker place with TrySetWorker, and then hooks up events and starts
 * work where the role needs it. UnAttachFromWgoData picks the release step by zombieType, clears
 * the station's worker and only then wipes the attachment fields. The release steps read the role
 * and the carried items, so those fields must stay intact until ReleaseRole has returned.
 */
#include "engine/core/Time.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieDeliveryIndication.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"
#include "game/zombies/roles/ZombieConveyorCrafterRole.h"
#include "game/zombies/roles/ZombieConveyorTransporterRole.h"
#include "game/zombies/roles/ZombieCrafterRole.h"
#include "game/zombies/roles/ZombieGardenerRole.h"
#include "game/zombies/roles/ZombieQuarrymanRole.h"

namespace hollowmere {

namespace {

constexpr std::string_view STAYING_AT_PORTER_STATION = "is_staying_at_porter_station";
// ReleasePorter compares item ids with this one and leaves matching entries out of the drop.
constexpr std::string_view PORTER_SLOT_FILLER = "fake_porter_slot_filler";

// Null and empty items are skipped, so a release step can pass whatever the zombie holds without
// checking its hands first.
void DropInScene(const Ref<Item>& item, const std::string& sceneId, Vector3 at) {
    if (!item || item->IsEmpty()) return;
    MainGame::Instance()->dropSystem->DropItem(item, sceneId, at);
}

}  // namespace

// Shared steps

void ZombieWgoData::SetAttachment(ZombieType type, SGuid stationId, Ref<Item> body) {
    // Role, station id and body change together. The pointer is cleared along with the id so that
    // it cannot go on naming the former station; callers fetch the new one through
    // AttachedWgoData() afterwards.
    zombieType = type;
    attachedWgoDataUniqueId = stationId;
    attachedWgoData = nullptr;
    zombieItem = std::move(body);
}

// The station must have a craft component, while the zone is optional. Each handler added here has
// its counterpart in UnsubscribeCrafterCraft or UnsubscribeZoneOrders; a new one needs the same,
// or it would still be registered after the zombie has left.
void ZombieWgoData::SubscribeCrafter(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    craft->OnStatusChanged.Add(this, &ZombieWgoData::CrafterHandleCraftStatusChange);
    craft->OnCraftCurProgressNormalizedChanged.Add(this, &ZombieWgoData::CrafterHandleCraftProgressChange);
    if (const Ref<WorldZoneData> zone = GetWorldZoneData()) {
        zone->OnOrderRemoved.Add(this, &ZombieWgoData::OnOrderRemoved);
        zone->OnOrderAdded.Add(this, &ZombieWgoData::OnOrderAdded);
    }
    craft->OnCraftAddedToQueue.Add(this, &ZombieWgoData::CrafterOnCraftAddedToQueue);
    craft->OnCraftRemovedFromQueue.Add(this, &ZombieWgoData::CrafterOnCraftRemovedFromQueue);
}

// Covers only the craft half of SubscribeCrafter. The zone handlers stay on until ReleaseCrafter
// has cleared its orders.
void ZombieWgoData::UnsubscribeCrafterCraft(const Ref<CraftComponent>& craft) {
    craft->OnStatusChanged.Remove(this, &ZombieWgoData::CrafterHandleCraftStatusChange);
    craft->OnCraftCurProgressNormalizedChanged.Remove(this, &ZombieWgoData::CrafterHandleCraftProgressChange);
    craft->OnCraftAddedToQueue.Remove(this, &ZombieWgoData::CrafterOnCraftAddedToQueue);
    craft->OnCraftRemovedFromQueue.Remove(this, &ZombieWgoData::CrafterOnCraftRemovedFromQueue);
}

// Two separate handlers listen to the same status event, and progress goes to the handler that
// plain crafters use as well. Zone orders are not subscribed for this role.
void ZombieWgoData::SubscribeConveyorCrafter(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    craft->OnStatusChanged.Add(this, &ZombieWgoData::ConveyorCrafterHandleCraftStatusChange);
    craft->OnStatusChanged.Add(this, &ZombieWgoData::ConveyorHadleCraftStatusChange);
    craft->OnCraftCurProgressNormalizedChanged.Add(this, &ZombieWgoData::CrafterHandleCraftProgressChange);
    craft->OnCraftAddedToQueue.Add(this, &ZombieWgoData::ConveyorCrafterOnCraftAddedToQueue);
    craft->OnCraftRemovedFromQueue.Add(this, &ZombieWgoData::ConveyorCrafterOnCraftRemovedFromQueue);
    const Ref<ICraftable> craftable = craft->CraftableObject();
    const Ref<Inventory> inventory = craftable ? craftable->CraftableObjectCraftInventory() : nullptr;
    // The craftable and its inventory may both be absent; the zombie then works without hearing
    // about added items.
    if (inventory) inventory->OnItemsAdd.Add(this, &ZombieWgoData::ConveyorCrafterOnItemsAdded);
}

// Mirrors SubscribeConveyorCrafter line by line, including both status handlers. The inventory is
// looked up afresh, so the handler is taken off the one the craftable reports at release time.
void ZombieWgoData::UnsubscribeConveyorCrafter(const Ref<CraftComponent>& craft) {
    craft->OnStatusChanged.Remove(this, &ZombieWgoData::ConveyorCrafterHandleCraftStatusChange);
    craft->OnStatusChanged.Remove(this, &ZombieWgoData::ConveyorHadleCraftStatusChange);
    craft->OnCraftCurProgressNormalizedChanged.Remove(this, &ZombieWgoData::CrafterHandleCraftProgressChange);
    craft->OnCraftAddedToQueue.Remove(this, &ZombieWgoData::ConveyorCrafterOnCraftAddedToQueue);
    craft->OnCraftRemovedFromQueue.Remove(this, &ZombieWgoData::ConveyorCrafterOnCraftRemovedFromQueue);
    const Ref<ICraftable> craftable = craft->CraftableObject();
    const Ref<Inventory> inventory = craftable ? craftable->CraftableObjectCraftInventory() : nullptr;
    if (inventory) inventory->OnItemsAdd.Remove(this, &ZombieWgoData::ConveyorCrafterOnItemsAdded);
}

// Unlike SubscribeCrafter, this leaves OnOrderAdded alone.
void ZombieWgoData::SubscribeZoneOrderRemoved() {
    if (const Ref<WorldZoneData> zone = GetWorldZoneData()) {
        zone->OnOrderRemoved.Add(this, &ZombieWgoData::OnOrderRemoved);
    }
}

// Serves roles with different subscriptions: a crafter added both handlers, a caretaker only the
// one for removed orders, and both are taken off in either case.
void ZombieWgoData::UnsubscribeZoneOrders() {
    if (const Ref<WorldZoneData> zone = GetWorldZoneData()) {
        zone->OnOrderRemoved.Remove(this, &ZombieWgoData::OnOrderRemoved);
        zone->OnOrderAdded.Remove(this, &ZombieWgoData::OnOrderAdded);
    }
}

// Attaching

void ZombieWgoData::AttachToCraftWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData) {
    SetAttachment(ZombieType::Crafter, uniqueId, std::move(zombie));
    const Ref<WgoData> station = AttachedWgoData();
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // Called once by hand because a subscription reports only later changes; a station already in
    // the middle of a craft would otherwise not pass its present status to the new worker.
    CrafterHandleCraftStatusChange(craft->Status());
    station->TrySetWorker(this, std::move(dockPointData));
    SubscribeCrafter(station);
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    // A craft that is already under way is carried on; otherwise a non-empty queue leads to
    // ordering or starting the current craft. If an activity is already running, the first test
    // fails and the queue is still looked at.
    if (current && current->IsStarted() && !currentActivity) {
        ZombieCrafterRole(*this).CrafterStartCraftActivity(false, true);
    } else if (craft->HasCraftsInQueue()) {
        ZombieCrafterRole(*this).CrafterTryPlaceOrderForCurrentCraftOrStartIt();
    }
}

// Keeps the sequence of the crafter attach: status handler by hand, worker place, subscriptions,
// then work. With a queue but no started craft it tries to start the current craft directly,
// without the ordering step a crafter has.
void ZombieWgoData::AttachToConveyorCraftWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData) {
    SetAttachment(ZombieType::ConveyorCrafter, uniqueId, std::move(zombie));
    const Ref<WgoData> station = AttachedWgoData();
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    ConveyorCrafterHandleCraftStatusChange(craft->Status());
    station->TrySetWorker(this, std::move(dockPointData));
    SubscribeConveyorCrafter(station);
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    ZombieConveyorCrafterRole conveyorCrafter(*this);
    if (current && current->IsStarted() && !currentActivity) {
        conveyorCrafter.ConveyorCrafterStartCraftActivity(false);
    } else if (craft->HasCraftsInQueue()) {
        conveyorCrafter.ConveyorCrafterTryStartCurrentCraft();
    }
}

void ZombieWgoData::AttachToStationWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData) {
    // The type is set ahead of SetAttachment so that the state change below already runs for a
    // caretaker. The station id still has its earlier value at that moment.
    zombieType = ZombieType::Caretaker;
    SetCaretakerState(ZombieCaretakerState::OnStation);
    SetAttachment(ZombieType::Caretaker, uniqueId, std::move(zombie));
    const Ref<WgoData> station = AttachedWgoData();
    station->TrySetWorker(this, std::move(dockPointData));
    SubscribeZoneOrderRemoved();
    // Comes after TrySetWorker, so the zone's workbenches are redrawn with the new caretaker in
    // place.
    ZombieDeliveryIndication::RedrawCrafterWorkbenchesInZone(station->GetWorldZoneData());
}

void ZombieWgoData::AttachToPowerSourceWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData) {
    // A worker shares the caretaker's state field and is simply put OnStation. It subscribes to
    // nothing here, which is why ReleaseRole has nothing to undo for this type.
    zombieType = ZombieType::Worker;
    SetCaretakerState(ZombieCaretakerState::OnStation);
    SetAttachment(ZombieType::Worker, uniqueId, std::move(zombie));
    AttachedWgoData()->TrySetWorker(this, std::move(dockPointData));
}

// Releasing

void ZombieWgoData::UnAttachFromWgoData(bool dropPorterInventoryNearPlayer) {
    const Ref<WgoData> station = AttachedWgoData();
    // Calling this for a zombie without a station is a caller's error and throws before any
    // release step runs.
    if (!station) throw InvalidOperationException(Format("{0} works for no station", ToString()));
    SetDefaultAnimState();
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // A craft that only waits for its worker to pick it up is finished now, while the zombie still
    // holds the worker place.
    if (craft && !craft->IsRemovingDestroyCraft() && craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp) {
        craft->TryFinishCurCraft();
    }
    // Both values are read early because ClearAttachment turns the type into Free, while the
    // redraw at the end still has to know the old role and zone.
    const bool wasCaretaker = zombieType == ZombieType::Caretaker;
    const Ref<WorldZoneData> stationZone = station->GetWorldZoneData();
    ReleaseRole(station, dropPorterInventoryNearPlayer);
    station->ClearWorker();
    // Evaluated after ClearWorker so that the craft is judged without this worker.
    if (craft) craft->UpdateCanContinueManualCraftState(Time::DeltaTime());
    // Has to precede ClearAttachment, which erases the station id the widgets belong to.
    UpdateAttachedWgoViewWidgets();
    ClearAttachment();
    if (wasCaretaker) ZombieDeliveryIndication::RedrawCrafterWorkbenchesInZone(stationZone);
}

// Leaves the zombie Free and standing still. Anything that still needs the role or the station
// must run before this.
void ZombieWgoData::ClearAttachment() {
    attachedWgoDataUniqueId = SGuid::Empty();
    attachedWgoData = nullptr;
    takenDockPointsParentSGuid = SGuid::Empty();
    zombieType = ZombieType::Free;
    GetMovementComponent()->ForceStop();
}

// Undoes what the current role set up, but leaves zombieType as it is for the caller to reset. The
// passed station is the one held at the start of the release, which matters for a gardener, whose
// station id changes on the way.
void ZombieWgoData::ReleaseRole(const Ref<WgoData>& station, bool dropPorterInventoryNearPlayer) {
    switch (zombieType) {
        case ZombieType::Crafter: return ReleaseCrafter(station);
        case ZombieType::Caretaker:
            ZombieCaretakerRole(*this).CaretakerTryStopOrderExecution();
            caretakerCurrentMovementTargetUniqueId = SGuid::Empty();
            // The load is dropped before the hands are emptied; the other way round the field
            // would already hold the empty item and the load would be lost.
            DropCarried(caretakerPortableItem, Position());
            SetCaretakerPortableItem(Item::Empty());
            return UnsubscribeZoneOrders();
        case ZombieType::ConveyorCrafter:
            // Handlers go first, so that nothing the stopping activity reports on the craft
            // reaches this zombie.
            if (station->GetCraftComponent()) UnsubscribeConveyorCrafter(station->GetCraftComponent());
            return ZombieConveyorCrafterRole(*this).ConveyorCrafterStopCraftActivity();
        case ZombieType::Porter: return ReleasePorter(station, dropPorterInventoryNearPlayer);
        case ZombieType::Gardener: return ReleaseGardener(station);
        case ZombieType::ConveyorTransporter:
            ZombieConveyorTransporterRole(*this).ConveyorTransporterTryStopOrderExecution();
            conveyorTransporterCurrentMovementTargetUniqueId = SGuid::Empty();
            DropCarried(conveyorTransporterPortableItem, Position());
            SetConveyorTransporterPortableItem(Item::Empty());
            return UnsubscribeZoneOrders();
        case ZombieType::Fighter: return GetGameResStr().Remove("fighters_flag");
        case ZombieType::Quarryman: return ReleaseQuarryman(station);
        case ZombieType::Worker:
        case ZombieType::Free: return;
    }
    // Reached only by a value outside the listed cases, since each case returns.
    throw ArgumentOutOfRangeException(Format("zombieType {0}", static_cast<int>(zombieType)));
}

// The craft handlers come off before the activity is stopped, so a status change caused by
// stopping is not taken for new work. The zone handlers come off last, after the crafter's orders
// have been cleared.
void ZombieWgoData::ReleaseCrafter(const Ref<WgoData>& station) {
    ZombieCrafterRole(*this).CrafterDropCraftInventory();
    if (station->GetCraftComponent()) UnsubscribeCrafterCraft(station->GetCraftComponent());
    // A snapshot is passed because OnOrderRemoved is still subscribed: the crafter's own list may
    // change while the zone works through the orders.
    if (const Ref<WorldZoneData> zone = GetWorldZoneData()) zone->ClearOrders(crafterOrders.Snapshot());
    ZombieCrafterRole(*this).CrafterStopCraftActivity();
    crafterOrderedCraftId.clear();
    UnsubscribeZoneOrders();
}

void ZombieWgoData::ReleasePorter(const Ref<WgoData>& station, bool dropNearPlayer) {
    SetGameRes(std::string(STAYING_AT_PORTER_STATION), 0);
    std::string sceneId = WorldId();
    Vector3 at = Position();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Without a player the drop falls back to the zombie's own scene and position, even if the
    // caller asked for the player's side.
    if (dropNearPlayer && player) {
        const Vector2 facing = player->GetDirection();
        // The flat direction's y becomes the world's z. A player at (10, 0, 4) facing (1, 0) gets
        // the items at (11, 0, 4); facing (0, 1) puts them at (10, 0, 5).
        at = player->Position() + Vector3{facing.x, 0, facing.y};
        sceneId = player->currentGameSceneId;
    }
    if (porterInventory) {
        for (const Ref<Item> item : porterInventory->Data()->GetInventory().Snapshot()) {
            if (item && item->id != PORTER_SLOT_FILLER) DropInScene(item, sceneId, at);
        }
    }
    // The loop does not take items out one by one; letting go of the whole inventory ends the
    // porter's hold on them.
    porterInventory = nullptr;
    station->SetTriggerToAnimator("backpack_anim");
    SetIsInteractable(true);
}

// Work and order are stopped first, then the load and cargo are dropped. The load sits in
// caretakerPortableItem, a field gardeners and quarrymen share with caretakers.
void ZombieWgoData::ReleaseGardener(const Ref<WgoData>& station) {
    GardenerStopWorkActivity(SGuid::Empty(), true);
    ZombieGardenerRole(*this).GardenerStopCraftActivity(true);
    ZombieGardenerRole(*this).GardenerTryStopOrderExecution();
    gardenerCurrentMovementTargetUniqueId = SGuid::Empty();
    DropCarried(caretakerPortableItem, Position());
    SetCaretakerPortableItem(Item::Empty());
    ZombieGardenerRole(*this).GardenerDropCargo();
    ZombieGardenerRole(*this).GardenerClearBedWorkerIfMe(station);
    // Points the attachment back at the gardener's own station for the rest of the release, until
    // ClearAttachment erases it. gardenerStation must be copied before it is emptied.
    attachedWgoData = nullptr;
    attachedWgoDataUniqueId = gardenerStation;
    gardenerStation = SGuid::Empty();
    if (const Ref<WorldZoneData> zone = GetWorldZoneData()) {
        zone->OnOrderRemoved.Remove(this, &ZombieWgoData::OnOrderRemoved);
    }
}

void ZombieWgoData::ReleaseQuarryman(const Ref<WgoData>& station) {
    if (station->GetCraftComponent()) {
        station->GetCraftComponent()->OnStatusChanged.Remove(this, &ZombieWgoData::QuarrymanHandleCraftStatusChange);
    }
    ZombieQuarrymanRole(*this).QuarrymanStopCraftActivity();
    quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    quarrymanCurrentTargetUniqueId = SGuid::Empty();
    // Mining and waiting for storage count as being at the foot of the quarry, and the role picks
    // the drop position accordingly. Other states pass false.
    const bool atQuarryFoot =
        quarrymanState == ZombieQuarrymanState::Mining || quarrymanState == ZombieQuarrymanState::WaitingForStorage;
    DropCarried(caretakerPortableItem, ZombieQuarrymanRole(*this).QuarrymanGetDropPosition(atQuarryFoot));
    SetCaretakerPortableItem(Item::Empty());
}

void ZombieWgoData::DropCarried(const Ref<Item>& item, Vector3 at) { DropInScene(item, WorldId(), at); }

// Clean-up hooks

void ZombieWgoData::DeInit() {
    WgoData::DeInit();
    const Ref<WgoData> station = AttachedWgoData();
    const Ref<CraftComponent> craft = station ? station->GetCraftComponent() : nullptr;
    if (!craft) return;
    craft->OnStatusChanged.Remove(this, &ZombieWgoData::CrafterHandleCraftStatusChange);
    craft->OnStatusChanged.Remove(this, &ZombieWgoData::QuarrymanHandleCraftStatusChange);
}

void ZombieWgoData::OnReleaseWgoPartToPool() {
    WgoData::OnReleaseWgoPartToPool();
    OnAnimationStateChanged(AnimationState{}, false);
}

}  // namespace hollowmere
