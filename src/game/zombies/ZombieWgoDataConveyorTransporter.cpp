/*
 * Drives a zombie that claims a pickup order in its zone, walks to the station cell, takes the
 * stack and puts it into a storage of the belt store. The state says what an arrival means, and
 * ConveyorTransporterOnPathSuccess carries the work on from there, while the update looks for
 * orders and retries failures. Two ids steer the walking: the target wanted now and the target the
 * mover was last sent to. A claim is held on both sides, as the order's executor and as the
 * zombie's order id.
 */
#include "game/building/BuildMoveHelper.h"
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieConveyorTransporterOrderExecutor.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"

namespace hollowmere {

// A conveyor transporter empties the station cells of its zone into the belt store: one order, one stack, one kind
// of storage at a time.

namespace {

using State = ZombieConveyorTransporterState;
using StartResult = MovementComponent::StartPathResult;
using ZombieRoleHelpers::IsCarrying;

constexpr float TRANSPORTER_SPEED = 1.5f;
constexpr std::string_view STATION_POINT = "zombie_porter_station_gd_point";

Ref<WorldZoneData> BeltStore() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? world->GetWorldZoneDataById(MireConsts::CONVEYOR_STORAGE_WORLD_ZONE_ID) : nullptr;
}

}  // namespace

// Reading

Ref<OrderBase> ZombieWgoData::ConveyorTransporterExecutingOrder() const {
    // The claim is kept as an id and looked up in the zone on each call, so the result can be null
    // while the id is still set. Callers test for both.
    if (conveyorTransporterExecutingOrder.IsEmpty()) return nullptr;
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    return zone ? zone->FindOrder(conveyorTransporterExecutingOrder) : nullptr;
}

Ref<WgoData> ZombieWgoData::ConveyorTransporterCurrentTarget() const {
    if (conveyorTransporterCurrentTargetUniqueId.IsEmpty()) return nullptr;
    return WgoDataHelpers::FindWgo(conveyorTransporterCurrentTargetUniqueId);
}

// Attaching and letting go

void ZombieWgoData::AttachToConveyorTransporterStationWgoData(SGuid uniqueId, Ref<Item> zombie,
                                                              Ref<DockPointData> dockPointData) {
    zombieType = ZombieType::ConveyorTransporter;
    SetConveyorTransporterState(State::OnStation);
    SetAttachment(ZombieType::ConveyorTransporter, uniqueId, std::move(zombie));
    // Must follow SetAttachment, since the attached station is dereferenced here right away.
    AttachedWgoData()->TrySetWorker(this, std::move(dockPointData));
    SubscribeZoneOrderRemoved();
}

void ZombieWgoData::ReleaseOrphanedConveyorTransporter() {
    if (zombieType != ZombieType::ConveyorTransporter) return;
    // With a zone the order can still be found and its executor cleared. Without one, only the id
    // on the zombie's side can be dropped.
    if (GetWorldZoneData()) {
        ConveyorTransporterTryStopOrderExecution();
        UnsubscribeZoneOrders();
    } else {
        conveyorTransporterExecutingOrder = SGuid::Empty();
    }
    // A movement target left behind would make ConveyorTransporterTryMoveToCurrentTarget return
    // early if the next target had the same id.
    conveyorTransporterCurrentMovementTargetUniqueId = SGuid::Empty();
    conveyorTransporterCurrentTargetUniqueId = SGuid::Empty();
    ClearAttachment();
}

// Orders

void ZombieWgoData::ConveyorTransporterTryStopOrderExecution() {
    if (conveyorTransporterExecutingOrder.IsEmpty()) return;
    // The order itself stays in the zone, now without an executor; removing it is a separate step
    // for the caller.
    if (const Ref<OrderBase> order = ConveyorTransporterExecutingOrder()) order->SetExecutorUniqueId(SGuid::Empty());
    conveyorTransporterExecutingOrder = SGuid::Empty();
}

void ZombieWgoData::ConveyorTransporterTryGetNewOrder() {
    if (!conveyorTransporterExecutingOrder.IsEmpty()) return;
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    const Ref<OrderBase> order = zone ? zone->GetOrderForConveyorTransporter() : nullptr;
    if (!order) {
        // The update comes here again and again while no order is waiting, so a zombie that is at
        // its station or heading there is left alone.
        if (conveyorTransporterState != State::OnStation && conveyorTransporterState != State::GoToStation)
            ConveyorTransporterTryMoveToStation();
        return;
    }
    // Both sides of the claim are written before the walk begins, because a target that is already
    // reached leads straight to ConveyorTransporterTryExecutePickUpOrder, which looks the order
    // up.
    conveyorTransporterExecutingOrder = order->UniqueId();
    order->SetExecutorUniqueId(uniqueId);
    SetConveyorTransporterState(State::GoToStationCellToPickUp);
    conveyorTransporterCurrentTargetUniqueId = order->TargetWgoUniqueId();
    // The zombie may be on its way to the station. That walk is stopped and its target forgotten,
    // so the next call starts a new path and does not take the old one for its own.
    GetMovementComponent()->ForceStop();
    conveyorTransporterCurrentMovementTargetUniqueId = SGuid::Empty();
    ConveyorTransporterTryMoveToCurrentTarget();
}

void ZombieWgoData::ConveyorTransporterTryExecutePickUpOrder() {
    const Ref<OrderBase> order = ConveyorTransporterExecutingOrder();
    // The order may have left the zone during the walk. The leftover id is cleared then, and the
    // zombie goes back.
    if (conveyorTransporterExecutingOrder.IsEmpty() || !order) {
        ConveyorTransporterTryStopOrderExecution();
        return ConveyorTransporterTryMoveToStation();
    }
    const Ref<ZombieConveyorTransporterOrderExecutor> executor = New<ZombieConveyorTransporterOrderExecutor>(this);
    std::string refusal;
    const bool executed = order->TryExecuteOrder(*executor, refusal);
    // The claim is released before RemoveOrder below. Otherwise ConveyorTransporterOnOrderRemoved
    // would recognise the order, find the state still at GoToStationCellToPickUp and send the
    // zombie to its station with the stack in its hands.
    ConveyorTransporterTryStopOrderExecution();
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    if (executed) {
        if (zone) zone->RemoveOrder(order->UniqueId());
        SetConveyorTransporterState(State::GoToStorageToPutItem);
        return ConveyorTransporterTryMoveToNearestStorageForPortableItem();
    }
    const Ref<ConveyorPickupOrder> pickup = As<ConveyorPickupOrder>(order);
    // A refused order normally stays in the zone, unclaimed, so it can be tried again; a stale
    // pickup is removed, since it would be refused over and over.
    if (zone && pickup && pickup->IsStale()) zone->RemoveOrder(order->UniqueId());
    ConveyorTransporterTryMoveToStation();
}

void ZombieWgoData::ConveyorTransporterOnOrderRemoved(Ref<OrderBase> order) {
    if (!order || order->UniqueId() != conveyorTransporterExecutingOrder) return;
    // A failure state covers the state it interrupted, so that one is restored before it is
    // judged. If the path failed on the way to the cell, the state returns to
    // GoToStationCellToPickUp and the code below cancels the trip.
    if (conveyorTransporterState == State::FailedToFindPath) {
        conveyorTransporterTimeForCheckFailedPathAgain = 0;
        SetConveyorTransporterState(conveyorTransporterPreviousState);
    }
    if (conveyorTransporterState == State::CanNotPutItemToInventory)
        SetConveyorTransporterState(conveyorTransporterPreviousState);
    // Once the stack is picked up, the delivery no longer depends on the order, so a zombie
    // heading for a storage keeps going.
    if (conveyorTransporterState != State::GoToStationCellToPickUp) return;
    ConveyorTransporterTryStopOrderExecution();
    ConveyorTransporterTryMoveToStation();
}

// Storages

// Any storage of the belt store that takes the whole stack; the stack's own item earns no preference.
Ref<WgoData> ZombieWgoData::ConveyorTransporterGetNearestStorageWithSpace() const {
    const Ref<WorldZoneData> store = BeltStore();
    if (!store) return nullptr;
    const Ref<Item> carried = conveyorTransporterPortableItem;
    return ZombieRoleHelpers::NearestStorage(store->MultiInventoryWgoDatas(), Position(), [&](const Ref<WgoData>& s) {
        const Ref<Inventory> inventory = s->GetInventory();
        // Empty hands accept any storage that has an inventory.
        return inventory && (!IsCarrying(carried) || inventory->CanAddItemToInventory(carried));
    });
}

void ZombieWgoData::ConveyorTransporterTryMoveToNearestStorageForPortableItem() {
    const Ref<WgoData> storage = ConveyorTransporterGetNearestStorageWithSpace();
    if (!storage) {
        // The empty target marks that no storage is chosen; the update will look for one again.
        conveyorTransporterCurrentTargetUniqueId = SGuid::Empty();
        return SetConveyorTransporterState(State::CanNotPutItemToInventory);
    }
    conveyorTransporterCurrentTargetUniqueId = storage->UniqueId();
    ConveyorTransporterTryMoveToCurrentTarget();
}

// The storage takes what fits; the hands keep a fresh stack of the rest, so that no piece is in both places.
void ZombieWgoData::ConveyorTransporterTryPutPortableItemToInventory() {
    const Ref<WgoData> storage = ConveyorTransporterCurrentTarget();
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    const Ref<Item> carried = conveyorTransporterPortableItem;
    if (inventory && IsCarrying(carried)) {
        List<Ref<Item>> added;
        // A copy goes in, so the carried stack keeps its count for the subtraction below. With 10
        // carried and 7 added, left is 3 and the hands get a new stack of 3.
        inventory->AddItemToInventory(Item::Copy(carried), added);
        const int left = carried->Count() - ZombieRoleHelpers::CountOf(added);
        if (left < 1) {
            SetConveyorTransporterPortableItem(Item::Empty());
            return ConveyorTransporterTryMoveToStation();
        }
        const Ref<Item> rest = Item::Copy(carried);
        rest->SetCount(left);
        SetConveyorTransporterPortableItem(rest);
    } else if (!IsCarrying(carried)) {
        return ConveyorTransporterTryMoveToStation();
    }
    // Reached with a rest in the hands or with a target that has no inventory. If another storage
    // has room, the zombie walks on to it; otherwise it waits with the stack.
    if (!ConveyorTransporterGetNearestStorageWithSpace()) {
        conveyorTransporterCurrentTargetUniqueId = SGuid::Empty();
        return SetConveyorTransporterState(State::CanNotPutItemToInventory);
    }
    SetConveyorTransporterState(State::GoToStorageToPutItem);
    ConveyorTransporterTryMoveToNearestStorageForPortableItem();
}

// The update and walking

void ZombieWgoData::ConveyorTransporterUpdateBehaviour(float deltaTime) {
    switch (conveyorTransporterState) {
        case State::OnStation:
        case State::GoToStation: return ConveyorTransporterTryGetNewOrder();
        case State::FailedToFindPath:
            // The countdown runs here, but the test is in
            // ConveyorTransporterTryMoveToCurrentTarget, which returns until the delay has run
            // out.
            conveyorTransporterTimeForCheckFailedPathAgain -= deltaTime;
            return ConveyorTransporterTryMoveToCurrentTarget();
        case State::CanNotPutItemToInventory:
            // Only a wait that began during a delivery is retried. The state is put back first, so
            // that another failure again has GoToStorageToPutItem as its previous state. The
            // target is empty by now, so the deposit is skipped and the search for a storage
            // starts afresh.
            if (conveyorTransporterPreviousState != State::GoToStorageToPutItem) return;
            SetConveyorTransporterState(State::GoToStorageToPutItem);
            return ConveyorTransporterTryPutPortableItemToInventory();
        default: return;
    }
}

void ZombieWgoData::ConveyorTransporterTryMoveToStation() {
    SetConveyorTransporterState(State::GoToStation);
    // The station is a target like any other, so the walk home uses the same path and retry code.
    conveyorTransporterCurrentTargetUniqueId = attachedWgoDataUniqueId;
    ConveyorTransporterTryMoveToCurrentTarget();
}

void ZombieWgoData::ConveyorTransporterTryMoveToCurrentTarget() {
    // A lifted station has no place to walk to, so the zombie stands idle; the update does nothing
    // in WaitingForStationMove. The test comes before the comparison of ids, so that a walk
    // already under way is stopped too.
    if (conveyorTransporterState == State::GoToStation && BuildMoveHelper::IsLifted(attachedWgoDataUniqueId)) {
        GetMovementComponent()->ForceStop();
        SetCustomAnimationState(AnimationState::Idle);
        return SetConveyorTransporterState(State::WaitingForStationMove);
    }
    // Equal ids mean the mover has already been sent there, and a repeated call must not restart
    // the path.
    if (conveyorTransporterCurrentMovementTargetUniqueId == conveyorTransporterCurrentTargetUniqueId) return;
    if (conveyorTransporterState == State::FailedToFindPath) {
        if (conveyorTransporterTimeForCheckFailedPathAgain > 0) return;
        conveyorTransporterTimeForCheckFailedPathAgain = 0;
        // The interrupted state has to be back before the path starts, because an immediate
        // arrival is handled according to the state.
        SetConveyorTransporterState(conveyorTransporterPreviousState);
    }
    ConveyorTransporterStartPath();
}

void ZombieWgoData::ConveyorTransporterStartPath() {
    const Ref<WgoData> target = ConveyorTransporterCurrentTarget();
    if (!target) return ConveyorTransporterFailPath();
    const Ref<WgoPartData> part = target->MainWgoPartData();
    const Ref<MovementComponent> mover = GetMovementComponent();
    mover->ForceStop();
    if (conveyorTransporterState == State::OnStation) ZombieCaretakerRole(*this).CaretakerPlaceAtStationDock();
    const Ref<DockPointData> dock = part ? part->GetNearestDockPoint(target, Position()) : nullptr;
    // A target without a dock is approached at its own position. A dock's baked data, if there is
    // any, goes to the mover as well.
    const Vector3 destination = dock ? target->GetDockPointDataWorldPosition(dock) : target->Position();
    const GraphMask mask = ZombieRoleHelpers::ZoneGraphMask(GetWorldZoneData());
    const Ref<DockPointData::Baked> baked = dock ? dock->BakedData() : nullptr;
    const StartResult result = baked ? mover->StartPath(destination, baked, mask, WorldId(), TRANSPORTER_SPEED)
                                     : mover->StartPath(destination, mask, WorldId(), TRANSPORTER_SPEED);
    switch (result) {
        case StartResult::Started:
            // Recorded only when a walk really begins. After a failure the two ids must stay
            // different, or the retry would return before it looked for a path.
            conveyorTransporterCurrentMovementTargetUniqueId = conveyorTransporterCurrentTargetUniqueId;
            return;
        // No walk takes place here, so the arrival is handled directly.
        case StartResult::AlreadyAtDestinationPoint: return ConveyorTransporterOnPathSuccess();
        case StartResult::IncorrectMovementType:
        case StartResult::FailedToFindPath: return ConveyorTransporterFailPath();
    }
    throw ArgumentOutOfRangeException(Format("StartPathResult {0}", static_cast<int>(result)));
}

// A walk that cannot start may also report its end first; the state to go back to must survive both.
void ZombieWgoData::ConveyorTransporterFailPath() {
    conveyorTransporterTimeForCheckFailedPathAgain = FAILED_PATH_RETRY_DELAY;
    if (conveyorTransporterState != State::FailedToFindPath) SetConveyorTransporterState(State::FailedToFindPath);
}

void ZombieWgoData::ConveyorTransporterOnPathSuccess() {
    curAnimState = AnimationState::Idle;
    // States not listed here ignore an arrival, for instance one reported after a failure.
    switch (conveyorTransporterState) {
        case State::GoToStorageToPutItem: return ConveyorTransporterTryPutPortableItemToInventory();
        case State::GoToStationCellToPickUp: return ConveyorTransporterTryExecutePickUpOrder();
        case State::GoToStation: {
            SetConveyorTransporterState(State::OnStation);
            const Ref<WgoData> station = AttachedWgoData();
            // A station without this point leaves the zombie where its walk ended.
            if (const Ref<GDPointData> point = station ? station->GetGDPointData(STATION_POINT) : nullptr) {
                SetPosition(point->Position());
                SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(point->GetDirection()));
            }
            return;
        }
        default: return;
    }
}

}  // namespace hollowmere
