#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerData.h"
#include "game/ui/hud/UINotificator.h"

namespace hollowmere {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.1F;
constexpr float ESCAPE_DISTANCE = 4;
constexpr float FLIGHT_ACCELERATION_PER_FRAME = 0.2F;
constexpr float FLIGHT_BASE_SPEED = 3;
constexpr float MOVE_TO_POSITION_SPEED = 2;
constexpr float UNBLOCK_DISTANCE_SQR = 4;

// Moves `from` towards `to` by `speed` units a second, landing on `to` rather than passing it.
Vector3 StepTowards(Vector3 from, Vector3 to, float speed, float deltaTime) {
    const Vector3 offset = to - from;
    const Vector3 step = offset.Normalized() * (speed * deltaTime);
    return step.Magnitude() > offset.Magnitude() ? to : from + step;
}

}  // namespace

void DropView::OnFrame() {
    if (isReleasedToPool || isDespawning || !data || MainGame::IsGamePaused()) return;
    if (isAutoCollectBlocked) TryUnblockAutoCollectByDistance();
    if (GetTransform()->Position() != data->Position()) data->SetPosition(GetTransform()->Position());
    const float deltaTime = Time::DeltaTime();
    AdvanceCollectDelay(deltaTime);
    AdvanceMotion(deltaTime);
    AdvanceMergeDelay(deltaTime);
}

bool DropView::IsCollectDelayed() const { return isCollectDelayed; }

bool DropView::IsTimedCollecting() const { return isTimedCollecting; }

bool DropView::IsAutoCollectBlocked() const { return isAutoCollectBlocked; }

void DropView::BlockAutoCollect() { isAutoCollectBlocked = true; }

void DropView::UnblockAutoCollect() { isAutoCollectBlocked = false; }

void DropView::AdvanceCollectDelay(float deltaTime) {
    if (!isCollectDelayed) return;
    collectDelayTimer += deltaTime;
    if (collectDelayTimer >= collectDelayTime) isCollectDelayed = false;
}

// Walking a couple of steps away and back lets the player try a drop that did not fit again.
void DropView::TryUnblockAutoCollectByDistance() {
    const Ref<Transform> player = DropSystem::GetPlayerDropCollectorTransform();
    if (!player) return;
    const Vector3 offset = GetTransform()->Position() - player->Position();
    if (offset.x * offset.x + offset.z * offset.z > UNBLOCK_DISTANCE_SQR) isAutoCollectBlocked = false;
}

bool DropView::CannotFitInInventory() const {
    if (data->IsResDrop() || data->Size() != ItemSize::Small) return false;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player && player->inventory && !player->inventory->CanAddItemToInventory(data->Id(), 1);
}

bool DropView::CanStartMove() const { return !isReleasedToPool && !isDespawning && data && !isPhysicDisabled; }

void DropView::TryMoveToCollector(const Ref<Transform>& target) {
    if (!CanStartMove() || isTimedCollecting || !target) return;
    motionTarget = target;
    flightSpeedFactor = 1;
    StartMotion(Motion::ToCollector);
}

void DropView::MoveToCollectorTimed(const Ref<Transform>& target, float duration) {
    if (isDespawning || !data || data->IsRemoving()) return;
    StopMoveSequences();
    isCollectDelayed = false;
    isTimedCollecting = true;
    if (duration <= 0 || !target) {
        CollectTimedDrop();
        return;
    }
    motionTarget = target;
    motionStart = GetTransform()->Position();
    timedElapsed = 0;
    timedDuration = duration;
    StartMotion(Motion::ToCollectorTimed);
}

void DropView::MoveToCustomPosition(Vector3 position) {
    if (!CanStartMove()) return;
    motionDestination = position;
    StartMotion(Motion::ToPosition);
}

void DropView::StartMotion(Motion newMotion) {
    motion = newMotion;
    SetNonPhysicState(true);
}

void DropView::StopMoveSequences() {
    motion = Motion::None;
    motionTarget = nullptr;
    isTimedCollecting = false;
}

void DropView::StopMoving() {
    StopMoveSequences();
    SetNonPhysicState(false);
}

// A drop moved by code is kinematic, so neither gravity nor the player's push fights the move.
void DropView::SetNonPhysicState(bool isNonPhysic) {
    isPhysicDisabled = isNonPhysic;
    ApplyRigidbodyState();
    if (rb) rb->SetVelocity({});
}

void DropView::AdvanceMotion(float deltaTime) {
    switch (motion) {
        case Motion::None: return;
        case Motion::ToCollector: AdvanceFlightToCollector(deltaTime); return;
        case Motion::ToCollectorTimed: AdvanceTimedFlight(deltaTime); return;
        case Motion::ToPosition: AdvanceMoveToPosition(deltaTime); return;
    }
}

// The magnet: the drop speeds up every frame until it reaches the player, or gives up when the player got away.
void DropView::AdvanceFlightToCollector(float deltaTime) {
    const Ref<Transform> target = motionTarget.Get();
    if (!target) {
        EndFlightToCollector(false);
        return;
    }
    flightSpeedFactor += FLIGHT_ACCELERATION_PER_FRAME;
    const Vector3 position =
        StepTowards(GetTransform()->Position(), target->Position(), flightSpeedFactor + FLIGHT_BASE_SPEED, deltaTime);
    GetTransform()->SetPosition(position);
    const float remaining = Vector3::Distance(target->Position(), position);
    if (remaining <= ARRIVAL_DISTANCE) {
        EndFlightToCollector(true);
    } else if (remaining >= ESCAPE_DISTANCE) {
        EndFlightToCollector(false);
    }
}

// The pick-up itself happens when the drop touches the player's collector; a drop that will not fit stays put.
void DropView::EndFlightToCollector(bool reachedTarget) {
    motion = Motion::None;
    motionTarget = nullptr;
    if (reachedTarget && !isAutoCollectBlocked && CannotFitInInventory()) {
        BlockAutoCollect();
        if (const Ref<UINotificator> notificator = UINotificator::Instance()) notificator->HandleInventoryFull();
    }
    SetNonPhysicState(false);
}

void DropView::AdvanceTimedFlight(float deltaTime) {
    if (data->IsRemoving()) {
        StopMoveSequences();
        return;
    }
    if (const Ref<Transform> target = motionTarget.Get()) {
        timedElapsed += deltaTime;
        const float progress = Math::Clamp01(timedElapsed / timedDuration);
        GetTransform()->SetPosition(motionStart + (target->Position() - motionStart) * (progress * progress));
        if (timedElapsed < timedDuration) return;
    }
    motion = Motion::None;
    motionTarget = nullptr;
    CollectTimedDrop();
}

void DropView::CollectTimedDrop() {
    isTimedCollecting = false;
    if (isDespawning || !data || data->IsRemoving()) return;
    MainGame::GetPlayerData()->CollectDrop(this);
}

void DropView::AdvanceMoveToPosition(float deltaTime) {
    const Vector3 position = GetTransform()->Position();
    if (Vector3::Distance(motionDestination, position) <= ARRIVAL_DISTANCE) {
        motion = Motion::None;
        SetNonPhysicState(false);
        return;
    }
    GetTransform()->SetPosition(StepTowards(position, motionDestination, MOVE_TO_POSITION_SPEED, deltaTime));
}

}  // namespace hollowmere
