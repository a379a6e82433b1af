/*
 * Steers a caretaker between storages, order targets and its station, and moves items in and out
 * of its hands. A method picks a target id, CaretakerTryMoveToCurrentTarget decides whether a walk
 * is due, and CaretakerStartPath begins it. At a storage the caretaker may first wait for another
 * one, then picks up over several updates or puts away at once, and the result selects the next
 * state and target. State and target are set before the walk is requested, because the walking
 * code reads both.
 */
#include "engine/navigation/GraphMask.h"
#include "game/building/BuildMoveHelper.h"
#include "game/crafting/Orders.h"
#include "game/definitions/ConstDef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// Where a caretaker walks, and what it does at the zone's storages.

namespace {

using State = ZombieCaretakerState;
using StartResult = MovementComponent::StartPathResult;
using namespace ZombieRoleHelpers;

constexpr float CARETAKER_SPEED = 1.5f;

// The position is unused but part of the filter's signature. Dock points without baked data are
// refused.
bool IsTargetableByCaretaker(const Ref<DockPointData>& dock, Vector3) {
    return dock->BakedData() && !dock->BakedData()->DisableTargetingForCaretaker();
}

// The occupied dock point nearest to `from`, else the nearest one a caretaker may use, else none.
Ref<DockPointData> CaretakerDockOf(const Ref<WgoData>& target, Vector3 from) {
    // Null means no part or no usable dock point; callers then use the target's own position.
    const Ref<WgoPartData> part = target->MainWgoPartData();
    if (!part) return nullptr;
    const Ref<DockPointData> occupied =
        part->GetNearestDockPoint(target, from, DockPointData::Availability::OnlyOccupied);
    if (occupied) return occupied;
    return part->GetNearestDockPoint(target, from, DockPointData::Availability::All, DockPointData::Filter::All,
                                     IsTargetableByCaretaker);
}

// A storage without an inventory takes nothing.
bool CanTake(const Ref<WgoData>& storage, const Ref<Item>& item) {
    const Ref<Inventory> inventory = storage->GetInventory();
    return inventory && inventory->CanAddItemToInventory(item);
}

}  // namespace

// Storages with room

// The nearest with room that holds some of the load already, else the nearest with room: one walk finds both.
Ref<WgoData> ZombieWgoData::CaretakerGetNearestInventoryWithSpaceForPortableItem() const {
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    if (!zone) return nullptr;
    const Ref<Item> carried = caretakerPortableItem;
    const bool isCarrying = IsCarrying(carried);
    // With empty hands the room check is skipped, and the result is simply the nearest storage.
    // With a load, take A at distance 3 with room only and B at 7 with room and some of the item:
    // B wins. If B is met first, A is passed over without being asked about room.
    NearestStorageKeeper withRoom(Position());
    NearestStorageKeeper holdingIt(Position());
    // Whether a storage has room is the costly question, so it is asked only of one that would be kept. Once some
    // storage holding the load is found, those with room alone can no longer be chosen.
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas()) {
        if (!storage) continue;
        const float distance = withRoom.DistanceTo(storage);
        const bool mayBeWithRoom = !holdingIt.Nearest() && withRoom.WouldKeep(distance);
        // The held count comes last, so it is read only for a storage near enough to be kept.
        const bool mayBeHoldingIt = isCarrying && holdingIt.WouldKeep(distance) && HeldCount(storage, carried->id) >= 1;
        if (!mayBeWithRoom && !mayBeHoldingIt) continue;
        if (isCarrying && !CanTake(storage, carried)) continue;
        if (mayBeWithRoom) withRoom.Keep(storage, distance);
        if (mayBeHoldingIt) holdingIt.Keep(storage, distance);
    }
    return holdingIt.Nearest() ? holdingIt.Nearest() : withRoom.Nearest();
}

// Runs the full search, so a caller that also needs the storage should call that search directly.
bool ZombieWgoData::CaretakerIsAnyInventoryWithSpaceForPortableItemExists() const {
    return static_cast<bool>(CaretakerGetNearestInventoryWithSpaceForPortableItem());
}

// Choosing where to walk

void ZombieWgoData::CaretakerTryMoveToNearestInventoryWithRequiredItemCountToPickUp() {
    const Ref<DeliveryOrder> order = As<DeliveryOrder>(CaretakerExecutingOrder());
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    const int carried = CarriedCount(caretakerPortableItem);
    // What is already in the hands counts towards the order, so a half-filled order can still be
    // continued.
    if (!order || !zone || !zone->CanDeliveryOrderBeTakenOnExecution(order, carried)) return CaretakerGiveUpOrder();

    const std::string& itemId = order->GetItem()->id;
    const int need = order->GetItem()->Count() - carried;
    const List<Ref<WgoData>>& storages = zone->MultiInventoryWgoDatas();
    // A storage that can cover the whole remainder is preferred even if a smaller stock lies
    // closer. With an order of 10 and 4 in hand, the nearest storage holding at least 6 is chosen;
    // only if there is none does the nearest with at least 1 do.
    Ref<WgoData> storage = NearestStorage(
        storages, Position(), [&](const Ref<WgoData>& candidate) { return HeldCount(candidate, itemId) >= need; });
    if (!storage) {
        storage = NearestStorage(storages, Position(),
                                 [&](const Ref<WgoData>& candidate) { return HeldCount(candidate, itemId) >= 1; });
    }
    if (!storage) return CaretakerGiveUpOrder();
    caretakerCurrentTargetUniqueId = storage->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

void ZombieWgoData::CaretakerTryMoveToNearestInventoryToPutPortableItem() {
    const Ref<WgoData> storage = CaretakerGetNearestInventoryWithSpaceForPortableItem();
    if (!storage) {
        // The target is cleared so that the caretaker does not keep an old storage as its goal
        // while it cannot unload.
        caretakerCurrentTargetUniqueId = SGuid::Empty();
        return SetCaretakerState(State::CanNotPutItemToInventory);
    }
    caretakerCurrentTargetUniqueId = storage->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

void ZombieWgoData::CaretakerTryMoveToNearestInventoryToPutPickedUpOrderItem() {
    CaretakerTryMoveToNearestInventoryToPutPortableItem();
}

// To the order's target; for an order aimed at a crafter that is the crafter's station.
void ZombieWgoData::CaretakerTryMoveToZombie() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    Ref<WgoData> target = order ? order->TargetWgoData() : nullptr;
    // A crafter that has lost its station leaves no target, and the order is given up.
    if (const Ref<ZombieWgoData> crafter = As<ZombieWgoData>(target)) target = crafter->AttachedWgoData();
    if (!target) return CaretakerGiveUpOrder();
    caretakerCurrentTargetUniqueId = target->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

// Goes to the order's target itself, without swapping a zombie for its station as
// CaretakerTryMoveToZombie does.
void ZombieWgoData::CaretakerTryMoveToOrderTargetWgo() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    const Ref<WgoData> target = order ? order->TargetWgoData() : nullptr;
    if (!target) return CaretakerGiveUpOrder();
    caretakerCurrentTargetUniqueId = target->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

// Walking

void ZombieWgoData::CaretakerTryMoveToCurrentTarget() {
    // A station that is being moved has no settled place to walk to, so the caretaker stops and
    // waits instead of starting a path.
    if (caretakerState == State::GoToStation && BuildMoveHelper::IsLifted(attachedWgoDataUniqueId)) {
        GetMovementComponent()->ForceStop();
        SetCustomAnimationState(AnimationState::Idle);
        return SetCaretakerState(State::WaitingForStationMove);
    }
    // A walk to this target is already running; starting again would break it off and search anew.
    if (caretakerCurrentMovementTargetUniqueId == caretakerCurrentTargetUniqueId) return;
    if (caretakerState == State::FailedToFindPath) {
        // After a failure nothing is tried until the delay has run out. Then the earlier state is
        // restored first, so that the new walk runs under the purpose it had before.
        if (caretakerTimeForCheckFailedPathAgain > 0) return;
        caretakerTimeForCheckFailedPathAgain = 0;
        SetCaretakerState(caretakerPreviousState);
    }
    CaretakerStartPath();
}

void ZombieWgoData::CaretakerStartPath() {
    const Ref<WgoData> target = CaretakerCurrentTarget();
    if (!target) return CaretakerFailPath();
    const Ref<WgoPartData> targetPart = target->MainWgoPartData();
    const Ref<DockPointData> endDock = targetPart ? targetPart->GetNearestDockPoint(target, Position()) : nullptr;
    const Ref<MovementComponent> mover = GetMovementComponent();
    mover->ForceStop();
    // A caretaker leaving its station is first set on the station's dock point, so that the path
    // begins there.
    if (caretakerState == State::OnStation) CaretakerPlaceAtStationDock();

    // Chosen after the placement above because it depends on the position the walk really starts
    // from.
    const Ref<DockPointData> destinationDock = CaretakerDockOf(target, Position());
    const Vector3 destination =
        destinationDock ? target->GetDockPointDataWorldPosition(destinationDock) : target->Position();
    const GraphMask mask = ZoneGraphMask(GetWorldZoneData());
    const Ref<DockPointData::Baked> endBaked = endDock ? endDock->BakedData() : nullptr;
    // The baked dock point is passed along when the target has one; otherwise the path knows only
    // the destination point.
    const StartResult result = endBaked ? mover->StartPath(destination, endBaked, mask, WorldId(), CARETAKER_SPEED)
                                        : mover->StartPath(destination, mask, WorldId(), CARETAKER_SPEED);
    switch (result) {
        // The movement target is recorded only for a walk that really started. After a failure it
        // stays unset by this call, so a retry is not mistaken for a walk in progress.
        case StartResult::Started: caretakerCurrentMovementTargetUniqueId = caretakerCurrentTargetUniqueId; return;
        // No walk takes place, so the arrival is handled here, before this call returns.
        case StartResult::AlreadyAtDestinationPoint: return CaretakerOnPathSuccess();
        case StartResult::IncorrectMovementType:
        case StartResult::FailedToFindPath: return CaretakerFailPath();
    }
    throw ArgumentOutOfRangeException(Format("StartPathResult {0}", static_cast<int>(result)));
}

// A walk that cannot start may also report its end first; the state to go back to must survive both.
void ZombieWgoData::CaretakerFailPath() {
    // The delay starts afresh on each failure, even if the state already says so.
    caretakerTimeForCheckFailedPathAgain = FAILED_PATH_RETRY_DELAY;
    if (caretakerState != State::FailedToFindPath) SetCaretakerState(State::FailedToFindPath);
}

void ZombieWgoData::CaretakerPlaceAtStationDock() {
    const Ref<WgoData> station = AttachedWgoData();
    if (!station) return;
    const Ref<DockPointData> dock = CaretakerDockOf(station, Position());
    // Without a dock point the caretaker stands on the station's own position and faces down.
    SetPosition(dock ? station->GetDockPointDataWorldPosition(dock) : station->Position());
    const Direction facing = dock ? station->GetDockPointDataDirection(dock) : Direction::Down;
    SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(facing));
}

// Waiting at a storage

bool ZombieWgoData::IsAnotherCaretakerPickingUpAt(const SGuid& storageId) const {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    if (!zombies) return false;
    for (const SGuid& zombieId : zombies->zombieOnSceneWgoIds) {
        // A caretaker must not count itself, or it would wait for its own pick-up.
        if (zombieId == uniqueId) continue;
        const Ref<ZombieWgoData> other = zombies->GetZombie(zombieId);
        // Only the pick-up state blocks a storage; others walking to it or waiting beside it do
        // not, so waiting caretakers cannot hold each other up.
        if (other && other->caretakerState == State::PickingUpOrderItemFromInventory &&
            other->caretakerCurrentTargetUniqueId == storageId)
            return true;
    }
    return false;
}

void ZombieWgoData::CaretakerTryCheckIsInventoryBusyIfInZone() {
    const Ref<WgoData> target = CaretakerCurrentTarget();
    // Farther away the check is left out: the other caretaker may be done before this one arrives.
    if (!target || Vector3::Distance(Position(), target->Position()) > CARETAKER_WAITING_NEAR_INVENTORY_DISTANCE)
        return;
    if (!IsAnotherCaretakerPickingUpAt(target->UniqueId())) return;
    SetCaretakerState(State::WaitingOtherCaretakersOnInventory);
    GetMovementComponent()->ForceStop();
}

// Once no other caretaker is picking up there, the state held before the wait returns and the walk
// to the same target is requested again.
void ZombieWgoData::CaretakerTryCheckIsInventoryFree() {
    if (IsAnotherCaretakerPickingUpAt(caretakerCurrentTargetUniqueId)) return;
    SetCaretakerState(caretakerPreviousState);
    CaretakerTryMoveToCurrentTarget();
}

// Picking up at a storage

// The duration is an expression about the caretaker, read again on every update.
float ZombieWgoData::CaretakerPickingUpDuration() const {
    // The parsed expression is shared by all caretakers and rebuilt only when the constant's text
    // changes. The value is still evaluated for this caretaker on each call, so it may differ from
    // one to another.
    static std::string parsedText;
    static Ref<MireExpression> duration;
    const Ref<ConstDef> constant = ConstDef::Get("zombie_caretaker_picking_up_time");
    const std::string text = constant ? constant->StringValue() : std::string();
    if (!duration || text != parsedText) {
        duration = New<MireExpression>(text);
        parsedText = text;
    }
    return duration->EvaluateFloat(MireExpressionContext::From(this));
}

void ZombieWgoData::CaretakerTryPickUpFromInventory(float deltaTime) {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    const Ref<WgoData> storage = CaretakerCurrentTarget();
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    const Ref<Item> wanted = order ? order->GetItem() : nullptr;
    if (!inventory || !wanted || wanted->IsEmpty()) return CaretakerAbortPickUpFromMissingInventory();

    // Time adds up over the updates until the duration is reached: with a duration of 2 and steps
    // of 0.5, the fourth call goes on. The counter is then reset for the next pick-up.
    caretakerPickingUpFromInventoryTime += deltaTime;
    if (caretakerPickingUpFromInventoryTime < CaretakerPickingUpDuration()) return;
    caretakerPickingUpFromInventoryTime = 0;

    const int need = wanted->Count() - CarriedCount(caretakerPortableItem);
    const int available = HeldCount(storage, wanted->id);
    // Takes just the missing amount and leaves the rest in storage. If nothing is missing any
    // more, this branch also applies and the caretaker goes straight on to deliver.
    if (available >= need) {
        CaretakerAddToCarried(wanted->id, CountOf(inventory->RemoveItemById(wanted->id, need)));
        SetCaretakerState(State::GoToZombieToDeliverOrderItem);
        return CaretakerTryMoveToZombie();
    }
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    int elsewhere = 0;
    for (const Ref<WgoData>& other : zone->MultiInventoryWgoDatas()) {
        if (other && other != storage) elsewhere += HeldCount(other, wanted->id);
    }
    // Checks whether the whole zone can still fill the order. With 8 missing and 3 here, 4
    // elsewhere make 7, so the order is stopped and the load is put back; 5 elsewhere make 8, so
    // the 3 are taken and the search goes on.
    if (available + elsewhere < need) {
        CaretakerTryStopOrderExecution();
        SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
        return CaretakerTryMoveToNearestInventoryToPutPortableItem();
    }
    // The stock here may have dropped to 0 by now; the count is then 0 and the hands stay as they
    // are.
    CaretakerAddToCarried(wanted->id, CountOf(inventory->RemoveItemById(wanted->id, available)));
    SetCaretakerState(State::GoToInventoryToPickUpOrderItem);
    // The next search counts the larger load, so it asks only for what is still missing.
    CaretakerTryMoveToNearestInventoryWithRequiredItemCountToPickUp();
}

// Only what a storage really gave up reaches the hands.
void ZombieWgoData::CaretakerAddToCarried(const std::string& itemId, int count) {
    if (count < 1) return;
    // The item id matters only for empty hands; a stack already carried just grows, so callers
    // must pass the id of what is being carried.
    if (!IsCarrying(caretakerPortableItem)) return SetCaretakerPortableItem(New<Item>(itemId, count));
    // The larger stack is a copy handed over through the setter, not a change to the item in
    // place.
    const Ref<Item> grown = Item::Copy(caretakerPortableItem);
    grown->SetCount(grown->Count() + count);
    SetCaretakerPortableItem(grown);
}

// Reached when the storage, its inventory or the ordered item is gone. The order is stopped first;
// a caretaker with empty hands then looks for new work, one with a load puts it away.
void ZombieWgoData::CaretakerAbortPickUpFromMissingInventory() {
    caretakerPickingUpFromInventoryTime = 0;
    CaretakerTryStopOrderExecution();
    if (!IsCarrying(caretakerPortableItem)) return CaretakerTryGetNewOrderOrMoveToStation();
    SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
    CaretakerTryMoveToNearestInventoryToPutPortableItem();
}

// Putting away on arrival

// The storage takes what fits; the hands keep a fresh stack of the rest, so that no piece is in both places.
bool ZombieWgoData::CaretakerPutPortableItemIntoCurrentTarget() {
    const Ref<WgoData> storage = CaretakerCurrentTarget();
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    const Ref<Item> carried = caretakerPortableItem;
    if (inventory && IsCarrying(carried)) {
        const int before = carried->Count();
        // A copy is offered so that the inventory cannot alter the stack in the hands. Carrying 10
        // with 7 accepted leaves 3 and a fresh stack of 3; if nothing fits, the hands are not
        // touched.
        const Ref<Item> offered = Item::Copy(carried);
        List<Ref<Item>> added;
        inventory->AddItemToInventory(offered, added);
        const int left = before - CountOf(added);
        if (left < 1) {
            SetCaretakerPortableItem(Item::Empty());
        } else if (left != before) {
            const Ref<Item> rest = Item::Copy(carried);
            rest->SetCount(left);
            SetCaretakerPortableItem(rest);
        }
    }
    // True means the hands are empty, also when there was nothing to put away in the first place.
    if (CarriedCount(caretakerPortableItem) >= 1) return false;
    SetCaretakerPortableItem(Item::Empty());
    return true;
}

// `stateToRetry` is the put-away state that walks on to the next storage with room.
void ZombieWgoData::CaretakerPutAway(ZombieCaretakerState stateToRetry) {
    // Once the hands are empty, the put-away state decides what follows: new work, the order still
    // waiting, or the way back to the station.
    if (CaretakerPutPortableItemIntoCurrentTarget()) {
        switch (stateToRetry) {
            case State::GoToInventoryToDeliverOrderItem: return CaretakerTryGetNewOrderOrMoveToStation();
            case State::GoToInventoryToPutPortableItemWithExistingOrder:
                return CaretakerTryStartOrderExecutionOrGoToStation();
            default: return CaretakerTryMoveToStation();
        }
    }
    // Something is left over, so the search runs again for the reduced stack; a storage that
    // cannot take it is not chosen.
    const Ref<WgoData> storage = CaretakerGetNearestInventoryWithSpaceForPortableItem();
    if (!storage) {
        caretakerCurrentTargetUniqueId = SGuid::Empty();
        return SetCaretakerState(State::CanNotPutItemToInventory);
    }
    // The state is set before the walk because an immediate arrival or a failed path acts on it
    // within the same call.
    SetCaretakerState(stateToRetry);
    caretakerCurrentTargetUniqueId = storage->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

void ZombieWgoData::CaretakerTryPutPickedUpOrderItemToInventory() {
    CaretakerPutAway(State::GoToInventoryToDeliverOrderItem);
}

void ZombieWgoData::CaretakerTryPutPortableItemToInventoryWithExistingOrder() {
    CaretakerPutAway(State::GoToInventoryToPutPortableItemWithExistingOrder);
}

void ZombieWgoData::CaretakerTryPutPortableItemToInventoryWithoutExistingOrder() {
    CaretakerPutAway(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
}

}  // namespace hollowmere
