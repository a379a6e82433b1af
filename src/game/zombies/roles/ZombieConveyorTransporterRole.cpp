/*
 * Runs a small state machine that carries stacks from station cells to the belt store. The update
 * claims an order from the zone, and the walk to its target ends in
 * ConveyorTransporterOnPathSuccess, where the state alone decides the next step: execute the
 * order, put the stack away or settle on the station. Two ids on the record steer the walking, the
 * wanted target and the one already being walked to; a walk starts only when they differ. Failed
 * paths and full storages are waiting states that the update tries again.
 */
#include "game/zombies/roles/ZombieConveyorTransporterRole.h"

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
#include "game/zombies/ZombieRoleWalks.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"

namespace hollowmere {

// A conveyor transporter empties the station cells of its zone into the belt store: one order, one stack, one kind
// of storage at a time.

namespace {

using State = ZombieConveyorTransporterState;
using ZombieRoleHelpers::IsCarrying;

constexpr float TRANSPORTER_SPEED = 1.5f;
constexpr std::string_view STATION_POINT = "zombie_porter_station_gd_point";

Ref<WorldZoneData> BeltStore() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? world->GetWorldZoneDataById(MireConsts::CONVEYOR_STORAGE_WORLD_ZONE_ID) : nullptr;
}

}  // namespace

// Reading

Ref<OrderBase> ZombieConveyorTransporterRole::ConveyorTransporterExecutingOrder() const {
    if (zombie.conveyorTransporterExecutingOrder.IsEmpty()) return nullptr;
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    return zone ? zone->FindOrder(zombie.conveyorTransporterExecutingOrder) : nullptr;
}

bool ZombieConveyorTransporterRole::HasConveyorTransporterExecutingOrder() const {
    // Tests the id alone; it can be true while the lookup above finds no order.
    return !zombie.conveyorTransporterExecutingOrder.IsEmpty();
}

Ref<WgoData> ZombieConveyorTransporterRole::ConveyorTransporterCurrentTarget() const {
    if (zombie.conveyorTransporterCurrentTargetUniqueId.IsEmpty()) return nullptr;
    return WgoDataHelpers::FindWgo(zombie.conveyorTransporterCurrentTargetUniqueId);
}

SGuid ZombieConveyorTransporterRole::ConveyorTransporterCurrentTargetUniqueId() const {
    return zombie.conveyorTransporterCurrentTargetUniqueId;
}

// Attaching and letting go

void ZombieWgoData::AttachToConveyorTransporterStationWgoData(SGuid uniqueId, Ref<Item> zombie,
                                                              Ref<DockPointData> dockPointData) {
    zombieType = ZombieType::ConveyorTransporter;
    SetConveyorTransporterState(State::OnStation);
    SetAttachment(ZombieType::ConveyorTransporter, uniqueId, std::move(zombie));
    AttachedWgoData()->TrySetWorker(this, std::move(dockPointData));
    SubscribeZoneOrderRemoved();
}

// Acts only on transporters; for other zombie types the record is left untouched.
void ZombieWgoData::ReleaseOrphanedConveyorTransporter() {
    if (zombieType != ZombieType::ConveyorTransporter) return;
    if (GetWorldZoneData()) {
        // With a zone, the order is told that it has no executor, so that it does not stay claimed
        // by a zombie that has left. Without one the order cannot be found, and only the id is
        // cleared.
        ZombieConveyorTransporterRole(*this).ConveyorTransporterTryStopOrderExecution();
        UnsubscribeZoneOrders();
    } else {
        conveyorTransporterExecutingOrder = SGuid::Empty();
    }
    conveyorTransporterCurrentMovementTargetUniqueId = SGuid::Empty();
    conveyorTransporterCurrentTargetUniqueId = SGuid::Empty();
    ClearAttachment();
}

// Orders

void ZombieConveyorTransporterRole::ConveyorTransporterTryStopOrderExecution() {
    if (zombie.conveyorTransporterExecutingOrder.IsEmpty()) return;
    if (const Ref<OrderBase> order = ConveyorTransporterExecutingOrder()) order->SetExecutorUniqueId(SGuid::Empty());
    zombie.conveyorTransporterExecutingOrder = SGuid::Empty();
}

void ZombieConveyorTransporterRole::ConveyorTransporterTryGetNewOrder() {
    // One order at a time: a claim must be given up before another can be taken.
    if (!zombie.conveyorTransporterExecutingOrder.IsEmpty()) return;
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    const Ref<OrderBase> order = zone ? zone->GetOrderForConveyorTransporter() : nullptr;
    if (!order) {
        // The update asks for orders on each pass, so a zombie that is at its station or heading
        // there must not be sent there again.
        if (zombie.conveyorTransporterState != State::OnStation &&
            zombie.conveyorTransporterState != State::GoToStation)
            ConveyorTransporterTryMoveToStation();
        return;
    }
    // The claim is written on both sides; ConveyorTransporterTryStopOrderExecution relies on the
    // id to find the order and free it.
    zombie.conveyorTransporterExecutingOrder = order->UniqueId();
    order->SetExecutorUniqueId(zombie.UniqueId());
    zombie.SetConveyorTransporterState(State::GoToStationCellToPickUp);
    zombie.conveyorTransporterCurrentTargetUniqueId = order->TargetWgoUniqueId();
    zombie.GetMovementComponent()->ForceStop();
    // Emptied because the old walk was just stopped. If it still held the new target's id,
    // ConveyorTransporterTryMoveToCurrentTarget would take the walk as already running and return.
    zombie.conveyorTransporterCurrentMovementTargetUniqueId = SGuid::Empty();
    ConveyorTransporterTryMoveToCurrentTarget();
}

// Runs on arrival at the cell. An order that vanished on the way clears the claim and sends the
// zombie home with nothing picked up.
void ZombieConveyorTransporterRole::ConveyorTransporterTryExecutePickUpOrder() {
    const Ref<OrderBase> order = ConveyorTransporterExecutingOrder();
    if (zombie.conveyorTransporterExecutingOrder.IsEmpty() || !order) {
        ConveyorTransporterTryStopOrderExecution();
        return ConveyorTransporterTryMoveToStation();
    }
    const Ref<ZombieConveyorTransporterOrderExecutor> executor = New<ZombieConveyorTransporterOrderExecutor>(&zombie);
    std::string refusal;
    const bool executed = order->TryExecuteOrder(*executor, refusal);
    // The claim is released before the order is removed. ConveyorTransporterOnOrderRemoved
    // compares ids, so the removal below no longer matches and cannot turn the zombie back to its
    // station while it should carry the stack to storage.
    ConveyorTransporterTryStopOrderExecution();
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    if (executed) {
        if (zone) zone->RemoveOrder(order->UniqueId());
        zombie.SetConveyorTransporterState(State::GoToStorageToPutItem);
        return ConveyorTransporterTryMoveToNearestStorageForPortableItem();
    }
    const Ref<ConveyorPickupOrder> pickup = As<ConveyorPickupOrder>(order);
    // A refused order that is not stale stays in the zone for a later attempt; a stale pick-up is
    // taken out so that it is not claimed over and over.
    if (zone && pickup && pickup->IsStale()) zone->RemoveOrder(order->UniqueId());
    ConveyorTransporterTryMoveToStation();
}

// Reacts only to the order that this zombie has claimed. A waiting state is first unwound to the
// state before it: FailedToFindPath reached from GoToStationCellToPickUp becomes that state again,
// passes the last test, and the zombie drops the claim and walks home.
void ZombieConveyorTransporterRole::ConveyorTransporterOnOrderRemoved(Ref<OrderBase> order) {
    if (!order || order->UniqueId() != zombie.conveyorTransporterExecutingOrder) return;
    if (zombie.conveyorTransporterState == State::FailedToFindPath) {
        zombie.conveyorTransporterTimeForCheckFailedPathAgain = 0;
        zombie.SetConveyorTransporterState(zombie.conveyorTransporterPreviousState);
    }
    if (zombie.conveyorTransporterState == State::CanNotPutItemToInventory)
        zombie.SetConveyorTransporterState(zombie.conveyorTransporterPreviousState);
    // Only a walk to the cell loses its purpose with the order; in other states the zombie goes on
    // with what it was doing.
    if (zombie.conveyorTransporterState != State::GoToStationCellToPickUp) return;
    ConveyorTransporterTryStopOrderExecution();
    ConveyorTransporterTryMoveToStation();
}

// Storages

// Any storage of the belt store that takes the whole stack; the stack's own item earns no preference.
Ref<WgoData> ZombieConveyorTransporterRole::ConveyorTransporterGetNearestStorageWithSpace() const {
    const Ref<WorldZoneData> store = BeltStore();
    if (!store) return nullptr;
    const Ref<Item> carried = zombie.conveyorTransporterPortableItem;
    return ZombieRoleHelpers::NearestStorage(
        store->MultiInventoryWgoDatas(), zombie.Position(), [&](const Ref<WgoData>& s) {
            const Ref<Inventory> inventory = s->GetInventory();
            // Empty hands accept any storage that has an inventory; a carried stack needs one that
            // can add it.
            return inventory && (!IsCarrying(carried) || inventory->CanAddItemToInventory(carried));
        });
}

void ZombieConveyorTransporterRole::ConveyorTransporterTryMoveToNearestStorageForPortableItem() {
    const Ref<WgoData> storage = ConveyorTransporterGetNearestStorageWithSpace();
    if (!storage) {
        // With no target left, the next retry skips the putting step and goes straight to a new
        // search for a storage.
        zombie.conveyorTransporterCurrentTargetUniqueId = SGuid::Empty();
        return zombie.SetConveyorTransporterState(State::CanNotPutItemToInventory);
    }
    zombie.conveyorTransporterCurrentTargetUniqueId = storage->UniqueId();
    ConveyorTransporterTryMoveToCurrentTarget();
}

// The storage takes what fits; the hands keep a fresh stack of the rest, so that no piece is in both places.
void ZombieConveyorTransporterRole::ConveyorTransporterTryPutPortableItemToInventory() {
    const Ref<WgoData> storage = ConveyorTransporterCurrentTarget();
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    const Ref<Item> carried = zombie.conveyorTransporterPortableItem;
    if (inventory && IsCarrying(carried)) {
        List<Ref<Item>> added;
        // A copy goes in, so the storage never holds the very object that the hands still hold.
        inventory->AddItemToInventory(Item::Copy(carried), added);
        // With 10 pieces carried and 7 added, 3 are left and the hands get a new stack of 3. With
        // nothing added, all 10 stay in hand; with all 10 added, the hands are emptied and the
        // zombie walks home.
        const int left = carried->Count() - ZombieRoleHelpers::CountOf(added);
        if (left < 1) {
            zombie.SetConveyorTransporterPortableItem(Item::Empty());
            return ConveyorTransporterTryMoveToStation();
        }
        const Ref<Item> rest = Item::Copy(carried);
        rest->SetCount(left);
        zombie.SetConveyorTransporterPortableItem(rest);
    } else if (!IsCarrying(carried)) {
        return ConveyorTransporterTryMoveToStation();
    }
    // Pieces are left over, so another storage is looked for before the state changes; without one
    // the zombie waits with the stack in hand.
    if (!ConveyorTransporterGetNearestStorageWithSpace()) {
        zombie.conveyorTransporterCurrentTargetUniqueId = SGuid::Empty();
        return zombie.SetConveyorTransporterState(State::CanNotPutItemToInventory);
    }
    zombie.SetConveyorTransporterState(State::GoToStorageToPutItem);
    ConveyorTransporterTryMoveToNearestStorageForPortableItem();
}

// The update and walking

void ZombieConveyorTransporterRole::ConveyorTransporterUpdateBehaviour(float deltaTime) {
    switch (zombie.conveyorTransporterState) {
        case State::OnStation:
        case State::GoToStation: return ConveyorTransporterTryGetNewOrder();
        case State::FailedToFindPath:
            // The timer runs down here and is tested in ConveyorTransporterTryMoveToCurrentTarget.
            // With 0.25 left and a deltaTime of 0.5 it becomes -0.25, and the path is tried again
            // in the same update.
            zombie.conveyorTransporterTimeForCheckFailedPathAgain -= deltaTime;
            return ConveyorTransporterTryMoveToCurrentTarget();
        case State::CanNotPutItemToInventory:
            if (zombie.conveyorTransporterPreviousState != State::GoToStorageToPutItem) return;
            // Set back first, so that if the store is still full, the new wait again has
            // GoToStorageToPutItem as its previous state and the test above lets the next update
            // through.
            zombie.SetConveyorTransporterState(State::GoToStorageToPutItem);
            return ConveyorTransporterTryPutPortableItemToInventory();
        default: return;
    }
}

void ZombieConveyorTransporterRole::ConveyorTransporterTryMoveToStation() {
    // The state must be set before the move, since both the lifted-station test and the arrival
    // step read it.
    zombie.SetConveyorTransporterState(State::GoToStation);
    zombie.conveyorTransporterCurrentTargetUniqueId = zombie.attachedWgoDataUniqueId;
    ConveyorTransporterTryMoveToCurrentTarget();
}

void ZombieConveyorTransporterRole::ConveyorTransporterTryMoveToCurrentTarget() {
    // A station that is lifted for moving has no place to walk to, so the zombie stops and waits.
    // Walks to cells and storages are not held up by this.
    if (zombie.conveyorTransporterState == State::GoToStation &&
        BuildMoveHelper::IsLifted(zombie.attachedWgoDataUniqueId)) {
        zombie.GetMovementComponent()->ForceStop();
        zombie.SetCustomAnimationState(AnimationState::Idle);
        return zombie.SetConveyorTransporterState(State::WaitingForStationMove);
    }
    // Already walking to this target: starting again would stop the mover and search a new path at
    // each call.
    if (zombie.conveyorTransporterCurrentMovementTargetUniqueId == zombie.conveyorTransporterCurrentTargetUniqueId)
        return;
    if (zombie.conveyorTransporterState == State::FailedToFindPath) {
        if (zombie.conveyorTransporterTimeForCheckFailedPathAgain > 0) return;
        zombie.conveyorTransporterTimeForCheckFailedPathAgain = 0;
        // The state from before the failure is restored ahead of the new attempt, because the
        // arrival step must find the real goal, not FailedToFindPath.
        zombie.SetConveyorTransporterState(zombie.conveyorTransporterPreviousState);
    }
    ConveyorTransporterStartPath();
}

// Stops the old walk and begins one to the current target. A target that can no longer be found
// counts as a failed path and is tried again after the delay.
void ZombieConveyorTransporterRole::ConveyorTransporterStartPath() {
    const Ref<WgoData> target = ConveyorTransporterCurrentTarget();
    if (!target) return ConveyorTransporterFailPath();
    const Ref<WgoPartData> part = target->MainWgoPartData();
    const Ref<MovementComponent> mover = zombie.GetMovementComponent();
    mover->ForceStop();
    if (zombie.conveyorTransporterState == State::OnStation)
        ZombieCaretakerRole(*&zombie).CaretakerPlaceAtStationDock();
    const Ref<DockPointData> dock = part ? part->GetNearestDockPoint(target, zombie.Position()) : nullptr;
    // A target without a usable dock point is approached at its own position.
    const Vector3 destination = dock ? target->GetDockPointDataWorldPosition(dock) : target->Position();
    const GraphMask mask = ZombieRoleHelpers::ZoneGraphMask(zombie.GetWorldZoneData());
    ZombieRoleHelpers::FollowWalkStart(
        ZombieRoleHelpers::StartWalk(mover, destination, dock, mask, zombie.WorldId(), TRANSPORTER_SPEED),
        [&] {
            // Noted through the callback and not before the start, so that a walk that never began
            // is not taken for a running one.
            zombie.conveyorTransporterCurrentMovementTargetUniqueId = zombie.conveyorTransporterCurrentTargetUniqueId;
        },
        [&] { ConveyorTransporterOnPathSuccess(); }, [&] { ConveyorTransporterFailPath(); });
}

// A walk that cannot start may also report its end first; the state to go back to must survive both.
void ZombieConveyorTransporterRole::ConveyorTransporterFailPath() {
    // The delay is renewed at each failure, even when the state is already FailedToFindPath.
    zombie.conveyorTransporterTimeForCheckFailedPathAgain = ZombieWgoData::FAILED_PATH_RETRY_DELAY;
    if (zombie.conveyorTransporterState != State::FailedToFindPath)
        zombie.SetConveyorTransporterState(State::FailedToFindPath);
}

void ZombieConveyorTransporterRole::ConveyorTransporterOnPathSuccess() {
    zombie.curAnimState = AnimationState::Idle;
    switch (zombie.conveyorTransporterState) {
        case State::GoToStorageToPutItem: return ConveyorTransporterTryPutPortableItemToInventory();
        case State::GoToStationCellToPickUp: return ConveyorTransporterTryExecutePickUpOrder();
        case State::GoToStation: {
            zombie.SetConveyorTransporterState(State::OnStation);
            const Ref<WgoData> station = zombie.AttachedWgoData();
            // The dock point only ends the walk; if the station has its own standing point, the
            // zombie is moved onto it and turned its way. Without that point it stays where the
            // walk ended.
            if (const Ref<GDPointData> point = station ? station->GetGDPointData(STATION_POINT) : nullptr) {
                zombie.SetPosition(point->Position());
                zombie.SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(point->GetDirection()));
            }
            return;
        }
        default: return;
    }
}

}  // namespace hollowmere
