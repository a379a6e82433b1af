/*
 * Exercises weapon choice, weapon swaps and attacks on an attack component, using a real fighter
 * from the shared fixture. The sword carries a recording dealer, so what an attack hands to its
 * dealers can be read back afterwards, and hits can be raised by hand through that dealer. Weapons
 * reach a component in two ways: handed over directly, or looked up by type in the fixture's list.
 * A listener counts weapon changes, and it is attached only once the hands are empty.
 */
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {

// A dealer that remembers what it was armed with.
class ArmedRecorder : public Behaviour, public IDamageDealer {
public:
    List<AttackContext> activations;

    // Keeps the context, so a test can still compare an earlier attack with a later one.
    void Activate(AttackContext context) override { activations.Add(context); }
    void Cancel() override {}

private:
    REFLECTED(ArmedRecorder);
};

REFLECT(ArmedRecorder, Behaviour) {}

namespace {

class AttackComponentAttackTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        fighter = Fighter("npc_guard", {1, 0, 2});
        attack = fighter->GetAttackComponent();
        sword = AddWeapon<Weapon>("Sword", ItemType::Sword);
        bow = AddWeapon<BowWeapon>("Bow", ItemType::Bow);
        // Runs before the listener below is attached, so putting away a weapon here cannot show up
        // in the count.
        attack->UnequipWeapon();
        swordDealer = sword->GetSceneObject()->AddComponent<ArmedRecorder>();
        attack->OnWeaponChanged.Add(Unowned, [this] { ++changes; });
    }

    // Builds a weapon on its own inactive object under the component's transform. Starting
    // inactive is what lets a test read the active flag as proof that the weapon was drawn.
    template <class T>
    Ref<T> AddWeapon(std::string name, ItemType type) {
        const Ref<SceneObject> object = New<SceneObject>(std::move(name));
        object->GetTransform()->SetParent(attack->GetTransform());
        object->SetActive(false);
        const Ref<T> weapon = object->AddComponent<T>();
        weapon->itemType = type;
        weapon->animState = AnimationState::AttackMelee;
        availableWeapons.Add(weapon);
        return weapon;
    }

    // A fresh component over the two weapons, as the player's is set up.
    Ref<AttackComponent> PlayerLikeComponent() {
        const Ref<AttackComponent> component = attack->GetSceneObject()->AddComponent<AttackComponent>();
        // The address of the fixture's list is passed, so the list has to outlive the component.
        // The fighter's own component is not given this list here, and the tests hand it weapons
        // directly.
        component->Init(fighter->GetWgo(), nullptr, &availableWeapons);
        return component;
    }

    static Ref<ItemDef> Def(std::string_view id) { return GameBalance::Me()->GetDataOrNull<ItemDef>(id); }

    Ref<FightingAgent> fighter;
    Ref<AttackComponent> attack;
    Ref<Weapon> sword;
    Ref<BowWeapon> bow;
    Ref<ArmedRecorder> swordDealer;
    List<Ref<Weapon>> availableWeapons;
    int changes = 0;
};

TEST_F(AttackComponentAttackTest, AWeaponIsChosenByTheTypeOfItsDefinitionAndReportsThatDefinition) {
    const Ref<AttackComponent> component = PlayerLikeComponent();
    component->EquipWeapon(Def("bow"));
    EXPECT_EQ(component->GetWeapon(), bow);
    EXPECT_EQ(bow->GetItemDef(), Def("bow"));
    EXPECT_TRUE(bow->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(component->IsRangedWeapon());

    // Choosing by bare type needs no definition. The swap must also switch off the bow's object,
    // or two weapons would show at once.
    component->EquipWeapon(ItemType::Sword);
    EXPECT_EQ(component->GetWeapon(), sword);
    EXPECT_FALSE(bow->GetSceneObject()->IsActiveSelf());

    // The type is reported as "Pike" and the definition by its id "pike". Neither failed lookup
    // may disturb the sword already in hand.
    log.ExpectError("No suitable weapon for Pike was found");
    component->EquipWeapon(ItemType::Pike);
    log.ExpectError("No suitable weapon for pike was found");
    component->EquipWeapon(Def("pike"));
    EXPECT_EQ(component->GetWeapon(), sword);
}

TEST_F(AttackComponentAttackTest, ChangingWeaponsSaysSoTwiceAndLeavesOnlyTheNewDealersHeard) {
    attack->EquipWeapon(sword);
    // Drops the change raised by drawing the sword, so that the swap is counted alone.
    changes = 0;
    attack->EquipWeapon(bow);
    EXPECT_EQ(changes, 2);

    const Ref<FightingAgent> victim = Fighter("zmb_biter", {2, 0, 2});
    // An entity that is no active combatant can refuse damage, as the dummy in DebugAgentsTest
    // does. With the flag set, an unchanged 10 speaks for the unheard dealer.
    victim->GetWgo()->SetIsActiveCombatant(true);
    const AttackContext context(fighter->GetWgo(), MireConsts::Fighting::TeamType::Player, nullptr, nullptr, 4, false,
                                attack, {}, {1, 0, 0});
    swordDealer->OnHit(victim->GetWgo(), context);  // the sword is put away: its hit is not heard
    EXPECT_EQ(victim->GetWgo()->Data()->HpComponent()->Hp(), 10);

    attack->EquipWeapon(sword);
    attack->EquipWeapon(sword);  // drawn again: still heard once
    swordDealer->OnHit(victim->GetWgo(), context);
    // One hit of 4 takes 10 down to 6. Had the second draw subscribed to the dealer again, the
    // same hit would have counted twice and left 2.
    EXPECT_EQ(victim->GetWgo()->Data()->HpComponent()->Hp(), 6);
}

TEST_F(AttackComponentAttackTest, AnAttackArmsTheDealersAlongItsDirectionAndKeepsTheLastCallbackWhenGivenNone) {
    attack->EquipWeapon(sword);
    int finished = 0;
    // The flat direction's second number becomes z and the length is normalised: {0, 2} arrives as
    // (0, 0, 1), and {3, 0} below as (1, 0, 0).
    attack->PerformAttack(true, {0, 2}, true, {Unowned, [&] { ++finished; }}, {}, true);
    attack->PerformAttack(true, {3, 0}, true, {}, {}, true);
    ASSERT_EQ(swordDealer->activations.Count(), 2);
    const AttackContext& second = swordDealer->activations[1];
    EXPECT_EQ(second.direction, Vector3(1, 0, 0));
    EXPECT_EQ(second.attacker, fighter->GetWgo());
    EXPECT_EQ(second.attackersAttackComponent, attack);
    EXPECT_EQ(swordDealer->activations[0].direction, Vector3(0, 0, 1));

    // Called by hand, so no animation has to play. The second attack brought an empty callback, so
    // both calls run the one from the first attack.
    attack->OnAttackAnimFinished(attack->GetAnimationComponent());
    attack->OnAttackAnimFinished(attack->GetAnimationComponent());
    EXPECT_EQ(finished, 2);  // the callback stays until an attack brings another

    attack->PerformAttack(false, {}, false, {}, {}, false);
    EXPECT_EQ(swordDealer->activations.Count(), 2);  // an attack that arms nothing
    // Cancelling is not finishing: the kept callback must not run, and the count stays at 2.
    attack->CancelAttack();
    EXPECT_EQ(finished, 2);
}

TEST_F(AttackComponentAttackTest, WithoutAWeaponOrBeforeSetUpNothingIsArmedOrCalledBack) {
    int finished = 0;
    // SetUp left the hands empty, so this attack's callback must not be kept for the finish call
    // that follows.
    attack->PerformAttack(true, {1, 0}, true, {Unowned, [&] { ++finished; }}, {}, true);
    attack->OnAttackAnimFinished(attack->GetAnimationComponent());
    EXPECT_EQ(finished, 0);

    // This component never gets Init, so even a weapon handed to it directly must not pass an
    // activation on to its dealer.
    const Ref<AttackComponent> fresh = attack->GetSceneObject()->AddComponent<AttackComponent>();
    fresh->EquipWeapon(sword);
    fresh->ActivateWeapon({1, 0, 0});
    // Covers the weaponless attack above as well, since the recorder has been listening from SetUp
    // on.
    EXPECT_TRUE(swordDealer->activations.IsEmpty());
}

}  // namespace
}  // namespace hollowmere
