/*
 * Carries a fighter along an arc to a fixed landing position in three phases that OnUpdate steps
 * through: a crouch, a flight and a landing. OnStart locks avoidance, clears the path and listens
 * for HP changes; a loss of HP during the crouch ends the command before take-off. BeginFlight
 * switches off solid colliders and ground snapping, StepFlight moves the agent, and Land switches
 * both back on. OnFinish repeats that cleanup, so that an end in mid-air leaves nothing switched
 * off.
 */
#include "game/fights/agents/commands/LeglessZombieJumpCommand.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

constexpr float ANIMATION_FINISHED_AT = 0.95f;

Vector3 RecordPosition(const Ref<Wgo>& view) { return view && view->Data() ? view->Data()->Position() : Vector3(); }

}  // namespace

Vector2 LeglessZombieJumpCommand::DirectionToTarget() const {
    return GroundOffset(RecordPosition(GetWgo()), landingPosition).XZ().Normalized();
}

Ref<HPComponent> LeglessZombieJumpCommand::FighterHp() const {
    const Ref<Wgo> view = GetWgo();
    return view && view->Data() ? view->Data()->HpComponent() : nullptr;
}

void LeglessZombieJumpCommand::Init(const Ref<FightingAgent>& executingAgent) {
    MobCommand::Init(executingAgent);
    const Ref<HPComponent> hp = FighterHp();
    // The baseline is taken before OnStart subscribes, so the first change event already has a
    // value to compare with.
    hpOnPrepareStart = hp ? hp->Hp() : 0;
    richAICustom = executingAgent ? executingAgent->RichAI() : nullptr;
}

void LeglessZombieJumpCommand::OnStart() {
    phase = JumpPhase::Prepare;
    const Ref<FightingAgent> executing = agent;
    if (executing) executing->SetRVO_Locked(true);
    if (const Ref<PathFollower_Custom> mover = richAICustom) mover->ClearPath();
    SetAnimationState(AnimationState::JumpPrepare);
    FaceLanding();
    const Ref<HPComponent> hp = FighterHp();
    // The flag keeps a repeated start from adding the handler twice; OnFinish clears it again.
    if (hp && !isSubscribedToHpChanged) {
        hp->OnHpChanged.Add(this, &LeglessZombieJumpCommand::OnHpChanged);
        isSubscribedToHpChanged = true;
    }
}

// A hit while crouching spoils the leap; one in the air does not.
void LeglessZombieJumpCommand::OnHpChanged(Ref<HPComponent> hp) {
    if (phase != JumpPhase::Prepare || !hp) return;
    // The comparison must come before the baseline is overwritten. The baseline follows healing
    // too: going from 50 up to 60 and then down to 55 counts as a hit, although 55 is above the
    // first value.
    if (hp->Hp() < hpOnPrepareStart) jumpInterruptedByDamage = true;
    hpOnPrepareStart = hp->Hp();
}

void LeglessZombieJumpCommand::OnUpdate(float deltaTime) {
    const Ref<FightingAgent> executing = agent;
    if (!executing) return;
    switch (phase) {
        case JumpPhase::Prepare:
            FaceLanding();
            // Tested before the animation, so a hit noticed in the same update as the end of the
            // crouch still cancels the leap.
            if (jumpInterruptedByDamage) return executing->StopCommandExecution(true);
            if (IsCurrentAnimationFinished()) BeginFlight();
            break;
        case JumpPhase::Jump: StepFlight(deltaTime); break;
        case JumpPhase::Land:
            if (IsCurrentAnimationFinished()) executing->StopCommandExecution(true);
            break;
    }
}

bool LeglessZombieJumpCommand::IsCurrentAnimationFinished() const {
    const Ref<FightingAgent> executing = agent;
    const Ref<Animator> animator = executing ? executing->CombatAnimator() : nullptr;
    // Without an animator the answer is true, since otherwise the crouch and the landing would
    // wait forever.
    return !animator || animator->GetCurrentStateInfo(0).normalizedTime >= ANIMATION_FINISHED_AT;
}

void LeglessZombieJumpCommand::BeginFlight() {
    phase = JumpPhase::Jump;
    jumpTime = 0;
    jumpStartPosition = RecordPosition(GetWgo());
    DisableSolidColliders();
    if (const Ref<PathFollower_Custom> mover = richAICustom) mover->SetGroundSnapEnabled(false);
    SetAnimationState(AnimationState::Jump);
}

void LeglessZombieJumpCommand::StepFlight(float deltaTime) {
    jumpTime += deltaTime;
    const float t = Math::Clamp(jumpTime / jumpDuration, 0.0f, 1.0f);
    // Without a curve the height is a parabola, 0 at both ends and 1 at t = 0.5. With a duration
    // of 0.35 and an arc height of 0.8, a jumpTime of 0.07 gives t = 0.2, a height of 0.64 and a
    // lift of 0.512.
    const float height = jumpHeightCurve ? jumpHeightCurve->Evaluate(t) : 4 * t * (1 - t);
    const Vector3 along = jumpStartPosition + (landingPosition - jumpStartPosition) * t;
    Agent()->TeleportToNavmesh(along + Vector3(0, height * jumpArcHeight, 0), false);
    FaceLanding();
    if (t >= 1) Land();
}

void LeglessZombieJumpCommand::Land() {
    // A custom curve need not end at 0, so the landing position is set once more without any lift.
    Agent()->TeleportToNavmesh(landingPosition, false);
    if (const Ref<PathFollower_Custom> mover = richAICustom) mover->SetGroundSnapEnabled(true);
    RestoreColliders();
    phase = JumpPhase::Land;
    SetAnimationState(AnimationState::JumpLand);
}

// In the air the leaper passes over what it jumps, so nothing solid of it may touch.
void LeglessZombieJumpCommand::DisableSolidColliders() {
    const Ref<Wgo> view = GetWgo();
    if (!view) return;
    for (const Ref<Collider>& collider : view->GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include)) {
        // Colliders that are already off are not remembered, so RestoreColliders cannot turn on
        // something that was disabled before the leap.
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        collider->SetEnabled(false);
        disabledNonTriggerColliders.Add(collider);
    }
}

void LeglessZombieJumpCommand::RestoreColliders() {
    for (const Weak<Collider>& remembered : disabledNonTriggerColliders) {
        // A collider that was destroyed during the flight no longer resolves and is passed over.
        if (const Ref<Collider> collider = remembered) collider->SetEnabled(true);
    }
    // Emptying the list makes the second call, from OnFinish after a normal landing, do nothing.
    disabledNonTriggerColliders.Clear();
}

void LeglessZombieJumpCommand::FaceLanding() { SetFacingDirection(DirectionToTarget(), false); }

void LeglessZombieJumpCommand::SetAnimationState(AnimationState state) const {
    if (const Ref<AnimationComponentBase> animation = MainAnimation(GetWgo())) animation->SetState(state);
}

void LeglessZombieJumpCommand::OnFinish() {
    RestoreColliders();
    if (const Ref<PathFollower_Custom> mover = richAICustom) mover->SetGroundSnapEnabled(true);
    if (const Ref<HPComponent> hp = FighterHp(); hp && isSubscribedToHpChanged)
        hp->OnHpChanged.Remove(this, &LeglessZombieJumpCommand::OnHpChanged);
    isSubscribedToHpChanged = false;
    const Ref<FightingAgent> executing = agent;
    if (!executing) return;
    // Pairs with the lock taken in OnStart, whichever phase the command ends in.
    executing->SetRVO_Locked(false);
    executing->TeleportToNavmesh(RecordPosition(GetWgo()), false);
    SetAnimationState(AnimationState::Idle);
}

}  // namespace hollowmere
