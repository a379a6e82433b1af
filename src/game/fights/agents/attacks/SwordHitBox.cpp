/*
 * Turns the blade's trigger contacts into melee hits, while the memory of a swing lives in a
 * separate accumulator. A contact must belong to an entity of another team, and its collider must
 * be new to the accumulator, before it reaches the shared melee rules. Leaving the animation state
 * empties the accumulator, which opens the same colliders to the next swing.
 */
#include "game/fights/agents/attacks/SwordHitBox.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/attacks/HitStatesAccumulator.h"
#include "game/fights/agents/attacks/MeleeHitRules.h"

namespace hollowmere {

REFLECT(HitStatesAccumulator, Behaviour) {}

REFLECT(SwordHitBox, Behaviour) {
    FIELD(damageSourceType);
    FIELD(hitStatesAccumulator);
}

REFLECT(SwordHitBoxNotifierSMB, StateBehaviour) { FIELD(isReverseAnimationPlay); }

// The swing's memory

Ref<WeaponHitState> HitStatesAccumulator::StateOf(const Ref<ICombatEntity>& entity) {
    const Weak<ICombatEntity> key = entity;
    if (hitStates.Contains(key)) return hitStates[key];
    const Ref<WeaponHitState> state = New<WeaponHitState>();
    hitStates.Set(key, state);
    return state;
}

bool HitStatesAccumulator::TryMarkCollider(const Ref<Collider>& collider) {
    const Weak<Collider> key = collider;
    if (hitColliders.Contains(key)) return false;
    hitColliders.Add(key);
    return true;
}

void HitStatesAccumulator::Clear() {
    // Both records go together: a collider left marked would be turned away in the next swing even
    // though its entity's state was new.
    hitStates.Clear();
    hitColliders.Clear();
}

// The blade

void SwordHitBox::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other) return;
    const Ref<ICombatEntity> entity = other->GetComponentInParent<ICombatEntity>(Inactive::Include);
    if (!entity || !Is<Component>(entity)) return;
    if (entity->GetTeamType() == attackContext.teamType) return;
    const Ref<HitStatesAccumulator> accumulator = hitStatesAccumulator;
    if (!accumulator) return;
    const Ref<WeaponHitState> state = accumulator->StateOf(entity);
    // Marked only after the other checks, so a contact refused for its team does not use up the
    // collider.
    if (!accumulator->TryMarkCollider(other)) return;
    MeleeHitRules::ProcessContact(*this, attackContext, damageSourceType, GetTransform()->Position(), other, entity,
                                  state, false);
}

void SwordHitBoxNotifierSMB::OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    // Looked up at the first exit and then kept; the weak reference leads to a new search if the
    // accumulator has gone.
    if (!hitStatesAccumulator && animator)
        hitStatesAccumulator = animator->GetComponentInChildren<HitStatesAccumulator>(Inactive::Include);
    if (const Ref<HitStatesAccumulator> accumulator = hitStatesAccumulator) accumulator->Clear();
}

}  // namespace hollowmere
