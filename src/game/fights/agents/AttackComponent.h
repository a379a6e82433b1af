#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/Weapon.h"

namespace hollowmere {

class AnimationComponent;
class AnimationComponentBase;
class FighterDef;
class ICombatEntity;
class ItemDef;
enum class ItemType;

// The numbers of a fighter's attacks: from its definition, or for the player from the weapon.
class FighterDefProvider : public Object {
public:
    void Construct(const Ref<FighterDef>& definition, const Ref<AttackComponent>& owner);

    int Armor() const;
    bool HasKnockback() const;
    float KnockbackForce() const;
    AttackContext GetAttackContext(Vector3 direction) const;

private:
    Ref<FighterDef> fighterDef;
    Weak<AttackComponent> attackComponent;
};

// Deals a fighter's attacks with the weapon it has equipped.
class AttackComponent : public Behaviour {
public:
    Weak<Weapon> weapon;
    // The weapon was drawn, changed or put away.
    Event<> OnWeaponChanged;
    // Runs when the animation of the attack under way ends; each attack usually brings its own.
    Callback<> OnAnimationFinished;

    // Binds the fighter whose attacks these are; the definition and the weapons are taken on the first call only.
    void Init(const Ref<ICombatEntity>& combatEntity);
    void Init(const Ref<ICombatEntity>& combatEntity, const Ref<FighterDef>& fighterDef,
              const List<Ref<Weapon>>* availableWeapons = nullptr);
    bool IsInitialized() const { return isInitialized; }

    bool HasEquippedWeapon() const { return weapon != nullptr; }
    Ref<Weapon> GetWeapon() const { return weapon; }
    // Taken off the damage of every hit.
    int Armor() const;
    MireConsts::Fighting::TeamType GetTeamType() const;
    void SetTeamType(MireConsts::Fighting::TeamType team) { teamType = team; }
    Ref<AnimationComponentBase> GetAnimationComponent() const { return animationComponent; }
    void SetAnimationComponent(const Ref<AnimationComponentBase>& component) { animationComponent = component; }
    // The equipped weapon is a bow.
    bool IsRangedWeapon() const;
    // Draws the first of the fighter's weapons of that type; logs when it has none.
    void EquipWeapon(ItemType type);
    void EquipWeapon(const Ref<ItemDef>& itemDef);
    // Nothing only puts the current weapon away.
    void EquipWeapon(const Ref<Weapon>& newWeapon);
    // Hides the weapon.
    void UnequipWeapon();
    // Swings or shoots the equipped weapon, along the custom direction or the animation's facing; the callback comes
    // when the attack's animation has ended.
    void PerformAttack(bool useCustomDirection, Vector2 customDirection, bool useAnimationFromWeapon,
                       Callback<> onAnimationFinished, std::string_view customTrigger, bool activateWeapon);
    // As above, with an animator trigger instead of the weapon's animation.
    void PerformAttackByTrigger(bool useCustomDirection, Vector2 customDirection, std::string_view customTrigger,
                                Callback<> onAnimationFinished, bool activateWeapon);
    // The zombies' own blow: the animation only, the hit comes from the command.
    void PerformAttackMelee(Callback<> onAnimationFinished);
    void ActivateWeapon(Vector3 direction);
    // Ends the attack's animation without its callback.
    void CancelAttack();
    void DetachAnimationFinishedCallback();
    // The attack's animation on that component is over, or was cut short.
    void OnAttackAnimFinished(const Ref<AnimationComponentBase>& animationComponent);
    // Runs the damage rule on a copy of the context, as if one of the weapon's dealers had hit.
    void DoHit(const Ref<ICombatEntity>& target, AttackContext context);
    // The damage rule: damage less armour, never below 0, to an active combatant; knockback, the target's reaction,
    // the hit sound and the hit's effect.
    void HandleHit(Ref<ICombatEntity> target, AttackContext context);
    Ref<ICombatEntity> CombatEntity() const { return combatEntity; }
    static bool IsAttackAnimationState(AnimationState state);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    REFLECTED(AttackComponent);

    void SubscribeToDealers();
    void UnsubscribeFromDealers();
    void HandleMiss() {}
    void PlayHitSound(const AttackContext& context) const;

    Weak<ICombatEntity> combatEntity;
    Ref<FighterDefProvider> fighterDefProvider;

    Weak<AnimationComponentBase> animationComponent;
    List<Weak<Weapon>> availableWeapons;
    MireConsts::Fighting::TeamType teamType = MireConsts::Fighting::TeamType::Player;
    bool useAnimation = true;  // the attack under way plays the weapon's own animation
    bool isInitialized = false;
};

}  // namespace hollowmere
