/*
 * Checks that a debug dummy corrects out-of-range numbers when configured, and that it takes
 * damage only while it is an active combatant.
 */
#include "engine/physics/Collider.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/debug/DebugDummyAgent.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

class DebugAgentsTest : public FighterFixture {
protected:
    Ref<DebugDummyAgent> Dummy() { return New<SceneObject>("Dummy")->AddComponent<DebugDummyAgent>(); }
};

TEST_F(DebugAgentsTest, ADummyKeepsItsNumbersWithinBounds) {
    const Ref<DebugDummyAgent> dummy = Dummy();
    const SGuid before = dummy->CombatEntityUID();
    // A maximum of 0 is raised to 1, the 5 hit points are then cut to that maximum, and a quality
    // of -3 becomes 0.
    dummy->Configure(MireConsts::Fighting::TeamType::WildZombie, 0, 5, -3, 20, true);

    EXPECT_EQ(dummy->MaxHpValue(), 1);
    EXPECT_EQ(dummy->CombatEntityHpComponent()->Hp(), 1);
    EXPECT_EQ(dummy->CombatEntityQuality(), 0);
    // Configuring gives the dummy a new id, so one read earlier no longer matches it.
    EXPECT_NE(dummy->CombatEntityUID(), before);
    EXPECT_TRUE(dummy->GetSceneObject()->GetComponent<Collider>());
}

TEST_F(DebugAgentsTest, ADummyThatIsNoFightingMemberTakesNoDamage) {
    const Ref<FightingAgent> attacker = Fighter("npc_guard", {});
    const Ref<DebugDummyAgent> dummy = Dummy();
    dummy->Configure(MireConsts::Fighting::TeamType::WildZombie, 10, 10, 1, 20, false);
    const Ref<AttackComponent> attack = attacker->GetAttackComponent();
    const AttackContext hit(attacker->GetWgo(), MireConsts::Fighting::TeamType::Player, nullptr, nullptr, 4, false,
                            attack, {}, {1, 0, 0});

    attack->DoHit(dummy, hit);
    EXPECT_EQ(dummy->CombatEntityHpComponent()->Hp(), 10);

    // The same context is used for both hits, so this flag alone makes the difference: 10 stays 10
    // before it, and 10 - 4 = 6 after.
    dummy->SetIsActiveCombatant(true);
    attack->DoHit(dummy, hit);
    EXPECT_EQ(dummy->CombatEntityHpComponent()->Hp(), 6);
}

}  // namespace
}  // namespace hollowmere
