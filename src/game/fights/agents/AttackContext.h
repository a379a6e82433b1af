#pragma once

#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"

namespace hollowmere {

class AttackComponent;
class DamageEffectSettings;
class FighterDef;
class ICombatEntity;
class ItemDef;

// One attack, copied by value through weapons, hit boxes, projectiles, turrets and returned damage. It owns nothing.
struct AttackContext {
    using TeamType = MireConsts::Fighting::TeamType;

    Weak<ICombatEntity> attacker;
    TeamType teamType = TeamType::Player;  // dealers never hit this team
    Ref<ItemDef> weaponDef;
    Ref<FighterDef> fighterDef;
    Vector3 origin;
    Vector3 direction;  // a unit vector, or zero
    Vector3 hitPosition;
    bool hasCustomDamage = false;
    int customDamage = 0;
    bool isReturnDamage = false;  // never returned again
    Weak<AttackComponent> attackersAttackComponent;
    Ref<DamageEffectSettings> damageEffectOverride;

    AttackContext() = default;
    // A negative custom damage stands for none.
    AttackContext(const Ref<ICombatEntity>& attacker, TeamType teamType, Ref<FighterDef> fighterDef,
                  Ref<ItemDef> weaponDef, int customDamage, bool isReturnDamage,
                  const Ref<AttackComponent>& attackersAttackComponent, Vector3 origin, Vector3 direction,
                  Vector3 hitPosition = {}, Ref<DamageEffectSettings> damageEffectOverride = {});
    AttackContext(const Ref<ICombatEntity>& attacker, TeamType teamType, Ref<FighterDef> fighterDef,
                  Ref<ItemDef> weaponDef, Vector3 origin, Vector3 direction, Vector3 hitPosition = {});

    // The custom damage, else the fighter's, else the weapon's, else 0; expressions are evaluated at every read.
    int Damage() const;
    AttackContext WithHit(Vector3 position, const Ref<DamageEffectSettings>& effectOverride = {}) const;
    AttackContext WithCustomDamage(int damage) const;
};

}  // namespace hollowmere
