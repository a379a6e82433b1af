/*
 * Checks that unequipping hides and forgets a held weapon, and raises the change event only when
 * there was one.
 */
#include "game/fights/agents/AttackComponent.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class AttackComponentTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        attack = New<SceneObject>("fighter")->AddComponent<AttackComponent>();
        attack->OnWeaponChanged.Add(Unowned, [this] { ++changes; });
    }

    Ref<AttackComponent> attack;
    int changes = 0;
};

TEST_F(AttackComponentTest, UnequippingHidesAndForgetsTheWeaponAndSaysSoOnce) {
    const Ref<Weapon> sword = New<SceneObject>("sword")->AddComponent<Weapon>();
    // Set directly rather than through an equip call, so the single change counted below comes
    // from unequipping.
    attack->weapon = sword;

    attack->UnequipWeapon();
    // Finds the hands already empty, so the count must stay at 1.
    attack->UnequipWeapon();

    EXPECT_FALSE(attack->HasEquippedWeapon());
    EXPECT_FALSE(sword->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(changes, 1);
}

TEST_F(AttackComponentTest, UnequippingBareHandsChangesNothing) {
    attack->UnequipWeapon();

    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace hollowmere
