/*
 * Moves a drop by code instead of by the physics engine, in three routines: the magnet flight, the
 * timed flight that ends in a pick-up, and the walk to a given point. The routines switch the
 * physics off through SetNonPhysicState(true), and that flag makes CanStartMove refuse a second
 * flight on top of the first. MoveToCollectorTimed does not ask CanStartMove: it cancels what is
 * running and takes over. A finished flight has to empty its handle, because a set handle marks
 * the drop as still in motion.
 */
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/hud/UINotificator.h"

namespace hollowmere {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.1F;
constexpr float ESCAPE_DISTANCE = 4;
// Added per frame, not per second: the first step flies at 1 + 0.2 + 3 = 4.2 units a second, the
// tenth at 6.
constexpr float FLIGHT_ACCELERATION_PER_FRAME = 0.2F;
constexpr float FLIGHT_BASE_SPEED = 3;
constexpr float MOVE_TO_POSITION_SPEED = 2;
constexpr float UNBLOCK_DISTANCE_SQR = 4;
constexpr float TINY_LENGTH = 0.00001F;

// Moves `from` towards `to` by `speed` units a second, landing on `to` rather than passing it.
Vector3 StepTowards(Vector3 from, Vector3 to, float speed, float deltaTime) {
    const Vector3 offset = to - from;
    const float length = offset.Magnitude();
    // A length near zero gives no step, which avoids dividing by it. At 4.2 units a second and
    // 0.02 seconds the step is 0.084, so a goal 0.05 away is reached exactly.
    const Vector3 step = length > TINY_LENGTH ? offset / length * (speed * deltaTime) : Vector3::ZERO;
    return step.Magnitude() > length ? to : from + step;
}

}  // namespace

// Walking a couple of steps away and back lets the player try a drop that did not fit again.
void DropView::TryUnblockAutoCollectByDistance() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!player) return;
    const Vector3 offset = GetTransform()->Position() - player->GetTransform()->Position();
    if (offset.WithY(0).SqrMagnitude() > UNBLOCK_DISTANCE_SQR) isAutoCollectBlocked = false;
}

// Answers false whenever it cannot tell, so missing player data does not block collecting.
bool DropView::CannotFitInInventory() const {
    if (!data || data->IsResDrop() || data->Size() != ItemSize::Small) return false;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player || !player->inventory) return false;
    return player->inventory->Data()->CanAddItemCountToInventory(data->GetItem(), true) < 1;
}

bool DropView::CanStartMove() const { return !isReleasedToPool && !isDespawning && data && !isPhysicDisabled; }

void DropView::TryMoveToCollector(const Ref<Transform>& target) {
    if (!CanStartMove() || isTimedCollecting) return;
    WakeUp();
    moveToCollectorSequence = StartRoutine(MoveToCollector(target));
}

// The magnet: the drop speeds up every frame until it reaches the player, or gives up when the player got away.
// The pick-up itself happens when the drop touches the player's collector.
Routine DropView::MoveToCollector(Weak<Transform> target) {
    float speedFactor = 1;
    SetNonPhysicState(true);
    const bool fishing = DropView::IsFishingWindowOnTop();
    const auto remaining = [&] {
        const Ref<Transform> live = target.Get();
        // A vanished target gives zero, which looks like arrival, so the loop and the arrival test
        // ask for the target as well.
        return live ? live->Position() - GetTransform()->Position() : Vector3::ZERO;
    };
    Vector3 offset = remaining();
    while (target.Get() && offset.Magnitude() > ARRIVAL_DISTANCE) {
        if (MainGame::IsGamePaused() && !fishing) {
            co_await EndOfFrame();
            offset = remaining();
            continue;
        }
        speedFactor += FLIGHT_ACCELERATION_PER_FRAME;
        const Vector3 goal = target.Get()->Position();
        GetTransform()->SetPosition(
            StepTowards(GetTransform()->Position(), goal, speedFactor + FLIGHT_BASE_SPEED, Time::DeltaTime()));
        offset = remaining();
        if (offset.Magnitude() >= ESCAPE_DISTANCE) break;
        co_await EndOfFrame();
    }
    const bool arrived = target.Get() && offset.Magnitude() <= ARRIVAL_DISTANCE;
    // Reached, but there is no room. While the block lasts, a further arrival shows no second
    // notice.
    if (arrived && !isAutoCollectBlocked && CannotFitInInventory()) {
        BlockAutoCollect();
        if (const Ref<UINotificator> notificator = UINotificator::Instance()) notificator->HandleInventoryFull();
    }
    SetNonPhysicState(false);
    moveToCollectorSequence = {};
}

void DropView::MoveToCollectorTimed(const Ref<Transform>& target, float duration) {
    if (isDespawning || !data || data->IsRemoving()) return;
    WakeUp();
    // Must come before the flag is set, because StopMoveSequences clears isTimedCollecting.
    StopMoveSequences();
    isCollectDelayed = false;
    isTimedCollecting = true;
    // No time or no target means an immediate pick-up, which also keeps the division by duration
    // away from zero.
    if (duration <= 0 || !target) {
        CollectTimedDrop();
        return;
    }
    moveToCollectorSequence = StartRoutine(MoveToCollectorTimedSequence(target, duration));
}

// An ease-in along the straight line, so the drop seems to be sucked in.
Routine DropView::MoveToCollectorTimedSequence(Weak<Transform> target, float duration) {
    const Vector3 start = GetTransform()->Position();
    float elapsed = 0;
    SetNonPhysicState(true);
    const auto lost = [this] { return isDespawning || !data || data->IsRemoving(); };
    while (elapsed < duration) {
        co_await EndOfFrame();
        // The drop may be removed during the wait, so this is asked after each one.
        if (lost()) {
            isTimedCollecting = false;
            co_return;
        }
        const Ref<Transform> live = target.Get();
        // With the target gone the drop is still collected, from where it has got to.
        if (!live) break;
        if (MainGame::IsGamePaused()) continue;
        elapsed += Time::DeltaTime();
        const float progress = Math::Clamp01(elapsed / duration);
        // The start stays fixed while the end follows the target. Halfway through the time, 0.5
        // squared puts the drop a quarter of the way along.
        SetWorldPosition(start + (live->Position() - start) * (progress * progress));
    }
    if (lost()) {
        isTimedCollecting = false;
        co_return;
    }
    if (const Ref<Transform> live = target.Get()) SetWorldPosition(live->Position());
    // Emptied before the pick-up, so that a StopMoveSequences called from there does not stop the
    // routine that is still running.
    moveToCollectorSequence = {};
    CollectTimedDrop();
}

void DropView::CollectTimedDrop() {
    isTimedCollecting = false;
    if (isDespawning) return;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (data && !data->IsRemoving() && player) player->CollectDrop(this);
}

void DropView::MoveToCustomPosition(Vector3 position) {
    if (!CanStartMove()) return;
    WakeUp();
    moveToPositionSequence = StartRoutine(MoveToPosition(position));
}

Routine DropView::MoveToPosition(Vector3 position) {
    Vector3 offset = position - GetTransform()->Position();
    SetNonPhysicState(true);
    while (offset.Magnitude() > ARRIVAL_DISTANCE) {
        if (!MainGame::IsGamePaused()) {
            GetTransform()->SetPosition(
                StepTowards(GetTransform()->Position(), position, MOVE_TO_POSITION_SPEED, Time::DeltaTime()));
            offset = position - GetTransform()->Position();
        }
        co_await EndOfFrame();
    }
    SetNonPhysicState(false);
    moveToPositionSequence = {};
}

// Does not give the body back to the physics engine; StopMoving does that in addition.
void DropView::StopMoveSequences() {
    if (moveToCollectorSequence) StopRoutine(moveToCollectorSequence);
    if (moveToPositionSequence) StopRoutine(moveToPositionSequence);
    moveToCollectorSequence = {};
    moveToPositionSequence = {};
    isTimedCollecting = false;
}

void DropView::StopMoving() {
    StopMoveSequences();
    WakeUp();
    SetNonPhysicState(false);
}

}  // namespace hollowmere
