/*
 * Drives a zombie gardener as a state machine whose state, claimed order and walk target live in
 * the ZombieWgoData record that the role refers to. An idle gardener at its station claims a zone
 * order, walks to the order's target, and the state set before the walk decides what happens on
 * arrival. Work that ends, fails or loses its order releases the claim and leads to another order
 * or back to the station, where carried items go into the zone's storages. GardenerUpdateBehaviour
 * polls the states that must wait or retry, while walks report back through callbacks. State and
 * target must be set before a walk starts, and a claim must be released before its order is
 * removed.
 */
#include "game/zombies/roles/ZombieGardenerRole.h"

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
#include "game/zombies/ZombieRoleWalks.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// Where a gardener walks, which orders it takes and what it does at its station.

namespace {

using State = ZombieGardenerState;

constexpr float GARDENER_SPEED = 1.5f;

// A dock without baked data is refused, since its targeting flag cannot be read. The position is
// unused and is there only to fit the filter's signature.
bool IsTargetableByGardener(const Ref<DockPointData>& dock, Vector3) {
    return dock->BakedData() && !dock->BakedData()->DisableTargetingForCaretaker();
}

// How much of the stack the inventories can take between them, filling each in turn.
int GetDepositableCount(const List<Ref<Inventory>>& inventories, const Ref<Item>& item) {
    int depositable = 0;
    int rest = item->Count();
    for (const Ref<Inventory>& inventory : inventories) {
        if (rest < 1) break;
        // Asks about the rest, not the whole stack, so that room is not counted twice. With a
        // stack of 10 and room for 4 and then 3, the rest goes 10, 6, 3 and the result is 7.
        const int fits = inventory->Data()->CanAddItemCountToInventory(item->Definition(), rest, true);
        depositable += fits;
        rest -= fits;
    }
    return depositable;
}

// Falls back to the given direction when the target has no dock to offer; passing None lets the
// caller tell that case apart.
Direction NearestDockDirection(const Ref<WgoData>& target, Vector3 from, Direction fallback) {
    const Ref<DockPointData> dock = target->GetNearestDockPointData(from);
    return dock ? target->GetDockPointDataDirection(dock) : fallback;
}

}  // namespace

// Reads

bool ZombieGardenerRole::GardenerCargoIsEmpty() const {
    // The cargo inventory may be absent altogether, which counts as empty.
    return !zombie.gardenerCargoInventory || zombie.gardenerCargoInventory->Data()->IsInventoryEmpty();
}

// Nothing to carry counts as carryable, so null and empty items give true. The check goes through
// GardenerCargo() because the cargo field itself can be null.
bool ZombieWgoData::GardenerCanCarry(const Ref<Item>& item) {
    if (!item || item->IsEmpty()) return true;
    return GardenerCargo()->Data()->CanAddItemToInventory(item, true, false);
}

// Null can mean no claim, no zone, or a claimed order that the zone no longer finds. In the last
// two cases the claim id is still set, so HasGardenerExecutingOrder stays true while this returns
// null.
Ref<OrderBase> ZombieGardenerRole::GardenerExecutingOrder() const {
    if (zombie.gardenerExecutingOrder.IsEmpty()) return nullptr;
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    return zone ? zone->FindOrder(zombie.gardenerExecutingOrder) : nullptr;
}

// Tests the claim id alone and does not ask the zone whether the order still exists.
bool ZombieGardenerRole::HasGardenerExecutingOrder() const { return !zombie.gardenerExecutingOrder.IsEmpty(); }

Ref<WgoData> ZombieGardenerRole::GardenerCurrentTarget() const {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? world->GetWgoData(zombie.gardenerCurrentTargetUniqueId) : nullptr;
}

SGuid ZombieGardenerRole::GardenerCurrentTargetUniqueId() const { return zombie.gardenerCurrentTargetUniqueId; }

// Waiting for the plot's delayed death belongs to harvesting too: the gathering state passes into
// it before the order is finished.
bool ZombieGardenerRole::IsGardenerHarvestState(ZombieGardenerState state) {
    return state == State::GoToGardenBedToTakePlants || state == State::GatheringPlants ||
           state == State::WaitingForWgoDeath;
}

bool ZombieGardenerRole::GardenerHoldsShovel() const {
    const Ref<Item> hand = zombie.Hand();
    return hand && !hand->IsEmpty() && hand->Definition() && hand->Definition()->type == ItemType::Shovel;
}

// One storage with room is enough. Without a zone or a portable item the answer is false, so false
// does not by itself mean that the storages are full.
bool ZombieGardenerRole::GardenerIsAnyMultiInventoryWithSpaceForPortableItemExists() const {
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    if (!zone || !zombie.caretakerPortableItem || zombie.caretakerPortableItem->IsEmpty()) return false;
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas()) {
        const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
        if (inventory && inventory->Data()->CanAddItemToInventory(zombie.caretakerPortableItem, true, false))
            return true;
    }
    return false;
}

// Claims

void ZombieGardenerRole::GardenerClearBedWorkerIfMe(Ref<WgoData> bed) {
    // Touches garden plots only, so an attached station keeps its worker, and compares ids so that
    // a bed taken by another worker stays taken.
    if (!bed || !GardenBedNavigation::IsGardenPlot(bed)) return;
    const Ref<IWorker> worker = bed->Worker();
    if (worker && worker->Id() == zombie.UniqueId()) bed->ClearWorker();
}

// Gives up the claim but leaves the order in the zone with no executor. The bed to free is the
// order's target; when there is no claim, or the order can no longer be found, the attached object
// is tried instead.
void ZombieGardenerRole::GardenerTryStopOrderExecution() {
    if (zombie.gardenerExecutingOrder.IsEmpty()) return GardenerClearBedWorkerIfMe(zombie.AttachedWgoData());
    if (const Ref<OrderBase> order = GardenerExecutingOrder()) {
        order->SetExecutorUniqueId(SGuid::Empty());
        GardenerClearBedWorkerIfMe(order->TargetWgoData());
    } else {
        GardenerClearBedWorkerIfMe(zombie.AttachedWgoData());
    }
    zombie.gardenerExecutingOrder = SGuid::Empty();
}

// The claim goes first, so that the zone's removal event never reads as the loss of the gardener's own order.
void ZombieGardenerRole::GardenerReleaseAndRemoveOrder() {
    // Copied first, because releasing the claim empties the field that holds the id.
    const SGuid orderId = zombie.gardenerExecutingOrder;
    GardenerTryStopOrderExecution();
    if (const Ref<WorldZoneData> zone = zombie.GetWorldZoneData(); zone && !orderId.IsEmpty())
        zone->RemoveOrder(orderId);
}

// With removeOrder the order leaves the zone for good; without it the order stays there,
// unclaimed. Either way the claim is gone before the walk to the station begins.
void ZombieGardenerRole::GardenerGiveUpAndGoToStation(bool removeOrder) {
    if (removeOrder) {
        GardenerReleaseAndRemoveOrder();
    } else {
        GardenerTryStopOrderExecution();
    }
    GardenerTryMoveToStation();
}

// Taking orders

void ZombieGardenerRole::GardenerTryGetNewOrder(const std::type_info* orderType, SGuid target) {
    // Without a shovel no order is taken, and a gardener holds one claim at a time, so a second
    // call while one is set changes nothing.
    if (!GardenerHoldsShovel() || HasGardenerExecutingOrder()) return;
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    if (!zone) return;
    // An empty target id means any target, which the zone is told by an unset optional rather than
    // by an empty id.
    std::optional<SGuid> onlyFor;
    if (!target.IsEmpty()) onlyFor = target;
    const Ref<OrderBase> order = zone->GetOrderForGardener(&zombie, orderType, onlyFor);
    if (!order) return;
    // Both sides of the claim are written before the start, since the start looks the order up
    // again through this id.
    zombie.gardenerExecutingOrder = order->UniqueId();
    order->SetExecutorUniqueId(zombie.UniqueId());
    GardenerTryStartOrderExecutionOrGoToStation();
}

// Whether an order was taken is read from the claim afterwards. That also covers an order which
// was claimed and then given up while it was being started.
void ZombieGardenerRole::GardenerTryGetNewOrderOrMoveToStation() {
    GardenerTryGetNewOrder(nullptr, SGuid::Empty());
    if (!HasGardenerExecutingOrder()) GardenerTryMoveToStation();
}

void ZombieGardenerRole::GardenerTryGetNewOrderFromPrevTargetOrMoveToStation(const std::type_info* orderType,
                                                                             SGuid target) {
    GardenerTryGetNewOrder(orderType, target);
    if (!HasGardenerExecutingOrder()) GardenerTryMoveToStation();
}

// The state and the target go in before the move: the move checks the state for a lifted station
// or a failed path, and the arrival picks its action by it.
void ZombieGardenerRole::GardenerWalkTo(ZombieGardenerState state, SGuid target) {
    zombie.SetGardenerState(state);
    zombie.gardenerCurrentTargetUniqueId = target;
    GardenerTryMoveToCurrentTarget();
}

void ZombieGardenerRole::GardenerTryStartOrderExecutionOrGoToStation() {
    const Ref<OrderBase> order = GardenerExecutingOrder();
    if (!order) return GardenerTryMoveToStation();
    const SGuid target = order->TargetWgoUniqueId();
    // Planting needs its seeds before any walk. The state is set before the first attempt, so the
    // update repeats the attempt for as long as the gardener remains in that state.
    if (Is<PlantOrder>(order)) {
        zombie.SetGardenerState(State::TeleportSeedsFromMultiInventory);
        return GardenerTryTakeSeedsFromMultiInventory();
    }
    if (Is<GatherOrder>(order)) return GardenerWalkTo(State::GoToGardenBedToTakePlants, target);
    // A delivery also begins at the storages, so no walk to the order's target is started here.
    if (Is<DeliveryOrder>(order)) return GardenerTryTakeOrderItemsFromMultiInventory();
    if (Is<StartCraftOrder>(order)) return GardenerWalkTo(State::GoToWorkbenchToStartCraft, target);
    if (Is<FinishCraftOrder>(order)) return GardenerWalkTo(State::GoToWorkbenchToFinishCraft, target);
    if (Is<PickupOrder>(order)) return GardenerWalkTo(State::GoToWorkbenchToPickUpOrderItem, target);
}

// Walking

void ZombieGardenerRole::GardenerTryMoveToCurrentTarget() {
    // A lifted station is no fixed destination, so the gardener stops and waits. Only the walk to
    // the station is halted this way; walks to beds and workbenches go on.
    if (zombie.gardenerState == State::GoToStation && BuildMoveHelper::IsLifted(zombie.gardenerStation)) {
        zombie.GetMovementComponent()->ForceStop();
        zombie.SetCustomAnimationState(AnimationState::Idle);
        return zombie.SetGardenerState(State::WaitingForStationMove);
    }
    // Equal ids mean that a walk to this target is already recorded, so repeated calls do not
    // restart its path.
    if (zombie.gardenerCurrentMovementTargetUniqueId == zombie.gardenerCurrentTargetUniqueId) return;
    // The update counts the delay down and calls here each time. With 0.1 left and a step of 0.25
    // it reaches -0.15, and the walk is tried again. The earlier state must be back before the
    // path starts, because the arrival has no case for FailedToFindPath.
    if (zombie.gardenerState == State::FailedToFindPath) {
        if (zombie.gardenerTimeForCheckFailedPathAgain > 0) return;
        zombie.SetGardenerState(zombie.gardenerPreviousState);
        zombie.gardenerTimeForCheckFailedPathAgain = 0;
    }
    GardenerStartPath();
}

void ZombieGardenerRole::GardenerStartPath() {
    const Ref<MovementComponent> mover = zombie.GetMovementComponent();
    if (mover->IsMoving()) mover->ForceStop();
    // A gardener on its station is put at the nearest dock first, so the path begins from there
    // and not from the point it was moved to on arrival.
    if (zombie.gardenerState == State::OnStation) GardenerPlaceAtStationDock();
    const Ref<WgoData> target = GardenerCurrentTarget();
    if (!target) return OnGardenerTargetMissing();

    Vector3 destination;
    Direction facing = Direction::Down;
    // A garden plot is reached by an open approach if it has one; any other target, or a plot
    // without one, gets a dock position. The facing is only an output the call requires and is not
    // used for the walk.
    const bool toApproach = GardenBedNavigation::IsGardenPlot(target) &&
                            GardenBedNavigation::TryGetOpenApproach(target, zombie.Position(), destination, facing);
    if (!toApproach) destination = GetGardenerDockPosition(target);
    const GraphMask mask = ZombieRoleHelpers::ZoneGraphMask(zombie.GetWorldZoneData());
    // The movement target is recorded by a callback and not before StartPath.
    // GardenerTryMoveToCurrentTarget takes that id as a walk already begun, so recording it for a
    // walk that never started would block the retry.
    ZombieRoleHelpers::FollowWalkStart(
        mover->StartPath(destination, mask, zombie.WorldId(), GARDENER_SPEED),
        [&] { zombie.gardenerCurrentMovementTargetUniqueId = zombie.gardenerCurrentTargetUniqueId; },
        [&] { GardenerOnPathSuccess(); }, [&] { GardenerFailPath(); });
}

// A walk that cannot start may also report its end first; the state to go back to must survive both.
void ZombieGardenerRole::GardenerFailPath() {
    zombie.gardenerTimeForCheckFailedPathAgain = ZombieWgoData::FAILED_PATH_RETRY_DELAY;
    if (zombie.gardenerState != State::FailedToFindPath) zombie.SetGardenerState(State::FailedToFindPath);
}

void ZombieGardenerRole::GardenerPlaceAtStationDock() {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    if (!station) return;
    // The position is set first because the facing is taken from the dock nearest to the new
    // position.
    zombie.SetPosition(station->GetNearestDockPointDataWorldPositionOrMyPosition(zombie.Position()));
    const Direction facing = NearestDockDirection(station, zombie.Position(), Direction::Down);
    zombie.SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(facing));
}

// Prefers the nearest free dock that the gardener may target. If the main part is absent or has no
// such dock, the unfiltered lookup still yields a destination, so a walk can be tried in any case.
Vector3 ZombieGardenerRole::GetGardenerDockPosition(const Ref<WgoData>& target) const {
    if (const Ref<WgoPartData> part = target->MainWgoPartData()) {
        Vector3 worldPosition;
        const Ref<DockPointData> dock = part->GetNearestDockPoint(target, zombie.Position(), worldPosition,
                                                                  DockPointData::Availability::OnlyNotOccupied,
                                                                  DockPointData::Filter::All, IsTargetableByGardener);
        if (dock) return worldPosition;
    }
    return target->GetNearestDockPointDataWorldPositionOrMyPosition(zombie.Position());
}

// Uses the same open approach as the walk, so that the gardener faces the plot from the side it
// came to. If neither the approach nor a dock gives a direction, the present facing is kept.
void ZombieGardenerRole::GardenerTurnToPlot(const Ref<WgoData>& plot) {
    Vector3 position;
    Direction facing = Direction::None;
    if (!GardenBedNavigation::TryGetOpenApproach(plot, zombie.Position(), position, facing)) {
        facing = NearestDockDirection(plot, zombie.Position(), Direction::None);
    }
    if (facing != Direction::None) zombie.SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(facing));
}

// An order whose target is gone cannot be carried out, so it is removed rather than left for
// another gardener.
void ZombieGardenerRole::OnGardenerTargetMissing() {
    GardenerReleaseAndRemoveOrder();
    zombie.gardenerCurrentMovementTargetUniqueId = SGuid::Empty();
    // When the missing target is the station itself, walking there would fail the same way and
    // call back here without end. The gardener then simply counts as being on its station.
    if (zombie.gardenerCurrentTargetUniqueId != zombie.gardenerStation) return GardenerTryMoveToStation();
    zombie.SetGardenerState(State::OnStation);
}

// The state chosen before the walk selects the work to do on arrival. States without a case need
// nothing here.
void ZombieGardenerRole::GardenerOnPathSuccess() {
    zombie.curAnimState = AnimationState::Idle;
    switch (zombie.gardenerState) {
        case State::GoToStation: {
            if (const Ref<WgoData> station = zombie.AttachedWgoData()) {
                // The station's own point, if it has one, overrides where the path ended. Without
                // it the gardener stays where it stopped, and the cargo is put away all the same.
                if (const Ref<GDPointData> point =
                        station->GetGDPointData(MireConsts::ZOMBIE_GARDENER_DEFAULT_GD_POINT_ID)) {
                    zombie.SetPosition(point->Position());
                    zombie.SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(point->GetDirection()));
                }
            }
            return GardenerTryPutGardenItemsToMultiInventory();
        }
        case State::GoToGardenBedToPlantSeeds:
            GardenerSetAnimation(AnimationState::WorkHands);
            return GardenerTryStartPlanting();
        case State::GoToGardenBedToTakePlants:
            zombie.SetCustomAnimationState(AnimationState::Idle);
            return GardenerTryStartGathering();
        case State::GoToWorkbenchToDeliverOrderItem: return GardenerTryExecuteDeliveryOrder();
        case State::GoToWorkbenchToStartCraft: return GardenerTryExecuteStartCraftOrder();
        case State::GoToWorkbenchToFinishCraft: return GardenerTryExecuteFinishCraftOrder();
        case State::GoToWorkbenchToPickUpOrderItem: return GardenerTryExecutePickUpOrder();
        default: return;
    }
}

void ZombieGardenerRole::GardenerSetAnimation(AnimationState state) { zombie.SetCustomAnimationState(state); }

// The station

void ZombieGardenerRole::GardenerTryMoveToStation() {
    // This state must be set before the move, as the check for a lifted station looks for it.
    zombie.SetGardenerState(State::GoToStation);
    // The cached object is dropped together with the id, so that AttachedWgoData() does not go on
    // giving the bed or workbench left behind.
    if (zombie.attachedWgoDataUniqueId != zombie.gardenerStation) {
        zombie.attachedWgoData = nullptr;
        zombie.attachedWgoDataUniqueId = zombie.gardenerStation;
    }
    zombie.gardenerCurrentTargetUniqueId = zombie.gardenerStation;
    GardenerTryMoveToCurrentTarget();
}

void ZombieGardenerRole::GardenerTryPutGardenItemsToMultiInventory() {
    if (!zombie.gardenerCargoInventory) return zombie.SetGardenerState(State::OnStation);
    const Ref<MultiInventory> storages = New<MultiInventory>(zombie.GetWorldZoneData(), nullptr, false);
    // A snapshot is walked, because depositing removes items from the cargo and may put some back.
    const List<Ref<Item>> items = zombie.gardenerCargoInventory->Data()->GetInventory().Snapshot();
    const bool allPlaced = GardenerDepositItems(zombie.gardenerCargoInventory, items, storages);
    // If anything is left over, the update tries again from CanNotPutItemToInventory. The gardener
    // looks for no new order in that state, since only OnStation does so in the update.
    zombie.SetGardenerState(allPlaced ? State::OnStation : State::CanNotPutItemToInventory);
}

// Gives true only if every stack went in whole; empty entries do not count against it. With 10 in
// a stack and room for 7, seven are taken out and stored, three stay in the source, and the result
// is false.
bool ZombieGardenerRole::GardenerDepositItems(const Ref<Inventory>& source, const List<Ref<Item>>& items,
                                              const Ref<MultiInventory>& multiInventory) {
    bool placedAll = true;
    for (const Ref<Item>& item : items) {
        if (!item || item->IsEmpty()) continue;
        const int depositable = GetDepositableCount(multiInventory->inventoryList, item);
        if (depositable < item->Count()) placedAll = false;
        if (depositable < 1) continue;
        for (const Ref<Item>& removed : source->RemoveItemById(item->id, depositable)) {
            ZombieRoleHelpers::TryAddItemPreferringSameItem(multiInventory->inventoryList, removed);
            // The room was only estimated beforehand, so whatever the storages did not take
            // returns to the source and is not lost.
            if (removed->IsEmpty()) continue;
            source->AddItemToInventory(removed);
            placedAll = false;
        }
    }
    return placedAll;
}

// The update and the events

void ZombieGardenerRole::GardenerUpdateBehaviour(float deltaTime) {
    // Walking states have no case here: their end comes through the path callbacks. The cases are
    // those that wait, retry or watch an activity.
    switch (zombie.gardenerState) {
        case State::OnStation: return GardenerTryGetNewOrder(nullptr, SGuid::Empty());
        case State::TeleportSeedsFromMultiInventory: return GardenerTryTakeSeedsFromMultiInventory();
        case State::PlantingSeeds: {
            const Ref<WgoData> plot = zombie.AttachedWgoData();
            const Ref<CraftComponent> craft = plot ? plot->GetCraftComponent() : nullptr;
            const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
            // Planting is over once the plot's current craft is no longer a planting one. A
            // missing plot, craft component or current craft counts the same.
            if (!current || current->CraftId().find("_planting") == std::string::npos) GardenerStopCraftActivity(false);
            return;
        }
        case State::GatheringPlants: return GardenerUpdateGathering();
        case State::WaitingForWgoDeath: return GardenerUpdateWaitingForDeath();
        case State::FailedToFindPath:
            zombie.gardenerTimeForCheckFailedPathAgain -= deltaTime;
            return GardenerTryMoveToCurrentTarget();
        case State::CanNotPutItemToInventory: return GardenerTryPutGardenItemsToMultiInventory();
        default: return;
    }
}

void ZombieGardenerRole::GardenerUpdateGathering() {
    const Ref<WgoData> plot = zombie.AttachedWgoData();
    const Ref<HPComponent> hp = plot ? plot->HpComponent() : nullptr;
    if (!hp) return GardenerStopWorkActivity(SGuid::Empty(), false);
    // A pending death is checked before zero health, so that a plot whose death is still delayed
    // is waited for and the work is not stopped at once.
    if (hp->IsDeathDelayed()) return zombie.SetGardenerState(State::WaitingForWgoDeath);
    if (hp->Hp() == 0) return GardenerStopWorkActivity(SGuid::Empty(), false);
    // A running activity needs no help. A claim without one means that the work has to be started
    // again, and no claim at all leads to the search for another order.
    if (zombie.GetZombieHPActivity()) return;
    if (HasGardenerExecutingOrder()) return GardenerStartWorkActivity(true);
    // No claim is set at this point, so this call only frees the attached bed.
    GardenerTryStopOrderExecution();
    GardenerTryGetNewOrderOrMoveToStation();
}

// Nothing happens while the death is delayed. After that a work activity still present is stopped
// first; only when there is none is the finished order removed and the next one sought.
void ZombieGardenerRole::GardenerUpdateWaitingForDeath() {
    const Ref<WgoData> plot = zombie.AttachedWgoData();
    const Ref<HPComponent> hp = plot ? plot->HpComponent() : nullptr;
    if (hp && hp->IsDeathDelayed()) return;
    if (zombie.GetZombieHPActivity()) return GardenerStopWorkActivity(SGuid::Empty(), false);
    if (HasGardenerExecutingOrder()) GardenerReleaseAndRemoveOrder();
    GardenerTryGetNewOrderOrMoveToStation();
}

void ZombieGardenerRole::GardenerOnOrderRemoved(Ref<OrderBase> order) {
    // Orders of others are ignored, and so are removals made by the gardener itself, since
    // GardenerReleaseAndRemoveOrder empties the claim beforehand.
    if (!order || order->UniqueId() != zombie.gardenerExecutingOrder) return;
    // A failed path hides the job that was under way, so the earlier state is restored for the
    // switch below. A gardener stuck on its way to start a craft is thus handled as
    // GoToWorkbenchToStartCraft, and the leftover delay is cleared.
    if (zombie.gardenerState == State::FailedToFindPath) {
        zombie.SetGardenerState(zombie.gardenerPreviousState);
        zombie.gardenerTimeForCheckFailedPathAgain = 0;
    }
    if (zombie.gardenerState == State::CanNotPutItemToInventory) zombie.SetGardenerState(zombie.gardenerPreviousState);
    switch (zombie.gardenerState) {
        case State::PlantingSeeds: GardenerStopCraftActivity(true); break;
        case State::GatheringPlants:
        case State::WaitingForWgoDeath: GardenerStopWorkActivity(SGuid::Empty(), true); break;
        // A broken-off delivery goes straight back to the station without seeking another order,
        // because the arrival there is what puts carried items into the storages.
        case State::GoToWorkbenchToDeliverOrderItem: GardenerTryStopOrderExecution(); return GardenerTryMoveToStation();
        case State::GoToGardenBedToPlantSeeds:
        case State::GoToGardenBedToTakePlants:
        case State::GoToWorkbenchToStartCraft:
        case State::GoToWorkbenchToFinishCraft:
        case State::GoToWorkbenchToPickUpOrderItem: break;
        default: return;
    }
    GardenerTryStopOrderExecution();
    GardenerTryGetNewOrderOrMoveToStation();
}

void ZombieGardenerRole::GardenerOnToolChanged() {
    if (!GardenerHoldsShovel()) GardenerAbortWorkBecauseNoShovel();
    zombie.UpdateAttachedWgoViewWidgets();
}

void ZombieGardenerRole::GardenerAbortWorkBecauseNoShovel() {
    // Both kinds of work are stopped, whichever was running, and the claim is released only after
    // that.
    GardenerStopWorkActivity(SGuid::Empty(), true);
    GardenerStopCraftActivity(true);
    const Ref<WgoData> attached = zombie.AttachedWgoData();
    if (GardenBedNavigation::IsGardenPlot(attached)) attached->ClearWorker();
    GardenerTryStopOrderExecution();
    // A gardener already standing on its attached station stays put; anyone else walks back, even
    // without a shovel.
    const bool atStation = attached && zombie.attachedWgoDataUniqueId == zombie.gardenerStation;
    if (zombie.gardenerState != State::OnStation || !atStation) GardenerTryMoveToStation();
}

// Attaching and the cargo

void ZombieWgoData::AttachToGardenStationWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData) {
    zombieType = ZombieType::Gardener;
    SetGardenerState(State::OnStation);
    gardenerStation = uniqueId;
    // The attachment must be set before the next line, which reaches the station through
    // AttachedWgoData() to make this zombie its worker.
    SetAttachment(ZombieType::Gardener, uniqueId, std::move(zombie));
    AttachedWgoData()->TrySetWorker(this, std::move(dockPointData));
    SubscribeZoneOrderRemoved();
    ZombieGardenerRole gardener(*this);
    // Cargo may remain from before the attachment. It is put away at once, and if it does not all
    // fit the state changes from OnStation to CanNotPutItemToInventory.
    if (!gardener.GardenerCargoIsEmpty()) gardener.GardenerTryPutGardenItemsToMultiInventory();
}

void ZombieGardenerRole::GardenerDropCargo() {
    if (!zombie.gardenerCargoInventory) return;
    for (const Ref<Item>& item : zombie.gardenerCargoInventory->Data()->GetInventory().Snapshot()) {
        if (item && !item->IsEmpty()) zombie.DropCarried(item, zombie.Position());
    }
    zombie.gardenerCargoInventory = nullptr;
}

// Hands over the inventory itself, not its items, and then lets go of it, so that two gardeners
// never share one cargo. Without a target the cargo stays here.
void ZombieGardenerRole::MoveGardenerCargoTo(const Ref<ZombieWgoData>& target) {
    if (!target) return;
    target->gardenerCargoInventory = zombie.gardenerCargoInventory;
    zombie.gardenerCargoInventory = nullptr;
}

// Items that do not fit are returned and are no longer in the body, so the caller has to find a
// place for them. If 5 are taken out and the cargo accepts 3, movedCount grows by 3 and a stack of
// 2 is returned.
List<Ref<Item>> ZombieGardenerRole::MoveGardenItemsFromBodyToCargo(int& movedCount) {
    movedCount = 0;
    List<Ref<Item>> leftOver;
    const bool hadCargo = static_cast<bool>(zombie.gardenerCargoInventory);
    // A body is no bag, so its entries are reached through an inventory of its own.
    const Ref<Inventory> body = zombie.zombieItem ? New<Inventory>(zombie.zombieItem) : nullptr;
    if (!body) return leftOver;
    for (const Ref<Item>& entry : zombie.zombieItem->GetInventory().Snapshot()) {
        if (!entry || entry->IsEmpty() || !entry->Definition() || !entry->Definition()->IsGardenItem()) continue;
        // A fresh item with the same id and count is what gets moved. It goes into the cargo only
        // once the entry has left the body; if that removal fails the entry is skipped, otherwise
        // the items would exist twice.
        const Ref<Item> removed = New<Item>(entry->id, entry->Count());
        if (!body->RemoveItemFromInventoryByUID(entry)) continue;
        const int before = removed->Count();
        zombie.GardenerCargo()->AddItemToInventory(removed);
        movedCount += before - removed->Count();
        if (!removed->IsEmpty()) leftOver.Add(removed);
    }
    // A cargo made only for this call that received nothing is dropped again, so that the record
    // ends as it began.
    if (!hadCargo && movedCount == 0) zombie.gardenerCargoInventory = nullptr;
    return leftOver;
}

// Load repair

void ZombieGardenerRole::TryReleaseGardenerStationAfterFailedLoad() {
    // The station id is forgotten only when the station is gone or no longer has this zombie as
    // its worker. If a lookup or the clearing fails, the id is kept, and no standard exception
    // from these steps escapes to stop the load.
    if (zombie.gardenerStation.IsEmpty()) return;
    if (zombie.zombieType != ZombieType::Gardener && zombie.zombieType != ZombieType::Free) return;
    Ref<WgoData> station;
    try {
        station = MainGame::GetWorldData()->GetWgoData(zombie.gardenerStation);
    } catch (const std::exception& exception) {
        return Log::Error("Zombie load: garden station lookup failed. {0} station [{1}] exception [{2}]",
                          zombie.DescribeForLoadLog(), zombie.gardenerStation, exception.what());
    }
    bool released = !station;
    try {
        if (station) released = TryClearGardenerStationWorker(station);
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to release garden station. {0} station [{1}] exception [{2}]",
                   zombie.DescribeForLoadLog(), zombie.gardenerStation, exception.what());
    }
    if (released) zombie.gardenerStation = SGuid::Empty();
}

// True means that this zombie does not hold the station, not that the station is free: another
// worker is logged and left in place, and the result is still true.
bool ZombieGardenerRole::TryClearGardenerStationWorker(const Ref<WgoData>& station) {
    const auto failure = [](const std::exception& exception) {
        return std::string(" exception [") + exception.what() + "]";
    };
    const std::string where = zombie.DescribeForLoadLog() + " workstation [" + station->id + "]";
    Ref<IWorker> worker;
    try {
        worker = station->Worker();
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: garden station worker read failed. " + where + failure(exception));
        return false;
    }
    if (!worker) return true;
    if (!zombie.IsThisZombieWorker(worker)) {
        Log::Error("Zombie load: garden station worker was left in place. {0} workstation [{1}] worker [{2}]",
                   zombie.DescribeForLoadLog(), station->id, worker->Id());
        return true;
    }
    // Clearing is tried a second time after an exception. Only a second failure gives false, which
    // makes the caller keep the station id.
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

// The record's entries

void ZombieWgoData::GardenerOnToolChanged() { ZombieGardenerRole(*this).GardenerOnToolChanged(); }

// Each of these entries builds a role for the one call. Nothing is lost when it goes, since the
// gardener's state is kept in the record.
void ZombieWgoData::GardenerStopWorkActivity(SGuid respawnedEmptyGardenBed, bool stopOnly) {
    ZombieGardenerRole(*this).GardenerStopWorkActivity(respawnedEmptyGardenBed, stopOnly);
}

void ZombieWgoData::GardenerOnCraftActivityStateChanged() {
    ZombieGardenerRole(*this).GardenerOnCraftActivityStateChanged();
}

void ZombieWgoData::GardenerOnWorkActivityStateChanged() {
    ZombieGardenerRole(*this).GardenerOnWorkActivityStateChanged();
}

void ZombieWgoData::AbortFailedGardenerHPWork(Ref<ZombieHPActivity> failedActivity, bool countFailure) {
    ZombieGardenerRole(*this).AbortFailedGardenerHPWork(failedActivity, countFailure);
}

List<Ref<Item>> ZombieWgoData::MoveGardenItemsFromBodyToCargo(int& movedCount) {
    return ZombieGardenerRole(*this).MoveGardenItemsFromBodyToCargo(movedCount);
}

}  // namespace hollowmere
