/*
 * Fills in the data of one attack and works out its damage on demand. The shorter constructor ends
 * in the longer one, which normalizes the direction and treats a negative custom damage as none.
 * The With methods leave the context they are called on unchanged and return an altered copy, so
 * one swing can yield a separate context for each hit.
 */
#include "game/fights/agents/AttackContext.h"

#include "game/definitions/FighterDef.h"
#include "game/definitions/ItemDef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/DamageEffectSettings.h"
#include "game/fights/agents/ICombatEntity.h"

namespace hollowmere {
namespace {

constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

// The threshold keeps a near-zero vector from being normalized, which would divide by almost
// nothing; (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
Vector3 UnitOrZero(Vector3 direction) {
    return direction.Magnitude() > MIN_DIRECTION_LENGTH ? direction.Normalized() : Vector3();
}

}  // namespace

AttackContext::AttackContext(const Ref<ICombatEntity>& attacker, TeamType teamType, Ref<FighterDef> fighterDef,
                             Ref<ItemDef> weaponDef, int customDamage, bool isReturnDamage,
                             const Ref<AttackComponent>& attackersAttackComponent, Vector3 origin, Vector3 direction,
                             Vector3 hitPosition, Ref<DamageEffectSettings> damageEffectOverride)
    : attacker(attacker),
      teamType(teamType),
      weaponDef(std::move(weaponDef)),
      fighterDef(std::move(fighterDef)),
      origin(origin),
      direction(UnitOrZero(direction)),
      hitPosition(hitPosition),
      hasCustomDamage(customDamage >= 0),
      customDamage(customDamage),
      isReturnDamage(isReturnDamage),
      attackersAttackComponent(attackersAttackComponent),
      damageEffectOverride(std::move(damageEffectOverride)) {}

AttackContext::AttackContext(const Ref<ICombatEntity>& attacker, TeamType teamType, Ref<FighterDef> fighterDef,
                             Ref<ItemDef> weaponDef, Vector3 origin, Vector3 direction, Vector3 hitPosition)
    : AttackContext(attacker, teamType, std::move(fighterDef), std::move(weaponDef), -1, false, nullptr, origin,
                    direction, hitPosition) {}

int AttackContext::Damage() const {
    // Custom damage of 0 counts as set: it gives 0 even if the definition would yield 12.
    if (hasCustomDamage) return customDamage;
    MireExpressionContext about;
    // The attacker is held weakly and may be gone when a late hit is evaluated; the expression
    // then gets no entity.
    about.combatEntity = attacker;
    if (fighterDef) return fighterDef->atkDamage->EvaluateInt(about);
    if (weaponDef) return weaponDef->damage->EvaluateInt(about);
    return 0;
}

AttackContext AttackContext::WithHit(Vector3 position, const Ref<DamageEffectSettings>& effectOverride) const {
    AttackContext copy = *this;
    copy.hitPosition = position;
    // Null keeps the override the context already had.
    if (effectOverride) copy.damageEffectOverride = effectOverride;
    return copy;
}

AttackContext AttackContext::WithCustomDamage(int damage) const {
    AttackContext copy = *this;
    // A negative value, such as -1, takes the custom damage off again, and Damage() goes back to
    // the definitions.
    copy.hasCustomDamage = damage >= 0;
    copy.customDamage = damage;
    return copy;
}

}  // namespace hollowmere
