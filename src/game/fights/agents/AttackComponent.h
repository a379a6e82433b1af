#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/MireConsts.h"

namespace hollowmere {

class AnimationComponentBase;
class ICombatEntity;
class ItemDef;
enum class ItemType;

// One of the weapons that a fighter can draw.
class Weapon : public Behaviour {
public:
    Ref<ItemDef> GetItemDef() const;
};

// Deals a fighter's attacks with the weapon it has equipped.
class AttackComponent : public Behaviour {
public:
    Weak<Weapon> weapon;
    // The weapon was drawn, changed or put away.
    Event<> OnWeaponChanged;

    // Binds the fighter whose attacks these are, once.
    void Init(const Ref<ICombatEntity>& combatEntity);

    bool HasEquippedWeapon() const { return weapon != nullptr; }
    // Taken off the damage of every hit.
    int Armor() const;
    MireConsts::Fighting::TeamType GetTeamType() const;
    // The equipped weapon is a bow.
    bool IsRangedWeapon() const;
    // Draws the first of the fighter's weapons of that type; logs when it has none.
    void EquipWeapon(ItemType type);
    // Hides the weapon.
    void UnequipWeapon();
    // Swings or shoots the equipped weapon, along the custom direction or the animation's facing; the callback comes
    // when the attack's animation has ended.
    void PerformAttack(bool useCustomDirection, Vector2 customDirection, bool useAnimationFromWeapon,
                       Callback<> onAnimationFinished, std::string_view customTrigger, bool activateWeapon);
    // The attack's animation on that component is over, or was cut short.
    void OnAttackAnimFinished(const Ref<AnimationComponentBase>& animationComponent);

private:
    REFLECTED(AttackComponent);
};

}  // namespace hollowmere
