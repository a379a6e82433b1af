/*
 * Connects a drawn weapon's dealers to HandleHit, which subtracts armour, applies health loss,
 * knockback and the target's reaction, and last plays sound and effect. The provider reads its
 * numbers from the fighter's definition; where there is none, damage and knockback come from the
 * item of the weapon in hand at that moment. Init creates the provider, so before it the fighter
 * has armour 0 and its hits push nobody.
 */
#include "game/audio/MireAudio.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/ItemDef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/IKnockbackable.h"

// The numbers of an attack, the drawing of weapons and the rule by which a hit lands.

namespace hollowmere {
namespace {

constexpr float MIN_KNOCKBACK = 1e-5f;

MireExpressionContext About(const Ref<ICombatEntity>& entity) {
    MireExpressionContext about;
    about.combatEntity = entity;
    return about;
}

Ref<ItemDef> EquippedItemDef(const Ref<AttackComponent>& owner) {
    const Ref<Weapon> weapon = owner ? owner->GetWeapon() : nullptr;
    return weapon ? weapon->GetItemDef() : nullptr;
}

}  // namespace

void FighterDefProvider::Construct(const Ref<FighterDef>& definition, const Ref<AttackComponent>& owner) {
    fighterDef = definition;
    // Weak, because the component owns this provider; two strong references would keep each other
    // alive.
    attackComponent = owner;
}

int FighterDefProvider::Armor() const {
    // Unlike knockback, armour has no fallback to the weapon's item.
    if (!fighterDef) return 0;
    const Ref<AttackComponent> owner = attackComponent;
    return fighterDef->armor->EvaluateInt(About(owner ? owner->CombatEntity() : nullptr));
}

bool FighterDefProvider::HasKnockback() const {
    if (fighterDef) return fighterDef->HasKnockback();
    const Ref<ItemDef> item = EquippedItemDef(attackComponent);
    return item && item->knockbackForce > MIN_KNOCKBACK;
}

float FighterDefProvider::KnockbackForce() const {
    const Ref<AttackComponent> owner = attackComponent;
    if (fighterDef) return fighterDef->knockbackForce->EvaluateFloat(About(owner ? owner->CombatEntity() : nullptr));
    const Ref<ItemDef> item = EquippedItemDef(owner);
    return item ? item->knockbackForce : 0;
}

AttackContext FighterDefProvider::GetAttackContext(Vector3 direction) const {
    const Ref<AttackComponent> owner = attackComponent;
    // The owner is dereferenced unchecked, so the component must be alive; ActivateWeapon calls
    // this from the component itself.
    const Ref<Weapon> weapon = owner->GetWeapon();
    const Vector3 origin = weapon ? weapon->GetTransform()->Position() : owner->GetTransform()->Position();
    // The -1 stands for no custom damage, so Damage() evaluates the definition or the item when it
    // is read.
    return AttackContext(owner->CombatEntity(), owner->GetTeamType(), fighterDef, EquippedItemDef(owner), -1, false,
                         owner, origin, direction);
}

// Set-up and weapons

void AttackComponent::Init(const Ref<ICombatEntity>& entity) { Init(entity, nullptr, nullptr); }

void AttackComponent::Init(const Ref<ICombatEntity>& entity, const Ref<FighterDef>& fighterDef,
                           const List<Ref<Weapon>>* weapons) {
    if (!entity) {
        Log::Error("[AttackComponent]: Attempting to initialize AttackComponent with null combatEntity");
        return;
    }
    // Rebinding comes before the early return, so a later Init can change the entity. After
    // Init(entity) alone the provider is fixed without a definition, and one passed later is
    // ignored.
    combatEntity = entity;
    if (isInitialized) return;
    isInitialized = true;
    fighterDefProvider = New<FighterDefProvider>(fighterDef, this);
    // A null list keeps the weapons already set on the component; an empty list clears them.
    if (!weapons) return;
    availableWeapons.Clear();
    for (const Ref<Weapon>& weapon : *weapons) availableWeapons.Add(weapon);
}

int AttackComponent::Armor() const { return fighterDefProvider ? fighterDefProvider->Armor() : 0; }

void AttackComponent::EquipWeapon(const Ref<Weapon>& newWeapon) {
    if (HasEquippedWeapon()) UnequipWeapon();
    if (!newWeapon) return;
    weapon = newWeapon;
    newWeapon->GetSceneObject()->SetActive(true);
    // The field is set before the event, so listeners already see the new weapon. A change from
    // sword to bow raises the event twice, first with no weapon.
    OnWeaponChanged();
    SubscribeToDealers();
}

void AttackComponent::UnequipWeapon() {
    if (!HasEquippedWeapon()) return;
    weapon->GetSceneObject()->SetActive(false);
    // Needs the field still set, as it walks the dealers of the weapon being put away.
    UnsubscribeFromDealers();
    weapon = nullptr;
    OnWeaponChanged();
}

// Has to be paired with UnsubscribeFromDealers: with a second subscription one blow could land
// twice, 10 damage becoming 20.
void AttackComponent::SubscribeToDealers() {
    for (const Ref<IDamageDealer>& dealer : weapon->Dealers()) {
        dealer->OnHit.Add(this, &AttackComponent::HandleHit);
        dealer->OnMiss.Add(this, &AttackComponent::HandleMiss);
    }
}

void AttackComponent::UnsubscribeFromDealers() {
    for (const Ref<IDamageDealer>& dealer : weapon->Dealers()) {
        dealer->OnHit.Remove(this, &AttackComponent::HandleHit);
        dealer->OnMiss.Remove(this, &AttackComponent::HandleMiss);
    }
}

// The damage rule

void AttackComponent::DoHit(const Ref<ICombatEntity>& target, AttackContext context) { HandleHit(target, context); }

void AttackComponent::HandleHit(Ref<ICombatEntity> target, AttackContext context) {
    if (!target) return;
    // May be negative: damage 3 against armour 5 gives -2, which costs 0 health and brings no
    // reaction, yet the hit sound still plays because the damage before armour is at least 1.
    const int net = context.Damage() - target->ArmorValue();
    if (target->IsActiveCombatant()) {
        if (const Ref<HPComponent> hp = target->CombatEntityHpComponent()) hp->ApplyDamage(Math::Max(net, 0));
        IKnockbackable* knockbackable = dynamic_cast<IKnockbackable*>(target.Get());
        if (knockbackable && fighterDefProvider) {
            const float force = fighterDefProvider->HasKnockback() ? fighterDefProvider->KnockbackForce() : 0;
            // Called with force 0 as well. The force comes from this component's provider, not
            // from the context.
            knockbackable->ApplyKnockback(context, force);
        }
    }
    // The reaction may hit back through this very component; nothing here is kept across it.
    if (net > 0) target->OnOtherCombatTargetHitMe(context);
    if (context.Damage() < 1) return;
    PlayHitSound(context);
    DamageEffectComponent::TryPlayEffect(target, context);
}

void AttackComponent::PlayHitSound(const AttackContext& context) const {
    if (!context.weaponDef) return;
    // Blows sound at this fighter, arrows and spit at the point of the hit, which can lie far from
    // it. Item types not listed here stay silent.
    switch (context.weaponDef->type) {
        case ItemType::None: MireAudio::PlayAtGameObject("zombie_hit_player", GetTransform()); break;
        case ItemType::Sword: MireAudio::PlayAtGameObject("sword_hit", GetTransform()); break;
        case ItemType::Bow: MireAudio::PlayAtPos("bow_hit_zombie", context.hitPosition); break;
        case ItemType::Spit: MireAudio::PlayAtPos("spitter_hit", context.hitPosition); break;
        case ItemType::Pike: MireAudio::PlayAtGameObject("spear_hit_zombie", GetTransform()); break;
        default: break;
    }
}

}  // namespace hollowmere
