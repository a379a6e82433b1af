/*
 * Puts a weapon in the fighter's hand, starts its attacks and closes them again. PerformAttack
 * sets the animation, raises the hit box layer and passes a direction to ActivateWeapon, which
 * hands one context to the weapon's dealers. Hits come back through events subscribed when the
 * weapon is drawn, not as a result of these calls. OnAttackAnimFinished ends the attack. Without a
 * prior Init the animation still plays, but no dealer is activated.
 */
#include "game/fights/agents/AttackComponent.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/animation/AnimationComponentBase.h"

// Drawing a weapon and playing its attacks; the rule by which a hit lands is in AttackComponentDamage.cpp.

namespace hollowmere {

REFLECT(AttackComponent, Behaviour) {
    FIELD(weapon);
    FIELD(animationComponent);
    FIELD(availableWeapons);
    FIELD(teamType);
}

namespace {

constexpr int WEAPON_HIT_BOX_LAYER = static_cast<int>(AnimationComponent::Layers::WeaponHitBox);

}  // namespace

MireConsts::Fighting::TeamType AttackComponent::GetTeamType() const { return teamType; }

bool AttackComponent::IsRangedWeapon() const { return Is<BowWeapon>(weapon.Get()); }

// An attack state added to the enum belongs in this list too: OnAttackAnimFinished returns to Idle
// just from the states named here.
bool AttackComponent::IsAttackAnimationState(AnimationState state) {
    switch (state) {
        case AnimationState::AttackCommon:
        case AnimationState::AttackSpear:
        case AnimationState::AttackBow:
        case AnimationState::AttackMelee: return true;
        default: return false;
    }
}

void AttackComponent::OnEnable() {
    // A weapon set on the template, or drawn before, is drawn again so that its dealers are heard exactly once.
    if (const Ref<Weapon> preset = weapon) EquipWeapon(preset);
}

void AttackComponent::OnDestroy() {
    OnWeaponChanged.Clear();
    // UnsubscribeFromDealers dereferences the weapon without a check, and the weak field may be
    // empty by now.
    if (HasEquippedWeapon()) UnsubscribeFromDealers();
}

void AttackComponent::EquipWeapon(ItemType type) {
    for (const Weak<Weapon>& candidate : availableWeapons) {
        if (candidate && candidate->itemType == type) return EquipWeapon(candidate.Get());
    }
    // The weapon in hand stays drawn when none matches, since nothing has been put away at this
    // point.
    Log::Error(Format("No suitable weapon for {} was found", type));
}

void AttackComponent::EquipWeapon(const Ref<ItemDef>& itemDef) {
    if (!itemDef) return EquipWeapon(Ref<Weapon>());
    for (const Weak<Weapon>& candidate : availableWeapons) {
        if (!candidate || candidate->itemType != itemDef->type) continue;
        const Ref<Weapon> found = candidate;
        EquipWeapon(found);
        found->SetItemDef(itemDef);
        return;
    }
    Log::Error(Format("No suitable weapon for {} was found", itemDef->id));
}

// Attacks

void AttackComponent::PerformAttack(bool useCustomDirection, Vector2 customDirection, bool useAnimationFromWeapon,
                                    Callback<> onAnimationFinished, std::string_view customTrigger,
                                    bool activateWeapon) {
    const Ref<Weapon> held = weapon;
    // With no weapon the callback is neither stored nor called, so a caller must not wait for it.
    if (!held) return;
    if (onAnimationFinished) OnAnimationFinished = std::move(onAnimationFinished);
    // Read again in OnAttackAnimFinished: an attack by trigger leaves false here, and its end then
    // sets no Idle.
    useAnimation = useAnimationFromWeapon;

    const Ref<AnimationComponentBase> animation = animationComponent;
    if (animation) {
        if (useAnimationFromWeapon) {
            animation->SetState(held->animState);
        } else if (!customTrigger.empty()) {
            animation->SetTrigger(customTrigger);
        }
        // Raised even when neither the weapon's state nor a trigger was played;
        // OnAttackAnimFinished lowers it again.
        animation->SetLayerWeight(WEAPON_HIT_BOX_LAYER, 1);
    }
    if (!activateWeapon) return;
    Vector3 direction;
    if (useCustomDirection) {
        direction = Vector3::FromXZ(customDirection);
    } else if (animation) {
        direction = Vector3::FromXZ(animation->GetDirection());
    }
    ActivateWeapon(direction);
}

void AttackComponent::PerformAttackByTrigger(bool useCustomDirection, Vector2 customDirection,
                                             std::string_view customTrigger, Callback<> onAnimationFinished,
                                             bool activateWeapon) {
    PerformAttack(useCustomDirection, customDirection, false, std::move(onAnimationFinished), customTrigger,
                  activateWeapon);
}

void AttackComponent::PerformAttackMelee(Callback<> onAnimationFinished) {
    if (onAnimationFinished) OnAnimationFinished = std::move(onAnimationFinished);
    if (const Ref<AnimationComponentBase> animation = animationComponent)
        animation->SetState(AnimationState::AttackMelee);
}

void AttackComponent::ActivateWeapon(Vector3 direction) {
    const Ref<Weapon> held = weapon;
    if (!isInitialized || !held || !fighterDefProvider) return;
    const AttackContext context = fighterDefProvider->GetAttackContext(direction);
    for (const Ref<IDamageDealer>& dealer : held->Dealers()) dealer->Activate(context);
}

void AttackComponent::CancelAttack() {
    // Has to come first, or the call below would run the callback.
    OnAnimationFinished = {};
    OnAttackAnimFinished(animationComponent.Get());
}

void AttackComponent::DetachAnimationFinishedCallback() { OnAnimationFinished = {}; }

// A fighter without an animation ends its attacks with none.
void AttackComponent::OnAttackAnimFinished(const Ref<AnimationComponentBase>& finished) {
    // Two nulls match as well. For a foreign component just the layer weight below is reset.
    if (finished == animationComponent.Get()) {
        // The state is tested because something else may have replaced the attack already; that
        // newer state is left alone.
        if (finished && useAnimation && IsAttackAnimationState(finished->GetState()))
            finished->SetState(AnimationState::Idle);
        // Kept after the call: the next attack usually brings its own.
        const Callback<> callback = OnAnimationFinished;
        // The local copy stays valid when the callback starts another attack and thereby replaces
        // the member.
        if (callback) callback();
    }
    const Ref<Animator> animator = finished ? finished->GetAnimator() : nullptr;
    // A layer index is valid below the count: index 2, for example, needs at least 3 layers.
    if (animator && animator->LayerCount() > WEAPON_HIT_BOX_LAYER) finished->SetLayerWeight(WEAPON_HIT_BOX_LAYER, 0);
}

}  // namespace hollowmere
