/*
 * Drives two ranged attacks, a bow shot and a spit, with one attack per command. Each update turns
 * the fighter to its target, checks that the attack may go on, waits out the pause and then starts
 * the attack animation. Event 4 of that animation releases the projectile through ActivateWeapon,
 * and event 7 reports the end of the clip to the AttackComponent. The finish callback given to
 * PerformAttack then ends the command. isAttackAnimPlaying ties these steps together: it blocks a
 * second attack and lets late callbacks be ignored.
 */
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/VisualConsts.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/rendering/animation/AnimationEventReceiver.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ZombieBowAttackCommand, ZombieAttackCommand) {}
REFLECT(ZombieSpitAttackCommand, ZombieAttackCommand) {}

namespace {

constexpr float BODY_AIM_HEIGHT = VisualConsts::Y_SCALE * 0.5f;
constexpr float BARRICADE_AIM_HEIGHT = VisualConsts::Y_SCALE * 0.25f;

Vector3 AgentPosition(const Ref<Wgo>& view) { return view && view->Data() ? view->Data()->Position() : Vector3(); }

}  // namespace

// Bow

void ZombieBowAttackCommand::OnStart() {
    ZombieAttackCommand::OnStart();
    const Ref<FightingAgent> executing = agent;
    const Ref<FighterDef> definition = executing ? executing->GetFighterDef() : nullptr;
    // The range goes through an integer, so fractions in the definition do not reach the distance
    // check. Without a definition it is 0, and only a target at zero ground distance counts as in
    // range.
    attackRange = definition ? static_cast<float>(Math::ToInt(EvaluateForAgent(executing, definition->atkRange))) : 0;
    SetDirectionToTarget();
}

// The order of the checks matters. A missing or dead target and a blocked line end the command
// even in the middle of the animation, while the stop condition and the range are tested only
// between attacks. A target that walks out of range during the draw is therefore still shot at.
void ZombieBowAttackCommand::OnUpdate(float deltaTime) {
    SetDirectionToTarget();
    const Ref<ICombatEntity> target = TargetEntity();
    if (!target) {
        CancelAttack();
        return EndCommand();
    }
    const Ref<AttackComponent> attacks = Attacks();
    if (attacks && attacks->HasEquippedWeapon() &&
        !AgentAI::TryLineCastByRecast(WeaponPosition(agent.Get()), Position()))
        return EndCommand();
    if (!IsAliveTarget(target)) {
        CancelAttack();
        return EndCommand();
    }
    if (isAttackAnimPlaying) return;
    if (AskedToStop() || GroundDistance(AgentPosition(GetWgo()), Position()) > attackRange) return EndCommand();
    // Pause time builds up only on updates that get this far, so time spent in the animation does
    // not count towards it.
    if (ShouldPause(deltaTime)) return;
    Attack();
}

void ZombieBowAttackCommand::CancelAttack() {
    if (!isAttackAnimPlaying) return;
    // Cleared before the component is told, so that a finish callback arriving from the cancel
    // finds the flag down and does not end the command a second time.
    isAttackAnimPlaying = false;
    if (const Ref<AttackComponent> attacks = Attacks()) attacks->CancelAttack();
}

void ZombieBowAttackCommand::Attack() {
    const Ref<AttackComponent> attacks = Attacks();
    if (!attacks) return EndCommand();
    // Raised before PerformAttack, because OnAttackFinished ignores a callback that comes while
    // the flag is down.
    isAttackAnimPlaying = true;
    attacks->PerformAttack(false, {}, true, {this, &ZombieBowAttackCommand::OnAttackFinished}, {}, false);
    // Drops listeners of an earlier attack before new ones are added, otherwise one event could
    // call the same handler twice.
    StopListening();
    if (const Ref<AnimationEventReceiver> receiver = EventReceiver()) {
        receiver->onEvent4.Add(this, &ZombieBowAttackCommand::OnShot);
        receiver->onEvent7.Add(this, &ZombieBowAttackCommand::OnAnimationEnd);
        // The receiver is remembered so that the listeners are later removed from the very object
        // they were added to, even if the fighter's receiver has changed since.
        listenedReceiver = receiver;
    }
}

void ZombieBowAttackCommand::OnAttackFinished() {
    if (!isAttackAnimPlaying) return;
    isAttackAnimPlaying = false;
    EndCommand();
}

void ZombieBowAttackCommand::OnShot() {
    // Returns before the listener is removed, so an event that comes while the game is paused does
    // not use up the shot.
    if (MainGame::IsGamePaused()) return;
    if (const Ref<AnimationEventReceiver> receiver = listenedReceiver)
        receiver->onEvent4.Remove(this, &ZombieBowAttackCommand::OnShot);
    const Ref<AttackComponent> attacks = Attacks();
    // The weapon may have changed since the animation began. Anything but a bow stops the command
    // with false, where EndCommand passes true.
    if (!attacks || !Is<BowWeapon>(attacks->GetWeapon())) {
        if (const Ref<FightingAgent> executing = agent) executing->StopCommandExecution(false);
        return;
    }
    const Ref<ICombatEntity> target = TargetEntity();
    if (!IsAliveTarget(target)) return;
    // The aim point is half a Y_SCALE above the target's position, so the arrow flies at the body
    // and not at the ground under it.
    const Vector3 aim = target->CombatEntityPosition() + Vector3(0, BODY_AIM_HEIGHT, 0);
    const Vector3 direction = AimDirection(WeaponPosition(agent.Get()), aim);
    if (const Ref<Wgo> view = GetWgo()) MireAudio::PlayAtGameObject("bow_aim_shot", view->GetTransform());
    attacks->ActivateWeapon(direction);
}

void ZombieBowAttackCommand::OnAnimationEnd() {
    if (const Ref<AnimationEventReceiver> receiver = listenedReceiver)
        receiver->onEvent7.Remove(this, &ZombieBowAttackCommand::OnAnimationEnd);
    // Reports the clip's end but does not end the command itself; that is left to
    // OnAttackFinished.
    if (const Ref<AttackComponent> attacks = Attacks()) attacks->OnAttackAnimFinished(FighterAnimation());
}

// Only this command's own listeners go: the fighter listens to the same receiver for its blows.
void ZombieBowAttackCommand::StopListening() {
    if (const Ref<AnimationEventReceiver> receiver = listenedReceiver) {
        receiver->onEvent4.Remove(this, &ZombieBowAttackCommand::OnShot);
        receiver->onEvent7.Remove(this, &ZombieBowAttackCommand::OnAnimationEnd);
    }
    listenedReceiver = nullptr;
}

// Runs however the command ends, so it also has to clean up after an attack cut short: the aim
// loop, the flag, the animation state and the listeners.
void ZombieBowAttackCommand::OnFinish() {
    ZombieAttackCommand::OnFinish();
    if (const Ref<AnimationComponentBase> animation = FighterAnimation()) animation->CancelBowAimLoop();
    isAttackAnimPlaying = false;
    SetAnimationState(AnimationState::Idle);
    StopListening();
}

// Spit

void ZombieSpitAttackCommand::OnStart() {
    ZombieAttackCommand::OnStart();
    SetFacingDirection(DirectionToTarget(), false);
    // Without a receiver the command ends before any attack, since there would be no animation
    // events to listen to.
    if (!EventReceiver()) return EndCommand();
    StopListening();
}

// Barricades and towers skip the line cast and always count as clear; other targets need a free
// line from the weapon to a point LINE_HEIGHT above their position. The target must not be null,
// which OnUpdate makes sure of with its alive check.
bool ZombieSpitAttackCommand::HasClearLine(const Ref<ICombatEntity>& target) const {
    if (FightingWgoTarget::IsBarricadeOrTower(target)) return true;
    const Vector3 end = target->CombatEntityPosition() + Vector3(0, LINE_HEIGHT, 0);
    return AgentAI::TryLineCastByRecast(WeaponPosition(agent.Get()), end);
}

// Unlike the bow, this checks range and line of sight during the animation too, so a target that
// dies, leaves or takes cover before the spit cancels it. RANGE_SLACK keeps a target at the very
// edge of the range from breaking off the attack through a small step.
void ZombieSpitAttackCommand::OnUpdate(float deltaTime) {
    SetDirectionToTarget();
    const Ref<ICombatEntity> target = TargetEntity();
    if (!IsAliveTarget(target)) return StopAttackAndCommand();
    const float distance = GroundDistance(AgentPosition(GetWgo()), target->CombatEntityPosition());
    if (distance > attackRange + RANGE_SLACK || !HasClearLine(target)) return StopAttackAndCommand();
    if (isAttackAnimPlaying) {
        // A clip without its emission event still spits, a little later.
        if (!spitEmitted && Time::Now() - attackAnimStartTime >= SPIT_EMIT_FALLBACK_DELAY) EmitSpit();
        return;
    }
    // Asked only between attacks: a spit already under way is allowed to finish.
    if (AskedToStop()) return EndCommand();
    if (!ShouldPause(deltaTime)) Attack();
}

void ZombieSpitAttackCommand::StopAttackAndCommand() {
    if (isAttackAnimPlaying) {
        // The flag goes down before CancelAttack, so OnAttackFinished returns early if the cancel
        // triggers it.
        isAttackAnimPlaying = false;
        spitEmitted = false;
        if (const Ref<AttackComponent> attacks = Attacks()) attacks->CancelAttack();
    }
    StopListening();
    EndCommand();
}

void ZombieSpitAttackCommand::Attack() {
    const Ref<AttackComponent> attacks = Attacks();
    if (!attacks || !attacks->HasEquippedWeapon()) return EndCommand();
    // Both the mark and the start time belong to one attack. The fallback in OnUpdate measures
    // from this start, so a stale time would make it spit at once.
    spitEmitted = false;
    isAttackAnimPlaying = true;
    attackAnimStartTime = Time::Now();
    attacks->PerformAttack(false, {}, true, {this, &ZombieSpitAttackCommand::OnAttackFinished}, {}, false);
    if (const Ref<Wgo> view = GetWgo()) MireAudio::PlayAtGameObject("spitter_attack", view->GetTransform());
    StopListening();
    if (const Ref<AnimationEventReceiver> receiver = EventReceiver()) {
        receiver->onEvent4.Add(this, &ZombieSpitAttackCommand::EmitSpit);
        receiver->onEvent7.Add(this, &ZombieSpitAttackCommand::OnAnimationEnd);
        listenedReceiver = receiver;
    }
}

void ZombieSpitAttackCommand::OnAttackFinished() {
    if (!isAttackAnimPlaying) return;
    isAttackAnimPlaying = false;
    EndCommand();
}

void ZombieSpitAttackCommand::EmitSpit() {
    // Two paths lead here, event 4 and the delayed fallback in OnUpdate. Whichever comes first
    // sets the mark, and the other then does nothing, so one attack gives one spit.
    if (spitEmitted) return;
    spitEmitted = true;
    if (const Ref<AnimationEventReceiver> receiver = listenedReceiver)
        receiver->onEvent4.Remove(this, &ZombieSpitAttackCommand::EmitSpit);
    const Ref<AttackComponent> attacks = Attacks();
    if (!attacks || !attacks->HasEquippedWeapon()) return EndCommand();
    const Ref<ICombatEntity> target = TargetEntity();
    if (!IsAliveTarget(target)) return;
    // Barricades and towers are aimed at a quarter of Y_SCALE, half the height used for bodies.
    const float height = FightingWgoTarget::IsBarricadeOrTower(target) ? BARRICADE_AIM_HEIGHT : BODY_AIM_HEIGHT;
    const Vector3 direction =
        AimDirection(WeaponPosition(agent.Get()), target->CombatEntityPosition() + Vector3(0, height, 0));
    // A zero direction gives the projectile nowhere to go, so the weapon is not activated.
    if (direction.SqrMagnitude() > 0) attacks->ActivateWeapon(direction);
}

void ZombieSpitAttackCommand::OnAnimationEnd() {
    if (!isAttackAnimPlaying) return;
    if (const Ref<AnimationEventReceiver> receiver = listenedReceiver)
        receiver->onEvent7.Remove(this, &ZombieSpitAttackCommand::OnAnimationEnd);
    if (const Ref<AttackComponent> attacks = Attacks()) attacks->OnAttackAnimFinished(FighterAnimation());
}

void ZombieSpitAttackCommand::StopListening() {
    if (const Ref<AnimationEventReceiver> receiver = listenedReceiver) {
        receiver->onEvent4.Remove(this, &ZombieSpitAttackCommand::EmitSpit);
        receiver->onEvent7.Remove(this, &ZombieSpitAttackCommand::OnAnimationEnd);
    }
    listenedReceiver = nullptr;
}

void ZombieSpitAttackCommand::OnFinish() {
    ZombieAttackCommand::OnFinish();
    StopListening();
    isAttackAnimPlaying = false;
    spitEmitted = false;
    SetAnimationState(AnimationState::Idle);
}

}  // namespace hollowmere
