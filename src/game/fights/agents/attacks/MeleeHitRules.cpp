/*
 * Turns a melee weapon's touch on a collider into at most one reported hit. The zone rules give a
 * result, which is then weighed against what this attack has already done to the target; contacts
 * that count update the caller's stored context, go to the damage dealer and play their effect.
 * The context and the hit state carry over between contacts, so the order of touches matters.
 */
#include "game/fights/agents/attacks/MeleeHitRules.h"

#include "engine/physics/Collider.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/Weapon.h"
#include "game/foundation/GeometryExtensions.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere::MeleeHitRules {

namespace {

// Compared with a squared difference, so the facings must agree to within 0.00001: (1, 0) and (1,
// 0.001) differ by 1e-6 squared and do not count as the same.
constexpr float SAME_FACING_SQR = 1e-10f;
constexpr float CONTACT_TOWARDS_PIVOT = 0.5f;

bool IsBlockedOrDeflected(HitResultType type) {
    return type == HitResultType::Blocked || type == HitResultType::Deflected;
}

}  // namespace

bool IsDoorBackstab(const AttackContext& context, const Ref<HitZone>& zone) {
    const HitZoneType type = zone->ZoneType();
    if (type != HitZoneType::Door && type != HitZoneType::DoorFrontArea) return false;
    const Ref<AttackComponent> attacker = context.attackersAttackComponent;
    const Ref<AnimationComponentBase> attackerLook = attacker ? attacker->GetAnimationComponent() : nullptr;
    const Ref<AnimationComponentBase> ownerLook = zone->AnimationComponent();
    // Without both facings nothing shows a blow from behind, so the door's normal rules apply.
    if (!attackerLook || !ownerLook) return false;
    return (attackerLook->GetDirection() - ownerLook->GetDirection()).SqrMagnitude() < SAME_FACING_SQR;
}

void ProcessContact(IDamageDealer& dealer, AttackContext& storedContext, DamageSourceType sourceType,
                    Vector3 hitBoxPosition, const Ref<Collider>& collider, const Ref<ICombatEntity>& entity,
                    const Ref<WeaponHitState>& state, bool onlyOneDamagingHit) {
    const Ref<HitZone> zone = collider->GetSceneObject()->GetComponent<HitZone>();
    if (!zone || IsDoorBackstab(storedContext, zone)) return;

    const Vector3 contact = ColliderExtensions::GetContactPosition(collider, hitBoxPosition, CONTACT_TOWARDS_PIVOT);
    const HitZone::Outcome outcome = WalkHitZone(zone, state, sourceType, storedContext, contact);
    const HitResult result = outcome.result;
    // Once the target has taken damage, a late touch on its door is ignored; going on would set
    // the stored damage to 0 for the rest of the attack.
    if (state->DamageDealt() && IsBlockedOrDeflected(result.type)) return;
    if (result.type == HitResultType::Absorbed) return;
    if (result.type == HitResultType::ZoneMarked) {
        // Crossing a front area after the damage is done no longer marks it as passed.
        if (!state->DamageDealt()) state->MarkZonePassed(zone);
        return;
    }
    // Only further damaging contacts are dropped here; with the flag off, they are reported again.
    if (onlyOneDamagingHit && state->DamageDealt() && result.ShouldDealDamage()) return;

    // A blocked blow stays harmless for the rest of the attack, whatever else it touches.
    storedContext = storedContext.WithHit(contact);
    if (!result.ShouldDealDamage()) storedContext = storedContext.WithCustomDamage(0);
    dealer.OnHit(entity, storedContext);
    zone->PlayHitEffect(result, outcome.reaction, contact);
    // A blocked hit leaves this unset, so later contacts are still processed, though with the
    // stored damage already at 0.
    if (result.ShouldDealDamage()) state->MarkDamageDealt();
}

}  // namespace hollowmere::MeleeHitRules
