/*
 * Turns the fighter toward its mark, makes one thrust of the pike and ends the command. Updates
 * first check target, stop condition and alignment and wait out the base's pause. Once the thrust
 * begins, the animation drives the work: its spear event sweeps the weapon's hit boxes, and the
 * attack's finish callback ends the command, with a timer as the second way out.
 * isAttackAnimPlaying separates the two phases.
 */
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/attacks/PikeCombatGeometry.h"
#include "game/fights/agents/attacks/PikeHitBox.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ZombiePikeAttackCommand, ZombieAttackCommand) {}

void ZombiePikeAttackCommand::FacePosition() {
    const Ref<Wgo> view = GetWgo();
    if (view && view->Data()) SetFacingDirection(GroundOffset(view->Data()->Position(), Position()).XZ(), false);
}

void ZombiePikeAttackCommand::OnStart() {
    ZombieAttackCommand::OnStart();
    FacePosition();
}

void ZombiePikeAttackCommand::OnUpdate(float deltaTime) {
    // The thrust's end comes from its animation; should that never come, the command still ends.
    if (isAttackAnimPlaying) {
        // With updates of 0.25 s, the first three return at 0.25, 0.5 and 0.75; the fourth reaches
        // 1.0 and ends the command.
        attackAnimElapsed += deltaTime;
        if (attackAnimElapsed < ATTACK_ANIM_FALLBACK_DURATION) return;
        isAttackAnimPlaying = false;
        return EndCommand();
    }
    ZombieAttackCommand::OnUpdate(deltaTime);
    // Tested on each update of the pause too, so a target that dies or slips out of line ends the
    // command before the blow.
    const bool canStrike = IsAliveTarget(TargetEntity()) && !AskedToStop() &&
                           PikeCombatGeometry::IsAlignedForStrike(agent.Get(), Position(), STRIKE_LATERAL_TOLERANCE);
    if (!canStrike) return EndCommand();
    if (ShouldPause(deltaTime)) return;
    Attack();
}

void ZombiePikeAttackCommand::Attack() {
    const Ref<AttackComponent> attacks = Attacks();
    if (!attacks) return EndCommand();
    // Must be set before PerformAttack, because OnSpearAttackFired ignores the event while this is
    // false.
    isAttackAnimPlaying = true;
    attackAnimElapsed = 0;
    // The mark may have moved during the pause, so the facing from OnStart can be stale.
    FacePosition();
    Unsubscribe();
    if (const Ref<AnimationComponentBase> animation = FighterAnimation()) {
        animation->SpearAttackFired.Add(this, &ZombiePikeAttackCommand::OnSpearAttackFired);
        subscribedAnimation = animation;
    }
    attacks->PerformAttack(false, {}, true, {this, &ZombiePikeAttackCommand::OnThrustFinished}, {}, true);
}

void ZombiePikeAttackCommand::OnThrustFinished() {
    isAttackAnimPlaying = false;
    Unsubscribe();
    EndCommand();
}

void ZombiePikeAttackCommand::OnSpearAttackFired() {
    const Ref<AttackComponent> attacks = Attacks();
    const Ref<Weapon> weapon = attacks ? attacks->GetWeapon() : nullptr;
    const Ref<Wgo> view = GetWgo();
    // An event outside a running thrust, such as one that follows the fallback timeout, deals no
    // damage.
    if (!isAttackAnimPlaying || !weapon || !view || !view->Data()) return;
    const Vector3 origin = view->Data()->Position() + Vector3(0, THRUST_HEIGHT, 0);
    const Vector3 direction = Vector3::FromXZ(view->Data()->MovableDirection());
    const float reach = PikeCombatGeometry::EffectiveReach(agent.Get());
    // Dealers of other kinds are passed over; each pike hit box sweeps the same line.
    for (const Ref<IDamageDealer>& dealer : weapon->Dealers()) {
        if (const Ref<PikeHitBox> hitBox = As<PikeHitBox>(dealer))
            hitBox->SweepForTargets(origin, direction, reach, THRUST_RADIUS);
    }
}

// Can be called repeatedly: with no animation held, or one that is gone, there is nothing to
// remove.
void ZombiePikeAttackCommand::Unsubscribe() {
    if (const Ref<AnimationComponentBase> animation = subscribedAnimation)
        animation->SpearAttackFired.Remove(this, &ZombiePikeAttackCommand::OnSpearAttackFired);
    subscribedAnimation = nullptr;
}

void ZombiePikeAttackCommand::OnFinish() {
    // Covers a command that finishes in mid-thrust, where OnThrustFinished hasn't removed the
    // handler.
    Unsubscribe();
    ZombieAttackCommand::OnFinish();
    SetAnimationState(AnimationState::Idle);
}

}  // namespace hollowmere
