/*
 * Finds enemies by two routes, trigger contacts and a capsule sweep along the thrust, and sends
 * both through one check to the shared melee rules. Neither route acts until Activate has stored
 * the attack's context, and disabling the box closes both again. They share one hit state per
 * entity, so a body touched first and swept afterwards meets the rules with the state it already
 * has.
 */
#include "game/fights/agents/attacks/PikeHitBox.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/attacks/MeleeHitRules.h"

namespace hollowmere {

REFLECT(PikeHitBox, Behaviour) {
    FIELD(damageSourceType);
    FIELD(sweepMask);
}

namespace {

constexpr float MIN_DIRECTION_SQR = 1e-4f;

}  // namespace

void PikeHitBox::Activate(AttackContext context) {
    attackContext = context;
    isActivated = true;
    hitStates.Clear();
}

void PikeHitBox::OnDisable() {
    isActivated = false;
    hitStates.Clear();
}

void PikeHitBox::OnTriggerEnter(const Ref<Collider>& other) { TryProcessCollider(other); }

void PikeHitBox::SweepForTargets(Vector3 origin, Vector3 direction, float length, float radius) {
    // A direction too short to normalise is refused; the limit is on the squared length, so 1e-4
    // means a length of 0.01.
    if (!isActivated || radius <= 0 || length <= 0 || direction.SqrMagnitude() < MIN_DIRECTION_SQR) return;
    const Vector3 end = origin + direction.Normalized() * length;
    const QueryFilter filter(sweepMask, Triggers::Collide, SWEEP_BUFFER_SIZE);
    for (const Ref<Collider>& collider : Physics::OverlapCapsule(origin, end, radius, filter))
        TryProcessCollider(collider);
}

Ref<WeaponHitState> PikeHitBox::StateOf(const Ref<ICombatEntity>& entity) {
    // Keyed by entity, not collider, so contacts with several colliders of one body share a state.
    const Weak<ICombatEntity> key = entity;
    if (hitStates.Contains(key)) return hitStates[key];
    const Ref<WeaponHitState> state = New<WeaponHitState>();
    hitStates.Set(key, state);
    return state;
}

void PikeHitBox::TryProcessCollider(const Ref<Collider>& collider) {
    if (!isActivated || !collider) return;
    const Ref<ICombatEntity> entity = collider->GetComponentInParent<ICombatEntity>(Inactive::Include);
    if (!entity || entity->GetTeamType() == attackContext.teamType) return;
    MeleeHitRules::ProcessContact(*this, attackContext, damageSourceType, GetTransform()->Position(), collider, entity,
                                  StateOf(entity), true);
}

}  // namespace hollowmere
