/*
 * Picks the storage, station or workbench to walk to, starts the walk, and moves items between the
 * hands and a storage. The choosing methods write caretakerCurrentTargetUniqueId and call
 * CaretakerTryMoveToCurrentTarget, which decides whether a new path is due; its outcome comes back
 * through CaretakerOnPathSuccess or CaretakerFailPath. A second id,
 * caretakerCurrentMovementTargetUniqueId, names the target a walk was really started for. Picking
 * up is spread over updates by a timer, while putting away happens at once on arrival and repeats
 * at further storages until the hands are empty or no storage has room.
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
#include "game/zombies/ZombieRoleWalks.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"

namespace hollowmere {

// Where a caretaker walks, and what it does at the zone's storages.

namespace {

using State = ZombieCaretakerState;
using namespace ZombieRoleHelpers;

constexpr float CARETAKER_SPEED = 1.5f;

// A dock point without baked data is refused. The unnamed position is there because the dock
// search passes one to its filter.
bool IsTargetableByCaretaker(const Ref<DockPointData>& dock, Vector3) {
    return dock->BakedData() && !dock->BakedData()->DisableTargetingForCaretaker();
}

// The occupied dock point nearest to `from`, else the nearest one a caretaker may use, else none.
Ref<DockPointData> CaretakerDockOf(const Ref<WgoData>& target, Vector3 from) {
    const Ref<WgoPartData> part = target->MainWgoPartData();
    if (!part) return nullptr;
    const Ref<DockPointData> occupied =
        part->GetNearestDockPoint(target, from, DockPointData::Availability::OnlyOccupied);
    if (occupied) return occupied;
    return part->GetNearestDockPoint(target, from, DockPointData::Availability::All, DockPointData::Filter::All,
                                     IsTargetableByCaretaker);
}

// A storage object without an inventory counts as having no room.
bool CanTake(const Ref<WgoData>& storage, const Ref<Item>& item) {
    const Ref<Inventory> inventory = storage->GetInventory();
    return inventory && inventory->CanAddItemToInventory(item);
}

}  // namespace

// Storages with room

// The nearest with room that holds some of the load already, else the nearest with room: one walk finds both.
Ref<WgoData> ZombieCaretakerRole::CaretakerGetNearestInventoryWithSpaceForPortableItem() const {
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    if (!zone) return nullptr;
    const Ref<Item> carried = zombie.caretakerPortableItem;
    const bool isCarrying = IsCarrying(carried);
    // Both keepers measure from the same position, so one distance per storage serves them both.
    NearestStorageKeeper withRoom(zombie.Position());
    NearestStorageKeeper holdingIt(zombie.Position());
    // Whether a storage has room is the costly question, so it is asked only of one that would be kept. Once some
    // storage holding the load is found, those with room alone can no longer be chosen.
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas()) {
        if (!storage) continue;
        const float distance = withRoom.DistanceTo(storage);
        // Say a storage at distance 2 has room, one at 6 has room and holds the item, and one at 4
        // has room alone, in that order. The first is kept in withRoom and the second in
        // holdingIt; the third is then skipped without asking for its room. The one at 6 is
        // returned, although it is the farthest.
        const bool mayBeWithRoom = !holdingIt.Nearest() && withRoom.WouldKeep(distance);
        // The test for carrying comes first because the item may be null when the hands are free.
        const bool mayBeHoldingIt = isCarrying && holdingIt.WouldKeep(distance) && HeldCount(storage, carried->id) >= 1;
        if (!mayBeWithRoom && !mayBeHoldingIt) continue;
        // Free hands need no room, so in that case the nearest storage is returned however full it
        // is.
        if (isCarrying && !CanTake(storage, carried)) continue;
        if (mayBeWithRoom) withRoom.Keep(storage, distance);
        if (mayBeHoldingIt) holdingIt.Keep(storage, distance);
    }
    return holdingIt.Nearest() ? holdingIt.Nearest() : withRoom.Nearest();
}

bool ZombieCaretakerRole::CaretakerIsAnyInventoryWithSpaceForPortableItemExists() const {
    return static_cast<bool>(CaretakerGetNearestInventoryWithSpaceForPortableItem());
}

// Choosing where to walk

void ZombieCaretakerRole::CaretakerTryMoveToNearestInventoryWithRequiredItemCountToPickUp() {
    const Ref<DeliveryOrder> order = As<DeliveryOrder>(CaretakerExecutingOrder());
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    const int carried = CarriedCount(zombie.caretakerPortableItem);
    // The cast gives null for an order that is gone or of another type, and both end in giving up
    // the claim. The carried count is passed along so that the zone can take into account what is
    // already in hand.
    if (!order || !zone || !zone->CanDeliveryOrderBeTakenOnExecution(order, carried)) return CaretakerGiveUpOrder();

    const std::string& itemId = order->GetItem()->id;
    const int need = order->GetItem()->Count() - carried;
    const List<Ref<WgoData>>& storages = zone->MultiInventoryWgoDatas();
    // A storage that covers the whole need is preferred to a nearer one that covers part of it.
    // With 5 wanted and 2 in hand the need is 3: a storage at distance 8 holding 3 beats one at
    // distance 3 holding 1. If the far one held 2, the second search would choose the near one,
    // and the next round would fetch the other 2.
    Ref<WgoData> storage = NearestStorage(storages, zombie.Position(), [&](const Ref<WgoData>& candidate) {
        return HeldCount(candidate, itemId) >= need;
    });
    if (!storage) {
        storage = NearestStorage(storages, zombie.Position(),
                                 [&](const Ref<WgoData>& candidate) { return HeldCount(candidate, itemId) >= 1; });
    }
    if (!storage) return CaretakerGiveUpOrder();
    zombie.caretakerCurrentTargetUniqueId = storage->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

void ZombieCaretakerRole::CaretakerTryMoveToNearestInventoryToPutPortableItem() {
    const Ref<WgoData> storage = CaretakerGetNearestInventoryWithSpaceForPortableItem();
    if (!storage) {
        // The old target is emptied so that a later retry does not take it for the storage the
        // caretaker is standing at. CaretakerUpdateBehaviour repeats the search from the put-away
        // state that came before.
        zombie.caretakerCurrentTargetUniqueId = SGuid::Empty();
        return zombie.SetCaretakerState(State::CanNotPutItemToInventory);
    }
    zombie.caretakerCurrentTargetUniqueId = storage->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

void ZombieCaretakerRole::CaretakerTryMoveToNearestInventoryToPutPickedUpOrderItem() {
    // Both walks choose a storage in the same way; what differs is the state set by the caller,
    // which decides what follows once the hands are empty.
    CaretakerTryMoveToNearestInventoryToPutPortableItem();
}

// To the order's target; for an order aimed at a crafter that is the crafter's station.
void ZombieCaretakerRole::CaretakerTryMoveToZombie() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    Ref<WgoData> target = order ? order->TargetWgoData() : nullptr;
    if (const Ref<ZombieWgoData> crafter = As<ZombieWgoData>(target)) target = crafter->AttachedWgoData();
    // This also covers a crafter that has no station.
    if (!target) return CaretakerGiveUpOrder();
    zombie.caretakerCurrentTargetUniqueId = target->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

void ZombieCaretakerRole::CaretakerTryMoveToOrderTargetWgo() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    // The target is used as it stands, with no step from a crafter to its station, since this walk
    // serves the orders carried out at a workbench.
    const Ref<WgoData> target = order ? order->TargetWgoData() : nullptr;
    if (!target) return CaretakerGiveUpOrder();
    zombie.caretakerCurrentTargetUniqueId = target->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

// Walking

void ZombieCaretakerRole::CaretakerTryMoveToCurrentTarget() {
    // This check must come before the one for an unchanged target: a walk to the station that is
    // already under way would return there and never be halted. CaretakerUpdateBehaviour does
    // nothing in WaitingForStationMove, so the state has to be changed from elsewhere before the
    // caretaker acts again.
    if (zombie.caretakerState == State::GoToStation && BuildMoveHelper::IsLifted(zombie.attachedWgoDataUniqueId)) {
        zombie.GetMovementComponent()->ForceStop();
        zombie.SetCustomAnimationState(AnimationState::Idle);
        return zombie.SetCaretakerState(State::WaitingForStationMove);
    }
    // A walk to this target has already been started, so repeated calls leave it alone instead of
    // building the path anew.
    if (zombie.caretakerCurrentMovementTargetUniqueId == zombie.caretakerCurrentTargetUniqueId) return;
    if (zombie.caretakerState == State::FailedToFindPath) {
        if (zombie.caretakerTimeForCheckFailedPathAgain > 0) return;
        zombie.caretakerTimeForCheckFailedPathAgain = 0;
        // The state from before the failure is restored ahead of the new path, because
        // CaretakerOnPathSuccess ignores an arrival in FailedToFindPath.
        zombie.SetCaretakerState(zombie.caretakerPreviousState);
    }
    CaretakerStartPath();
}

void ZombieCaretakerRole::CaretakerStartPath() {
    const Ref<WgoData> target = CaretakerCurrentTarget();
    // A target that cannot be found is treated like a blocked path: the caretaker waits out the
    // delay and looks it up again.
    if (!target) return CaretakerFailPath();
    const Ref<WgoPartData> targetPart = target->MainWgoPartData();
    const Ref<DockPointData> endDock =
        targetPart ? targetPart->GetNearestDockPoint(target, zombie.Position()) : nullptr;
    const Ref<MovementComponent> mover = zombie.GetMovementComponent();
    mover->ForceStop();
    if (zombie.caretakerState == State::OnStation) CaretakerPlaceAtStationDock();

    // Chosen after the possible move to the station's dock, so that the distance is measured from
    // where the walk begins. Without a usable dock point the walk aims at the target's own
    // position.
    const Ref<DockPointData> destinationDock = CaretakerDockOf(target, zombie.Position());
    const Vector3 destination =
        destinationDock ? target->GetDockPointDataWorldPosition(destinationDock) : target->Position();
    const GraphMask mask = ZoneGraphMask(zombie.GetWorldZoneData());
    // The movement target is recorded by a callback, not in advance. If it were set for a walk
    // that then failed to start, the check for an unchanged target in
    // CaretakerTryMoveToCurrentTarget would swallow the retry.
    ZombieRoleHelpers::FollowWalkStart(
        ZombieRoleHelpers::StartWalk(mover, destination, endDock, mask, zombie.WorldId(), CARETAKER_SPEED),
        [&] { zombie.caretakerCurrentMovementTargetUniqueId = zombie.caretakerCurrentTargetUniqueId; },
        [&] { CaretakerOnPathSuccess(); }, [&] { CaretakerFailPath(); });
}

// A walk that cannot start may also report its end first; the state to go back to must survive both.
void ZombieCaretakerRole::CaretakerFailPath() {
    // A repeated failure starts the full delay again.
    zombie.caretakerTimeForCheckFailedPathAgain = ZombieWgoData::FAILED_PATH_RETRY_DELAY;
    if (zombie.caretakerState != State::FailedToFindPath) zombie.SetCaretakerState(State::FailedToFindPath);
}

void ZombieCaretakerRole::CaretakerPlaceAtStationDock() {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    if (!station) return;
    const Ref<DockPointData> dock = CaretakerDockOf(station, zombie.Position());
    // Without a dock point the caretaker is put on the station's own position, facing down.
    zombie.SetPosition(dock ? station->GetDockPointDataWorldPosition(dock) : station->Position());
    const Direction facing = dock ? station->GetDockPointDataDirection(dock) : Direction::Down;
    zombie.SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(facing));
}

// Waiting at a storage

bool ZombieCaretakerRole::IsAnotherCaretakerPickingUpAt(const SGuid& storageId) const {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    if (!zombies) return false;
    for (const SGuid& zombieId : zombies->zombieOnSceneWgoIds) {
        if (zombieId == zombie.UniqueId()) continue;
        const Ref<ZombieWgoData> other = zombies->GetZombie(zombieId);
        // Just a caretaker in the middle of picking up blocks a storage. Those walking to it or
        // waiting beside it do not count, so two that wait cannot hold each other up.
        if (other && other->caretakerState == State::PickingUpOrderItemFromInventory &&
            other->caretakerCurrentTargetUniqueId == storageId)
            return true;
    }
    return false;
}

void ZombieCaretakerRole::CaretakerTryCheckIsInventoryBusyIfInZone() {
    const Ref<WgoData> target = CaretakerCurrentTarget();
    // Called on updates during a walk to a storage, this does nothing until the caretaker is near.
    // The distance is taken to the storage's own position, not to the dock point where the walk
    // ends.
    if (!target || Vector3::Distance(zombie.Position(), target->Position()) >
                       ZombieWgoData::CARETAKER_WAITING_NEAR_INVENTORY_DISTANCE)
        return;
    if (!IsAnotherCaretakerPickingUpAt(target->UniqueId())) return;
    zombie.SetCaretakerState(State::WaitingOtherCaretakersOnInventory);
    zombie.GetMovementComponent()->ForceStop();
}

void ZombieCaretakerRole::CaretakerTryCheckIsInventoryFree() {
    if (IsAnotherCaretakerPickingUpAt(zombie.caretakerCurrentTargetUniqueId)) return;
    // The state from before the wait is restored first, so that the resumed walk is treated on
    // arrival as what it was, a pick-up or a put-away.
    zombie.SetCaretakerState(zombie.caretakerPreviousState);
    CaretakerTryMoveToCurrentTarget();
}

// Picking up at a storage

// The duration is an expression about the caretaker, read again on every update.
float ZombieCaretakerRole::CaretakerPickingUpDuration() const {
    // The parsed expression is shared by all caretakers and rebuilt when the constant's text
    // changes; its value is worked out anew on each call, for this zombie.
    static std::string parsedText;
    static Ref<MireExpression> duration;
    const Ref<ConstDef> constant = ConstDef::Get("zombie_caretaker_picking_up_time");
    const std::string text = constant ? constant->StringValue() : std::string();
    if (!duration || text != parsedText) {
        duration = New<MireExpression>(text);
        parsedText = text;
    }
    return duration->EvaluateFloat(MireExpressionContext::From(&zombie));
}

void ZombieCaretakerRole::CaretakerTryPickUpFromInventory(float deltaTime) {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    const Ref<WgoData> storage = CaretakerCurrentTarget();
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    const Ref<Item> wanted = order ? order->GetItem() : nullptr;
    if (!inventory || !wanted || wanted->IsEmpty()) return CaretakerAbortPickUpFromMissingInventory();

    // With a duration of 0.1 and steps of 0.04 the timer reads 0.04, 0.08 and 0.12, so the items
    // are taken on the third update.
    zombie.caretakerPickingUpFromInventoryTime += deltaTime;
    if (zombie.caretakerPickingUpFromInventoryTime < CaretakerPickingUpDuration()) return;
    zombie.caretakerPickingUpFromInventoryTime = 0;

    // Counted again now that the timer has run out, because the storage's contents may have
    // changed since it was chosen.
    const int need = wanted->Count() - CarriedCount(zombie.caretakerPortableItem);
    const int available = HeldCount(storage, wanted->id);
    if (available >= need) {
        // The hands grow by what the removal returned, not by what was asked for.
        CaretakerAddToCarried(wanted->id, CountOf(inventory->RemoveItemById(wanted->id, need)));
        zombie.SetCaretakerState(State::GoToZombieToDeliverOrderItem);
        return CaretakerTryMoveToZombie();
    }
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    int elsewhere = 0;
    for (const Ref<WgoData>& other : zone->MultiInventoryWgoDatas()) {
        if (other && other != storage) elsewhere += HeldCount(other, wanted->id);
    }
    // With 6 needed, 2 here and 3 elsewhere, 5 < 6: the claim is released, nothing is taken from
    // this storage, and what the hands already hold is put away. With 4 elsewhere the sum is 6, so
    // the 2 are taken and the caretaker walks on for the rest.
    if (available + elsewhere < need) {
        CaretakerTryStopOrderExecution();
        zombie.SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
        return CaretakerTryMoveToNearestInventoryToPutPortableItem();
    }
    CaretakerAddToCarried(wanted->id, CountOf(inventory->RemoveItemById(wanted->id, available)));
    zombie.SetCaretakerState(State::GoToInventoryToPickUpOrderItem);
    CaretakerTryMoveToNearestInventoryWithRequiredItemCountToPickUp();
}

// Only what a storage really gave up reaches the hands.
void ZombieCaretakerRole::CaretakerAddToCarried(const std::string& itemId, int count) {
    // A storage that was emptied in the meantime yields 0 and leaves the hands as they were.
    if (count < 1) return;
    if (!IsCarrying(zombie.caretakerPortableItem)) return zombie.SetCaretakerPortableItem(New<Item>(itemId, count));
    // The id is not compared when the hands already hold something, so the caller must be fetching
    // more of the same item. CaretakerTryStartOrderExecutionOrGoToStation sees to that by having a
    // different item put away first.
    const Ref<Item> grown = Item::Copy(zombie.caretakerPortableItem);
    grown->SetCount(grown->Count() + count);
    zombie.SetCaretakerPortableItem(grown);
}

void ZombieCaretakerRole::CaretakerAbortPickUpFromMissingInventory() {
    zombie.caretakerPickingUpFromInventoryTime = 0;
    CaretakerTryStopOrderExecution();
    // The hands may still hold pieces from an earlier storage of the same order; those are put
    // away before other work is sought.
    if (!IsCarrying(zombie.caretakerPortableItem)) return CaretakerTryGetNewOrderOrMoveToStation();
    zombie.SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
    CaretakerTryMoveToNearestInventoryToPutPortableItem();
}

// Putting away on arrival

// The storage takes what fits; the hands keep a fresh stack of the rest, so that no piece is in both places.
bool ZombieCaretakerRole::CaretakerPutPortableItemIntoCurrentTarget() {
    const Ref<WgoData> storage = CaretakerCurrentTarget();
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    const Ref<Item> carried = zombie.caretakerPortableItem;
    if (inventory && IsCarrying(carried)) {
        const int before = carried->Count();
        // The inventory is given a copy, so whatever it does with the offered item cannot change
        // the stack in the hands.
        const Ref<Item> offered = Item::Copy(carried);
        List<Ref<Item>> added;
        inventory->AddItemToInventory(offered, added);
        // With 10 carried and 6 added, 4 are left and become the new stack. If nothing was added,
        // left equals before and the hands stay untouched.
        const int left = before - CountOf(added);
        if (left < 1) {
            zombie.SetCaretakerPortableItem(Item::Empty());
        } else if (left != before) {
            const Ref<Item> rest = Item::Copy(carried);
            rest->SetCount(left);
            zombie.SetCaretakerPortableItem(rest);
        }
    }
    // Reached with a missing storage too: a loaded caretaker then reports false, while one with
    // free hands reports true and has its item set to the empty one.
    if (CarriedCount(zombie.caretakerPortableItem) >= 1) return false;
    zombie.SetCaretakerPortableItem(Item::Empty());
    return true;
}

// `stateToRetry` is the put-away state that walks on to the next storage with room.
void ZombieCaretakerRole::CaretakerPutAway(ZombieCaretakerState stateToRetry) {
    if (CaretakerPutPortableItemIntoCurrentTarget()) {
        // Free hands lead on according to the errand: a stored product to the next order, a
        // cleared load back to the order still claimed, and a load without an order to the
        // station.
        switch (stateToRetry) {
            case State::GoToInventoryToDeliverOrderItem: return CaretakerTryGetNewOrderOrMoveToStation();
            case State::GoToInventoryToPutPortableItemWithExistingOrder:
                return CaretakerTryStartOrderExecutionOrGoToStation();
            default: return CaretakerTryMoveToStation();
        }
    }
    // The search asks for room for the whole remaining stack, so a storage that has just been
    // filled up is not chosen again.
    const Ref<WgoData> storage = CaretakerGetNearestInventoryWithSpaceForPortableItem();
    if (!storage) {
        zombie.caretakerCurrentTargetUniqueId = SGuid::Empty();
        return zombie.SetCaretakerState(State::CanNotPutItemToInventory);
    }
    zombie.SetCaretakerState(stateToRetry);
    zombie.caretakerCurrentTargetUniqueId = storage->UniqueId();
    CaretakerTryMoveToCurrentTarget();
}

// The state passed on is the one that led here, so a walk to a further storage comes back to this
// same handler. The two methods below work alike with their own states.
void ZombieCaretakerRole::CaretakerTryPutPickedUpOrderItemToInventory() {
    CaretakerPutAway(State::GoToInventoryToDeliverOrderItem);
}

void ZombieCaretakerRole::CaretakerTryPutPortableItemToInventoryWithExistingOrder() {
    CaretakerPutAway(State::GoToInventoryToPutPortableItemWithExistingOrder);
}

void ZombieCaretakerRole::CaretakerTryPutPortableItemToInventoryWithoutExistingOrder() {
    CaretakerPutAway(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
}

}  // namespace hollowmere
