/*
 * Holds what the zombie attack commands share, such as pause, stop condition and access to the
 * fighter's components, and the melee attack built on it. A melee command turns to its target,
 * waits out the pause once in range and starts one blow. HandleAttackHit deals the damage, and
 * OnBlowFinished ends the command. OnUpdate and HandleAttackHit work together through hasDamage,
 * which records whether the target was still in reach at the last update.
 */
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/FighterDef.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ZombieAttackCommand, MobCommand) {}
REFLECT(ZombieMeleeAttackCommand, ZombieAttackCommand) {}

namespace {

constexpr float PAUSE_TOLERANCE = 0.00001f;
constexpr float MIN_HIT_REACH = 0.0001f;
constexpr float DOCK_POINT_HIT_REACH = 0.6f;  // a hit on a dock point lands this far beyond it, on the object

Vector3 RecordPosition(const Ref<Wgo>& view) { return view && view->Data() ? view->Data()->Position() : Vector3(); }

}  // namespace

// What every attack shares

Ref<ZombieAttackCommand> ZombieAttackCommand::WithCustomStopCondition(Callback<bool()> condition) {
    // Returns the command itself so that calls can be chained. Without a condition AskedToStop is
    // false. Melee asks it on each update, even during a blow, and the ranged commands only
    // between attacks.
    customStopCondition = std::move(condition);
    return this;
}

void ZombieAttackCommand::Init(const Ref<FightingAgent>& executingAgent) {
    MobCommand::Init(executingAgent);
    const Ref<FighterDef> definition = executingAgent ? executingAgent->GetFighterDef() : nullptr;
    pauseTime = definition ? EvaluateForAgent(executingAgent, definition->atkPause) : 0;
    // The pause applies only between attacks in a row: a fighter whose previous command was
    // something else, such as walking, strikes without waiting.
    applyPause = executingAgent && Is<ZombieAttackCommand>(executingAgent->PreviousCommand());
    pauseTimeAccumulated = 0;
}

void ZombieAttackCommand::OnStart() {}

void ZombieAttackCommand::OnUpdate(float) { SetDirectionToTarget(); }

void ZombieAttackCommand::OnFinish() {
    // Puts the lock back to what the anchoring asks for: a fighter anchored at a dock point stays
    // locked, any other is released.
    if (const Ref<FightingAgent> executing = agent) executing->SetRVO_Locked(executing->IsAnchoredAtDockPoint);
    pauseTimeAccumulated = 0;
}

// Counts time as a side effect, so call it at most once per update and only when the fighter could
// otherwise attack. With a pause of 1.5 and steps of 0.5, the first two calls return true and the
// third returns false, as 1.5 is no longer below 1.5.
bool ZombieAttackCommand::ShouldPause(float deltaTime) {
    if (!applyPause) return false;
    pauseTimeAccumulated += deltaTime;
    return pauseTime >= -PAUSE_TOLERANCE && pauseTimeAccumulated < pauseTime;
}

bool ZombieAttackCommand::AskedToStop() const { return customStopCondition && customStopCondition(); }

void ZombieAttackCommand::EndCommand() {
    if (const Ref<FightingAgent> executing = agent) executing->StopCommandExecution(true);
}

Ref<AttackComponent> ZombieAttackCommand::Attacks() const {
    const Ref<FightingAgent> executing = agent;
    return executing ? executing->GetAttackComponent() : nullptr;
}

Ref<AnimationComponentBase> ZombieAttackCommand::FighterAnimation() const {
    const Ref<AttackComponent> attacks = Attacks();
    const Ref<AnimationComponentBase> own = attacks ? attacks->GetAnimationComponent() : nullptr;
    // The attack component's own animation comes first; the view's main animation is used only
    // when there is none.
    return own ? own : MainAnimation(GetWgo());
}

void ZombieAttackCommand::SetAnimationState(AnimationState state) const {
    if (const Ref<AnimationComponentBase> animation = FighterAnimation()) animation->SetState(state);
}

Ref<AnimationEventReceiver> ZombieAttackCommand::EventReceiver() const {
    const Ref<FightingAgent> executing = agent;
    return executing ? executing->GetAnimationEventReceiver() : nullptr;
}

// Melee

Vector2 ZombieMeleeAttackCommand::DirectionToTarget() const {
    // At a dock point the fighter faces the way the dock point does, flattened to the ground and
    // normalized, whatever the target's position.
    const Ref<DockPointData> dockPoint = customDockPoint;
    if (!dockPoint) return MobCommand::DirectionToTarget();
    return DirectionExtensions::ConvertToVector2XZ(dockPoint->GetDirection()).Normalized();
}

void ZombieMeleeAttackCommand::OnStart() {
    ZombieAttackCommand::OnStart();
    SetFacingDirection(DirectionToTarget(), false);
}

// The point that the range is measured to. With a dock point it is worked out from the target's
// recorded position, or from the command's position if the target is not a Wgo.
Vector3 ZombieMeleeAttackCommand::AttackPoint() const {
    const Ref<DockPointData> dockPoint = customDockPoint;
    if (!dockPoint) return Position();
    const Ref<Wgo> targetView = As<Wgo>(TargetEntity());
    const Vector3 reference = targetView ? RecordPosition(targetView) : Position();
    return dockPoint->GetPosFrom(reference);
}

void ZombieMeleeAttackCommand::OnUpdate(float deltaTime) {
    ZombieAttackCommand::OnUpdate(deltaTime);
    // Set afresh on each update and lowered below only if the target is out of reach during a
    // blow, so a target that steps back in before the hit lands is hurt after all.
    hasDamage = true;
    if (!IsAliveTarget(TargetEntity()) || AskedToStop()) return EndCommand();

    // The slack is the constant of the go-to command, so changing it there also moves the distance
    // at which blows start.
    const float reach = attackRange + MobCommandGoTo::DEST_ALMOST_PRECISE_OFFSET;
    const bool inRange = GroundDistance(RecordPosition(GetWgo()), AttackPoint()) <= reach;
    if (inRange) {
        // The test for a running blow comes first, so pause time is not counted while the blow
        // plays.
        if (isAttackAnimPlaying || ShouldPause(deltaTime)) return;
        return Attack();
    }
    // Out of reach during the blow: the target stepped aside, and this blow hurts nobody.
    if (isAttackAnimPlaying) {
        hasDamage = false;
        return;
    }
    EndCommand();
}

void ZombieMeleeAttackCommand::Attack() {
    const Ref<AttackComponent> attacks = Attacks();
    if (!attacks) return EndCommand();
    // Set before the call, so that a finish callback that comes during it is not overwritten by a
    // later raise of the flag.
    isAttackAnimPlaying = true;
    attacks->PerformAttackMelee({this, &ZombieMeleeAttackCommand::OnBlowFinished});
}

void ZombieMeleeAttackCommand::OnBlowFinished() {
    isAttackAnimPlaying = false;
    EndCommand();
}

void ZombieMeleeAttackCommand::HandleAttackHit() {
    const Ref<ICombatEntity> target = TargetEntity();
    // The target may have died between the start of the blow and the hit, so it is checked again
    // here.
    if (!IsAliveTarget(target)) return EndCommand();
    const Ref<FightingAgent> executing = agent;
    const Ref<Wgo> view = GetWgo();
    if (!executing || !view) return;

    if (hasDamage) {
        if (FightingWgoTarget::IsBarricadeOrTower(target))
            MireAudio::PlayAtGameObject("zombie_hit_wood", view->GetTransform());
        damage = Math::Max(0, damage - target->ArmorValue());
    } else {
        damage = 0;
    }
    // A blow that missed or was fully absorbed ends here, without hurt sound, effect or notice to
    // the target. Armour of 12 against damage of 10 is clamped to 0 and takes this way out.
    if (damage == 0) return;

    if (Is<PlayerPhysicalBody>(target))
        MireAudio::PlayAtGameObject("zombie_hit_player", view->GetTransform(), SpatialType::sound3D, false);
    // Only active combatants lose health, but the effect and the notice below still reach other
    // targets. The notice comes after the damage, so the target already has its new health when it
    // reacts.
    if (target->IsActiveCombatant()) target->CombatEntityHpComponent()->ApplyDamage(damage);

    const Vector3 hitPosition = HitPosition(target);
    const Vector3 facing = Vector3::FromXZ(view->Data()->MovableDirection());
    DamageEffectComponent::TryPlayEffect(target->CombatEntityUID(), hitPosition, facing, nullptr);

    const Ref<AttackComponent> attacks = Attacks();
    const Ref<Weapon> weapon = executing->GetWeapon();
    target->OnOtherCombatTargetHitMe(AttackContext(view, view->GetTeamType(), executing->GetFighterDef(),
                                                   weapon ? weapon->GetItemDef() : nullptr, -1, false, attacks,
                                                   view->CombatEntityPosition(), facing, hitPosition));
}

// Finds where the hit effect appears, starting from the attacker and moving over the ground
// towards the target. Without a dock point the step is at most HitOffset: for a target at (3, 0,
// 4) from the attacker the length is 5, and a HitOffset of 1 would give (0.6, 0, 0.8). With a dock
// point it goes the whole way. HitHeight is added last.
Vector3 ZombieMeleeAttackCommand::HitPosition(const Ref<ICombatEntity>& target) const {
    const Ref<Wgo> view = GetWgo();
    Vector3 from = view->CombatEntityPosition();
    const Ref<DockPointData> dockPoint = customDockPoint;
    const Ref<Wgo> targetView = As<Wgo>(target);
    Vector3 to = target->CombatEntityPosition();
    if (dockPoint && targetView && targetView->Data()) {
        to = targetView->Data()->GetDockPointDataWorldPosition(dockPoint) +
             DirectionExtensions::ConvertToVector3(dockPoint->GetDirection()) * DOCK_POINT_HIT_REACH;
    }
    const Vector3 ground = GroundOffset(from, to);
    const float length = ground.Magnitude();
    // Guards the division below when attacker and target stand on the same spot; the hit then
    // stays above the attacker.
    if (length >= MIN_HIT_REACH) {
        const float step = dockPoint ? length : Math::Min(length, HitOffset);
        from += ground / length * step;
    }
    return from + Vector3(0, HitHeight, 0);
}

void ZombieMeleeAttackCommand::OnFinish() {
    ZombieAttackCommand::OnFinish();
    // Runs on every finish, so a blow that was cut short does not leave the fighter in its attack
    // state.
    SetAnimationState(AnimationState::Idle);
}

}  // namespace hollowmere
