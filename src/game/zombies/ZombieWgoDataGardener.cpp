/*
 * Sends a gardener between its station, garden plots and workbenches, with one claimed order at a
 * time, and empties its cargo into the zone's storages when it comes home. The order's type picks
 * the first state and target, GardenerOnPathSuccess starts the work that the state calls for, and
 * the update watches that work and retries failures. A claim is held both by the order and by
 * gardenerExecutingOrder, and it is dropped before the order is removed. The attached object can
 * be a plot during work, while gardenerStation always names the home.
 */
#include "game/building/BuildMoveHelper.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/crafting/Orders.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// Where a gardener walks, which orders it takes and what it does at its station.

namespace {

using State = ZombieGardenerState;
using StartResult = MovementComponent::StartPathResult;

constexpr float GARDENER_SPEED = 1.5f;

bool IsTargetableByGardener(const Ref<DockPointData>& dock, Vector3) {
    // A dock without baked data is refused as well, since its targeting setting cannot be read.
    return dock->BakedData() && !dock->BakedData()->DisableTargetingForCaretaker();
}

// How much of the stack the inventories can take between them, filling each in turn.
int GetDepositableCount(const List<Ref<Inventory>>& inventories, const Ref<Item>& item) {
    int depositable = 0;
    int rest = item->Count();
    for (const Ref<Inventory>& inventory : inventories) {
        if (rest < 1) break;
        // Nothing is moved here, only counted. For a stack of 10 and two inventories with room for
        // 4 and 3, rest goes from 10 to 6 to 3 and the result is 7.
        const int fits = inventory->Data()->CanAddItemCountToInventory(item->Definition(), rest, true);
        depositable += fits;
        rest -= fits;
    }
    return depositable;
}

Direction NearestDockDirection(const Ref<WgoData>& target, Vector3 from, Direction fallback) {
    const Ref<DockPointData> dock = target->GetNearestDockPointData(from);
    return dock ? target->GetDockPointDataDirection(dock) : fallback;
}

}  // namespace

// Reads

bool ZombieWgoData::GardenerCargoIsEmpty() const {
    // A gardener may have no cargo inventory at all, which counts as empty.
    return !gardenerCargoInventory || gardenerCargoInventory->Data()->IsInventoryEmpty();
}

bool ZombieWgoData::GardenerCanCarry(const Ref<Item>& item) {
    // Nothing to carry needs no room, so the answer is yes without a look at the cargo.
    if (!item || item->IsEmpty()) return true;
    return GardenerCargo()->Data()->CanAddItemToInventory(item, true, false);
}

Ref<OrderBase> ZombieWgoData::GardenerExecutingOrder() const {
    if (gardenerExecutingOrder.IsEmpty()) return nullptr;
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    // The result is null once the zone no longer lists the order, even though the id on the
    // gardener's side is still set.
    return zone ? zone->FindOrder(gardenerExecutingOrder) : nullptr;
}

Ref<WgoData> ZombieWgoData::GardenerCurrentTarget() const {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? world->GetWgoData(gardenerCurrentTargetUniqueId) : nullptr;
}

bool ZombieWgoData::IsGardenerHarvestState(ZombieGardenerState state) {
    // WaitingForWgoDeath belongs to the harvest too: GardenerUpdateGathering switches to it while
    // the plot's death is delayed.
    return state == State::GoToGardenBedToTakePlants || state == State::GatheringPlants ||
           state == State::WaitingForWgoDeath;
}

bool ZombieWgoData::GardenerHoldsShovel() const {
    const Ref<Item> hand = Hand();
    return hand && !hand->IsEmpty() && hand->Definition() && hand->Definition()->type == ItemType::Shovel;
}

bool ZombieWgoData::GardenerIsAnyMultiInventoryWithSpaceForPortableItemExists() const {
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    if (!zone || !caretakerPortableItem || caretakerPortableItem->IsEmpty()) return false;
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas()) {
        const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
        // Each storage is asked on its own; room is not added up across several of them.
        if (inventory && inventory->Data()->CanAddItemToInventory(caretakerPortableItem, true, false)) return true;
    }
    return false;
}

// Claims

void ZombieWgoData::GardenerClearBedWorkerIfMe(Ref<WgoData> bed) {
    // Callers may pass the attached object, which can be the station. Only a plot gives up its
    // worker here, so the gardener stays the worker of its station.
    if (!bed || !GardenBedNavigation::IsGardenPlot(bed)) return;
    const Ref<IWorker> worker = bed->Worker();
    // The plot may have been given to another worker in the meantime, and that one must keep it.
    if (worker && worker->Id() == uniqueId) bed->ClearWorker();
}

void ZombieWgoData::GardenerTryStopOrderExecution() {
    // Even without an order the gardener may still be entered as the worker of the plot it stands
    // at.
    if (gardenerExecutingOrder.IsEmpty()) return GardenerClearBedWorkerIfMe(AttachedWgoData());
    if (const Ref<OrderBase> order = GardenerExecutingOrder()) {
        order->SetExecutorUniqueId(SGuid::Empty());
        GardenerClearBedWorkerIfMe(order->TargetWgoData());
    } else {
        // The id is set but the zone no longer has the order, so its target is unknown; the
        // attached object is the best remaining place to look for the worker entry.
        GardenerClearBedWorkerIfMe(AttachedWgoData());
    }
    gardenerExecutingOrder = SGuid::Empty();
}

// The claim goes first, so that the zone's removal event never reads as the loss of the gardener's own order.
void ZombieWgoData::GardenerReleaseAndRemoveOrder() {
    // The id is copied first, because GardenerTryStopOrderExecution empties the field.
    const SGuid orderId = gardenerExecutingOrder;
    GardenerTryStopOrderExecution();
    if (const Ref<WorldZoneData> zone = GetWorldZoneData(); zone && !orderId.IsEmpty()) zone->RemoveOrder(orderId);
}

void ZombieWgoData::GardenerGiveUpAndGoToStation(bool removeOrder) {
    // A removed order is gone for every gardener; one that is only released stays in the zone
    // without an executor.
    if (removeOrder) {
        GardenerReleaseAndRemoveOrder();
    } else {
        GardenerTryStopOrderExecution();
    }
    GardenerTryMoveToStation();
}

// Taking orders

void ZombieWgoData::GardenerTryGetNewOrder(const std::type_info* orderType, SGuid target) {
    // Returns without a result in either case; callers ask HasGardenerExecutingOrder() afterwards
    // to learn whether a claim exists.
    if (!GardenerHoldsShovel() || HasGardenerExecutingOrder()) return;
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    if (!zone) return;
    // An empty target id stands for any target, and the unset optional passes that on to the zone.
    std::optional<SGuid> onlyFor;
    if (!target.IsEmpty()) onlyFor = target;
    const Ref<OrderBase> order = zone->GetOrderForGardener(this, orderType, onlyFor);
    if (!order) return;
    // Both sides of the claim are written before the start, since the next method finds its order
    // through gardenerExecutingOrder.
    gardenerExecutingOrder = order->UniqueId();
    order->SetExecutorUniqueId(uniqueId);
    GardenerTryStartOrderExecutionOrGoToStation();
}

void ZombieWgoData::GardenerTryGetNewOrderOrMoveToStation() {
    GardenerTryGetNewOrder(nullptr, SGuid::Empty());
    if (!HasGardenerExecutingOrder()) GardenerTryMoveToStation();
}

void ZombieWgoData::GardenerTryGetNewOrderFromPrevTargetOrMoveToStation(const std::type_info* orderType, SGuid target) {
    GardenerTryGetNewOrder(orderType, target);
    if (!HasGardenerExecutingOrder()) GardenerTryMoveToStation();
}

void ZombieWgoData::GardenerWalkTo(ZombieGardenerState state, SGuid target) {
    // State and target are both set before the walk is requested: the state decides about the
    // lifted station and about an immediate arrival, the target decides where to go.
    SetGardenerState(state);
    gardenerCurrentTargetUniqueId = target;
    GardenerTryMoveToCurrentTarget();
}

void ZombieWgoData::GardenerTryStartOrderExecutionOrGoToStation() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryMoveToStation();
    const SGuid target = order->TargetWgoUniqueId();
    if (Is<PlantOrder>(order)) {
        // Seeds come out of the storages before the walk to the plot. The state is set before the
        // first attempt, so that the update repeats it for as long as the state stays the same.
        SetGardenerState(State::TeleportSeedsFromMultiInventory);
        return GardenerTryTakeSeedsFromMultiInventory();
    }
    if (Is<GatherOrder>(order)) return GardenerWalkTo(State::GoToGardenBedToTakePlants, target);
    // A delivery also begins with its items and not with a walk.
    if (Is<DeliveryOrder>(order)) return GardenerTryTakeOrderItemsFromMultiInventory();
    if (Is<StartCraftOrder>(order)) return GardenerWalkTo(State::GoToWorkbenchToStartCraft, target);
    if (Is<FinishCraftOrder>(order)) return GardenerWalkTo(State::GoToWorkbenchToFinishCraft, target);
    if (Is<PickupOrder>(order)) return GardenerWalkTo(State::GoToWorkbenchToPickUpOrderItem, target);
}

// Walking

void ZombieWgoData::GardenerTryMoveToCurrentTarget() {
    // While the station is lifted there is nowhere to go home to. This test precedes the
    // comparison of ids, so a walk home that has already begun is stopped as well.
    if (gardenerState == State::GoToStation && BuildMoveHelper::IsLifted(gardenerStation)) {
        GetMovementComponent()->ForceStop();
        SetCustomAnimationState(AnimationState::Idle);
        return SetGardenerState(State::WaitingForStationMove);
    }
    // The mover has already been sent to this target, so a repeated call leaves its path alone.
    if (gardenerCurrentMovementTargetUniqueId == gardenerCurrentTargetUniqueId) return;
    if (gardenerState == State::FailedToFindPath) {
        if (gardenerTimeForCheckFailedPathAgain > 0) return;
        // The interrupted state comes back before the path starts, because GardenerOnPathSuccess
        // picks the next step by state and may be called at once.
        SetGardenerState(gardenerPreviousState);
        gardenerTimeForCheckFailedPathAgain = 0;
    }
    GardenerStartPath();
}

void ZombieWgoData::GardenerStartPath() {
    const Ref<MovementComponent> mover = GetMovementComponent();
    if (mover->IsMoving()) mover->ForceStop();
    if (gardenerState == State::OnStation) GardenerPlaceAtStationDock();
    const Ref<WgoData> target = GardenerCurrentTarget();
    // The target can disappear while its id is still stored, for example between a failed path and
    // its retry.
    if (!target) return OnGardenerTargetMissing();

    Vector3 destination;
    Direction facing = Direction::Down;
    // A plot is entered by an open approach if one is found; other targets, and plots without one,
    // are reached through a dock.
    const bool toApproach = GardenBedNavigation::IsGardenPlot(target) &&
                            GardenBedNavigation::TryGetOpenApproach(target, Position(), destination, facing);
    if (!toApproach) destination = GetGardenerDockPosition(target);
    const StartResult result =
        mover->StartPath(destination, ZombieRoleHelpers::ZoneGraphMask(GetWorldZoneData()), WorldId(), GARDENER_SPEED);
    switch (result) {
        // Set only for a walk that has begun. After a failure the ids must differ, or the retry in
        // GardenerTryMoveToCurrentTarget would return early.
        case StartResult::Started: gardenerCurrentMovementTargetUniqueId = gardenerCurrentTargetUniqueId; return;
        case StartResult::AlreadyAtDestinationPoint: return GardenerOnPathSuccess();
        case StartResult::IncorrectMovementType:
        case StartResult::FailedToFindPath: return GardenerFailPath();
    }
    throw ArgumentOutOfRangeException(Format("StartPathResult {0}", static_cast<int>(result)));
}

// A walk that cannot start may also report its end first; the state to go back to must survive both.
void ZombieWgoData::GardenerFailPath() {
    gardenerTimeForCheckFailedPathAgain = FAILED_PATH_RETRY_DELAY;
    if (gardenerState != State::FailedToFindPath) SetGardenerState(State::FailedToFindPath);
}

void ZombieWgoData::GardenerPlaceAtStationDock() {
    const Ref<WgoData> station = AttachedWgoData();
    if (!station) return;
    // The position is set first, so that the dock that gives the facing is looked up from the new
    // place.
    SetPosition(station->GetNearestDockPointDataWorldPositionOrMyPosition(Position()));
    const Direction facing = NearestDockDirection(station, Position(), Direction::Down);
    SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(facing));
}

Vector3 ZombieWgoData::GetGardenerDockPosition(const Ref<WgoData>& target) const {
    if (const Ref<WgoPartData> part = target->MainWgoPartData()) {
        Vector3 worldPosition;
        // The first choice is a free dock that IsTargetableByGardener accepts. If the main part
        // offers none, the general lookup below decides without that filter.
        const Ref<DockPointData> dock =
            part->GetNearestDockPoint(target, Position(), worldPosition, DockPointData::Availability::OnlyNotOccupied,
                                      DockPointData::Filter::All, IsTargetableByGardener);
        if (dock) return worldPosition;
    }
    return target->GetNearestDockPointDataWorldPositionOrMyPosition(Position());
}

void ZombieWgoData::GardenerTurnToPlot(const Ref<WgoData>& plot) {
    Vector3 position;
    Direction facing = Direction::None;
    // The direction comes from the open approach if there is one, else from the nearest dock. If
    // neither gives one, facing is None and the gardener keeps the direction it has.
    if (!GardenBedNavigation::TryGetOpenApproach(plot, Position(), position, facing)) {
        facing = NearestDockDirection(plot, Position(), Direction::None);
    }
    if (facing != Direction::None) SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(facing));
}

void ZombieWgoData::OnGardenerTargetMissing() {
    GardenerReleaseAndRemoveOrder();
    // Cleared so that the walk home is not mistaken for one already under way.
    gardenerCurrentMovementTargetUniqueId = SGuid::Empty();
    // If the missing target is the station itself, another walk home would end up here again
    // without end. The gardener is put into OnStation where it stands instead.
    if (gardenerCurrentTargetUniqueId != gardenerStation) return GardenerTryMoveToStation();
    SetGardenerState(State::OnStation);
}

void ZombieWgoData::GardenerOnPathSuccess() {
    curAnimState = AnimationState::Idle;
    // The same arrival means different work in each state, so the state must be set before a walk
    // starts. States not listed ignore an arrival.
    switch (gardenerState) {
        case State::GoToStation: {
            if (const Ref<WgoData> station = AttachedWgoData()) {
                if (const Ref<GDPointData> point =
                        station->GetGDPointData(MireConsts::ZOMBIE_GARDENER_DEFAULT_GD_POINT_ID)) {
                    SetPosition(point->Position());
                    SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(point->GetDirection()));
                }
            }
            // The deposit sets the next state itself, OnStation or CanNotPutItemToInventory.
            return GardenerTryPutGardenItemsToMultiInventory();
        }
        case State::GoToGardenBedToPlantSeeds:
            GardenerSetAnimation(AnimationState::WorkHands);
            return GardenerTryStartPlanting();
        case State::GoToGardenBedToTakePlants:
            SetCustomAnimationState(AnimationState::Idle);
            return GardenerTryStartGathering();
        case State::GoToWorkbenchToDeliverOrderItem: return GardenerTryExecuteDeliveryOrder();
        case State::GoToWorkbenchToStartCraft: return GardenerTryExecuteStartCraftOrder();
        case State::GoToWorkbenchToFinishCraft: return GardenerTryExecuteFinishCraftOrder();
        case State::GoToWorkbenchToPickUpOrderItem: return GardenerTryExecutePickUpOrder();
        default: return;
    }
}

void ZombieWgoData::GardenerSetAnimation(AnimationState state) { SetCustomAnimationState(state); }

// The station

void ZombieWgoData::GardenerTryMoveToStation() {
    SetGardenerState(State::GoToStation);
    // After work elsewhere the attachment can still name a plot. The pointer and the id are
    // changed together, since a pointer left behind would disagree with the new id.
    if (attachedWgoDataUniqueId != gardenerStation) {
        attachedWgoData = nullptr;
        attachedWgoDataUniqueId = gardenerStation;
    }
    gardenerCurrentTargetUniqueId = gardenerStation;
    GardenerTryMoveToCurrentTarget();
}

void ZombieWgoData::GardenerTryPutGardenItemsToMultiInventory() {
    // Without a cargo inventory there is nothing to place, and the gardener is ready for orders at
    // once.
    if (!gardenerCargoInventory) return SetGardenerState(State::OnStation);
    const Ref<MultiInventory> storages = New<MultiInventory>(GetWorldZoneData(), nullptr, false);
    // The deposit takes items out of the cargo while it loops, so it works on a snapshot of the
    // list.
    const List<Ref<Item>> items = gardenerCargoInventory->Data()->GetInventory().Snapshot();
    const bool allPlaced = GardenerDepositItems(gardenerCargoInventory, items, storages);
    // A partial deposit leaves the rest in the cargo; the update calls this method again until all
    // of it has a place.
    SetGardenerState(allPlaced ? State::OnStation : State::CanNotPutItemToInventory);
}

bool ZombieWgoData::GardenerDepositItems(const Ref<Inventory>& source, const List<Ref<Item>>& items,
                                         const Ref<MultiInventory>& multiInventory) {
    bool placedAll = true;
    for (const Ref<Item>& item : items) {
        if (!item || item->IsEmpty()) continue;
        // Only as many pieces as the storages can take leave the source. With a stack of 10 and
        // room for 7, depositable is 7, the other 3 stay behind and the result is false.
        const int depositable = GetDepositableCount(multiInventory->inventoryList, item);
        if (depositable < item->Count()) placedAll = false;
        if (depositable < 1) continue;
        for (const Ref<Item>& removed : source->RemoveItemById(item->id, depositable)) {
            TryAddItemPreferringSameItem(multiInventory->inventoryList, removed);
            // The storages may take less than was counted. What remains goes back into the source
            // so that no piece is lost, and the deposit counts as incomplete.
            if (removed->IsEmpty()) continue;
            source->AddItemToInventory(removed);
            placedAll = false;
        }
    }
    return placedAll;
}

// The update and the events

void ZombieWgoData::GardenerUpdateBehaviour(float deltaTime) {
    switch (gardenerState) {
        // The update looks for orders only in this state. A gardener on its way home first arrives
        // and empties its cargo.
        case State::OnStation: return GardenerTryGetNewOrder(nullptr, SGuid::Empty());
        case State::TeleportSeedsFromMultiInventory: return GardenerTryTakeSeedsFromMultiInventory();
        case State::PlantingSeeds: {
            const Ref<WgoData> plot = AttachedWgoData();
            const Ref<CraftComponent> craft = plot ? plot->GetCraftComponent() : nullptr;
            const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
            // Planting is over when the plot has no current craft or when its craft id does not
            // contain "_planting", as when another craft has followed.
            if (!current || current->CraftId().find("_planting") == std::string::npos) GardenerStopCraftActivity(false);
            return;
        }
        case State::GatheringPlants: return GardenerUpdateGathering();
        case State::WaitingForWgoDeath: return GardenerUpdateWaitingForDeath();
        case State::FailedToFindPath:
            // The delay is counted down here and tested in GardenerTryMoveToCurrentTarget, which
            // does nothing until it reaches zero.
            gardenerTimeForCheckFailedPathAgain -= deltaTime;
            return GardenerTryMoveToCurrentTarget();
        case State::CanNotPutItemToInventory: return GardenerTryPutGardenItemsToMultiInventory();
        default: return;
    }
}

void ZombieWgoData::GardenerUpdateGathering() {
    const Ref<WgoData> plot = AttachedWgoData();
    const Ref<HPComponent> hp = plot ? plot->HpComponent() : nullptr;
    if (!hp) return GardenerStopWorkActivity(SGuid::Empty(), false);
    // Tested before the hit points: if the death is delayed and they are already 0, the gardener
    // must wait and not stop the work yet.
    if (hp->IsDeathDelayed()) return SetGardenerState(State::WaitingForWgoDeath);
    if (hp->Hp() == 0) return GardenerStopWorkActivity(SGuid::Empty(), false);
    // A running activity does the gathering by itself, and the update has nothing to add.
    if (GetZombieHPActivity()) return;
    // The order is still claimed but no activity is running, so the work is started again.
    if (HasGardenerExecutingOrder()) return GardenerStartWorkActivity(true);
    // Without an order this still frees the plot from its worker entry before the gardener turns
    // to something else.
    GardenerTryStopOrderExecution();
    GardenerTryGetNewOrderOrMoveToStation();
}

void ZombieWgoData::GardenerUpdateWaitingForDeath() {
    const Ref<WgoData> plot = AttachedWgoData();
    const Ref<HPComponent> hp = plot ? plot->HpComponent() : nullptr;
    // The wait lasts while the plot reports a delayed death. It also ends if the plot or its hit
    // points are gone.
    if (hp && hp->IsDeathDelayed()) return;
    // With an activity, GardenerStopWorkActivity brings the work to its end; without one, the
    // order is removed here and the gardener looks for the next.
    if (GetZombieHPActivity()) return GardenerStopWorkActivity(SGuid::Empty(), false);
    if (HasGardenerExecutingOrder()) GardenerReleaseAndRemoveOrder();
    GardenerTryGetNewOrderOrMoveToStation();
}

void ZombieWgoData::GardenerOnOrderRemoved(Ref<OrderBase> order) {
    // The zone reports removals of other orders too. An order this gardener removes itself is not
    // recognised either, because its claim is already gone by then.
    if (!order || order->UniqueId() != gardenerExecutingOrder) return;
    // Both failure states cover the state they interrupted. It is restored first, so that the
    // switch below cancels the right work: a path that failed on the way to a plot is handled as
    // GoToGardenBedToTakePlants, for example.
    if (gardenerState == State::FailedToFindPath) {
        SetGardenerState(gardenerPreviousState);
        gardenerTimeForCheckFailedPathAgain = 0;
    }
    if (gardenerState == State::CanNotPutItemToInventory) SetGardenerState(gardenerPreviousState);
    switch (gardenerState) {
        case State::PlantingSeeds: GardenerStopCraftActivity(true); break;
        case State::GatheringPlants:
        case State::WaitingForWgoDeath: GardenerStopWorkActivity(SGuid::Empty(), true); break;
        // A delivery does not look for a new order straight away; the gardener goes home, where
        // its arrival empties the cargo.
        case State::GoToWorkbenchToDeliverOrderItem: GardenerTryStopOrderExecution(); return GardenerTryMoveToStation();
        case State::GoToGardenBedToPlantSeeds:
        case State::GoToGardenBedToTakePlants:
        case State::GoToWorkbenchToStartCraft:
        case State::GoToWorkbenchToFinishCraft:
        case State::GoToWorkbenchToPickUpOrderItem: break;
        // In the remaining states, such as GoToStation, there is no work on the order to cancel.
        default: return;
    }
    // The lost claim has to go first, because GardenerTryGetNewOrder returns at once while an
    // order is held.
    GardenerTryStopOrderExecution();
    GardenerTryGetNewOrderOrMoveToStation();
}

void ZombieWgoData::GardenerOnToolChanged() {
    // Each tool change is judged by the hand as it is now; swapping one shovel for another
    // interrupts nothing.
    if (!GardenerHoldsShovel()) GardenerAbortWorkBecauseNoShovel();
    UpdateAttachedWgoViewWidgets();
}

void ZombieWgoData::GardenerAbortWorkBecauseNoShovel() {
    // The gardener may be gathering or planting, so both kinds of activity are stopped.
    GardenerStopWorkActivity(SGuid::Empty(), true);
    GardenerStopCraftActivity(true);
    const Ref<WgoData> attached = AttachedWgoData();
    if (GardenBedNavigation::IsGardenPlot(attached)) attached->ClearWorker();
    GardenerTryStopOrderExecution();
    const bool atStation = attached && attachedWgoDataUniqueId == gardenerStation;
    // Only a gardener that is in OnStation and also attached to its own station can stay;
    // otherwise it is sent home, even if just one of the two fails.
    if (gardenerState != State::OnStation || !atStation) GardenerTryMoveToStation();
}

// Attaching and the cargo

void ZombieWgoData::AttachToGardenStationWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData) {
    zombieType = ZombieType::Gardener;
    SetGardenerState(State::OnStation);
    // Kept apart from the attached id, which can change during work, so that
    // GardenerTryMoveToStation can find the way back.
    gardenerStation = uniqueId;
    SetAttachment(ZombieType::Gardener, uniqueId, std::move(zombie));
    // Must follow SetAttachment, since the attached station is used here without another lookup.
    AttachedWgoData()->TrySetWorker(this, std::move(dockPointData));
    SubscribeZoneOrderRemoved();
    // A zombie can arrive with cargo from before. It is put away now, and if the storages are full
    // the state becomes CanNotPutItemToInventory and not OnStation.
    if (!GardenerCargoIsEmpty()) GardenerTryPutGardenItemsToMultiInventory();
}

void ZombieWgoData::GardenerDropCargo() {
    if (!gardenerCargoInventory) return;
    for (const Ref<Item>& item : gardenerCargoInventory->Data()->GetInventory().Snapshot()) {
        if (item && !item->IsEmpty()) DropCarried(item, Position());
    }
    // Let go only after the stacks have been dropped, so that none of them is both on the ground
    // and in the cargo.
    gardenerCargoInventory = nullptr;
}

void ZombieWgoData::MoveGardenerCargoTo(const Ref<ZombieWgoData>& target) {
    if (!target) return;
    // The inventory itself changes hands, not a copy of its items. Clearing the field on this side
    // keeps two zombies from sharing one cargo.
    target->gardenerCargoInventory = gardenerCargoInventory;
    gardenerCargoInventory = nullptr;
}

// Moves garden items out of the zombie's body into the cargo. movedCount receives the number of
// pieces moved, and the returned list holds what the cargo did not take; those pieces are no
// longer in the body, so the caller has to place them.
List<Ref<Item>> ZombieWgoData::MoveGardenItemsFromBodyToCargo(int& movedCount) {
    movedCount = 0;
    List<Ref<Item>> leftOver;
    // Remembered because GardenerCargo() below can bring a cargo inventory into being.
    const bool hadCargo = static_cast<bool>(gardenerCargoInventory);
    // A body is no bag, so its entries are reached through an inventory of its own.
    const Ref<Inventory> body = zombieItem ? New<Inventory>(zombieItem) : nullptr;
    if (!body) return leftOver;
    // Entries are removed from the body inside the loop, so it runs over a snapshot.
    for (const Ref<Item>& entry : zombieItem->GetInventory().Snapshot()) {
        if (!entry || entry->IsEmpty() || !entry->Definition() || !entry->Definition()->IsGardenItem()) continue;
        const Ref<Item> removed = New<Item>(entry->id, entry->Count());
        // If the entry cannot be removed from the body, the new item is discarded; adding it would
        // double the stack.
        if (!body->RemoveItemFromInventoryByUID(entry)) continue;
        const int before = removed->Count();
        GardenerCargo()->AddItemToInventory(removed);
        // The item's count drops by what the cargo takes. With 5 before and 2 left over,
        // movedCount grows by 3 and the 2 go into leftOver.
        movedCount += before - removed->Count();
        if (!removed->IsEmpty()) leftOver.Add(removed);
    }
    // A cargo that exists only because of this call and received nothing is dropped again.
    if (!hadCargo && movedCount == 0) gardenerCargoInventory = nullptr;
    return leftOver;
}

// Load repair

void ZombieWgoData::TryReleaseGardenerStationAfterFailedLoad() {
    if (gardenerStation.IsEmpty()) return;
    // A zombie that is already free may still name a garden station and has to let go of it; other
    // types are left as they are.
    if (zombieType != ZombieType::Gardener && zombieType != ZombieType::Free) return;
    Ref<WgoData> station;
    try {
        station = MainGame::GetWorldData()->GetWgoData(gardenerStation);
    } catch (const std::exception& exception) {
        // If the lookup throws, it is unknown whether the station exists, so gardenerStation is
        // kept.
        return Log::Error("Zombie load: garden station lookup failed. {0} station [{1}] exception [{2}]",
                          DescribeForLoadLog(), gardenerStation, exception.what());
    }
    // A station that no longer exists has no worker entry to clear, so it counts as released.
    bool released = !station;
    try {
        if (station) released = TryClearGardenerStationWorker(station);
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to release garden station. {0} station [{1}] exception [{2}]",
                   DescribeForLoadLog(), gardenerStation, exception.what());
    }
    // After a failed release the id stays, because the station may still name this zombie as its
    // worker.
    if (released) gardenerStation = SGuid::Empty();
}

// Returns true when the station no longer names this zombie as its worker, whether it had none,
// has another or was cleared here. False means that the worker could not be read or that both
// attempts to clear it threw.
bool ZombieWgoData::TryClearGardenerStationWorker(const Ref<WgoData>& station) {
    const auto failure = [](const std::exception& exception) {
        return std::string(" exception [") + exception.what() + "]";
    };
    const std::string where = DescribeForLoadLog() + " workstation [" + station->id + "]";
    Ref<IWorker> worker;
    try {
        worker = station->Worker();
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: garden station worker read failed. " + where + failure(exception));
        return false;
    }
    if (!worker) return true;
    if (!IsThisZombieWorker(worker)) {
        Log::Error("Zombie load: garden station worker was left in place. {0} workstation [{1}] worker [{2}]",
                   DescribeForLoadLog(), station->id, worker->Id());
        // Another worker holds the station, and its entry must stay. This zombie has no claim left
        // there, so its own id can be dropped.
        return true;
    }
    // A first exception is only logged and the clearing is tried once more; the second attempt
    // decides the result.
    try {
        station->ClearWorker();
        return true;
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: garden station worker clear failed, retrying. " + where + failure(exception));
    }
    try {
        station->ClearWorker();
        return true;
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: garden station worker clear failed. " + where + failure(exception));
        return false;
    }
}

}  // namespace hollowmere
