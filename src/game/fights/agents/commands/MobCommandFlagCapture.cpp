/*
 * Holds a fighter in place on a capture point, turned towards it and playing the capture
 * animation, for as long as it stays on the point and no custom condition asks it to stop. OnStart
 * halts movement and tries to reserve a slot, OnUpdate tests whether to go on, and OnFinish gives
 * back the slot and lets the mover simulate again.
 */
#include "game/fights/agents/commands/MobCommandFlagCapture.h"

#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// A squared length, so it stands for a ground distance of 0.01.
constexpr float MIN_FACING_SQR = 0.0001f;

}  // namespace

bool MobCommandFlagCapture::IsTheSameCommand(const Ref<MobCommand>& other) const {
    const Ref<MobCommandFlagCapture> otherCapture = As<MobCommandFlagCapture>(other);
    return otherCapture && otherCapture->CapturePoint() == CapturePoint();
}

Vector3 MobCommandFlagCapture::AgentPosition() const {
    const Ref<Wgo> view = GetWgo();
    return view && view->Data() ? view->Data()->Position() : Vector3();
}

SGuid MobCommandFlagCapture::AgentId() const {
    const Ref<Wgo> view = GetWgo();
    return view && view->Data() ? view->Data()->UniqueId() : SGuid();
}

void MobCommandFlagCapture::OnStart() {
    const Ref<FightingAgent> executing = agent;
    if (!executing) return;
    const Ref<PathFollower_Custom> mover = executing->RichAI();
    if (mover) mover->ClearPath();
    executing->SetRVO_Locked(false);
    executing->SetRVO_Enabled(true);
    executing->RvoStopAt(AgentPosition());
    executing->IsAnchoredAtDockPoint = false;
    executing->SetNavmeshCutActive(false);
    // The fighter stays where it stands; the slot only keeps the others off it.
    if (const Ref<FightingCapturePoint> point = capturePoint) {
        Vector3 slot;
        bool isWaiting = false;
        // Only the result is kept, for OnFinish. The slot position and the waiting flag are
        // dropped, and a failed reservation does not stop the capture.
        hasReservedSlot = point->TryReserveSlot(AgentId(), slot, isWaiting, false);
    }
    // Has to stay paired with OnFinish, which switches the simulation back on.
    if (mover) mover->simulateMovement = false;
    FaceCapturePoint();
    if (const Ref<AnimationComponentBase> animation = MainAnimation(GetWgo()))
        animation->SetState(AnimationState::FlagCapture);
}

void MobCommandFlagCapture::FaceCapturePoint() {
    const Ref<FightingCapturePoint> point = capturePoint;
    if (!point) return;
    const Vector3 toPoint = GroundOffset(AgentPosition(), point->GetTransform()->Position());
    // Almost at the point's centre the offset is too short to give a useful direction, so the
    // previous facing is kept.
    if (toPoint.SqrMagnitude() > MIN_FACING_SQR) SetFacingDirection(toPoint.XZ(), false);
}

void MobCommandFlagCapture::OnUpdate(float) {
    const Ref<FightingCapturePoint> point = capturePoint;
    // The custom condition comes last and is asked only while the point exists and the fighter
    // stands on it.
    const bool holding =
        point && point->IsOnCapturePoint(AgentPosition()) && !(customStopCondition && customStopCondition());
    if (holding) return FaceCapturePoint();
    if (const Ref<FightingAgent> executing = agent) executing->StopCommandExecution(true);
}

void MobCommandFlagCapture::OnFinish() {
    const Ref<FightingCapturePoint> point = capturePoint;
    // Released under the same id that reserved it, and only if that reservation succeeded.
    if (hasReservedSlot && point) point->ReleaseSlot(AgentId());
    hasReservedSlot = false;
    const Ref<FightingAgent> executing = agent;
    if (const Ref<PathFollower_Custom> mover = executing ? executing->RichAI() : nullptr)
        mover->simulateMovement = true;
    if (const Ref<AnimationComponentBase> animation = MainAnimation(GetWgo()))
        animation->SetState(AnimationState::Idle);
}

}  // namespace hollowmere
