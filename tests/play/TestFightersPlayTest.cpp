/*
 * Spawns test fighters around the keeper and checks the commands their AI gives them, a hit on one
 * whose definition is missing, and that all eight kinds can stand in the yard. They come from the
 * shared DevTestAgentsController through Spawn, which places them relative to the keeper, so
 * distances in the tests are distances to their target. Commands are read only after a step of the
 * game.
 */
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ai/AllyDefaultAI.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/agents/debug/DevTestAgentsController.h"
#include "game/fights/agents/debug/DevTestPlayerAttackAI.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The developers' test fighters, spawned beside the keeper in the yard of a new game.
class TestFightersPlayTest : public YardPlayTest {
protected:
    // The offset is in world units from where the keeper stands at the call. The tests assert the
    // result before they use it.
    Ref<FightingAgent> Spawn(std::string id, Vector3 offset) {
        return DevTestAgentsController::Instance()->SpawnTestAgent(std::move(id), PlayerPosition() + offset, nullptr);
    }

    Vector3 PlayerPosition() const { return player->GetPlayerData()->Position(); }
};

TEST_F(TestFightersPlayTest, ATestBiterTakesTheTestAIAndGoesForTheKeeper) {
    const Ref<FightingAgent> far = Spawn("zmb_biter", {3, 0, 0});
    // About 0.54 from the keeper, against 3 for the other one: near enough to bite at once, while
    // the far one has to walk first.
    const Ref<FightingAgent> near = Spawn("zmb_legless", {0.5f, 0, 0.2f});
    ASSERT_TRUE(far && near);
    EXPECT_TRUE(far->IsValid());
    EXPECT_TRUE(Is<DevTestPlayerAttackAI>(far->GetAgentAI()));
    EXPECT_TRUE(far->GetAttackComponent());
    Step();

    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(far->CurrentCommand());
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->TargetEntity(), player->PhysicalBody());
    const Ref<ZombieMeleeAttackCommand> bite = As<ZombieMeleeAttackCommand>(near->CurrentCommand());
    ASSERT_TRUE(bite);
    EXPECT_EQ(bite->Damage(), 10);

    DevTestAgentsController::Instance()->ClearAllTestAgents();
    EXPECT_EQ(DevTestAgentsController::Instance()->AgentsCount(), 0);
}

// A fighter whose definition has gone, as after a content change, is hit for the last of its hit points.
TEST_F(TestFightersPlayTest, AFatalHitOnAFighterWithoutDefinitionIsTakenQuietly) {
    const Ref<FightingAgent> biter = Spawn("zmb_biter", {2, 0, 0});
    ASSERT_TRUE(biter);
    const Ref<Wgo> view = biter->GetWgo();
    view->Data()->id = "zmb_forgotten";
    // Announced before Init, which looks the definition up by the id just changed and logs this
    // error when it finds none.
    log.ExpectError("[ZombieAgent] FighterDef not found for wgo: zmb_forgotten.");
    biter->Init(view, biter->ParentController());
    ASSERT_FALSE(biter->GetFighterDef());
    // The hit points are at zero before the hit arrives, so it is handled as a fatal one with no
    // definition to turn to.
    view->Data()->HpComponent()->SetHp(0);

    view->OnOtherCombatTargetHitMe(AttackContext(player->PhysicalBody(), MireConsts::Fighting::TeamType::Player,
                                                 nullptr, nullptr, 5, false, nullptr, {}, {1, 0, 0}));
    EXPECT_FALSE(biter->GetFighterDef());
}

TEST_F(TestFightersPlayTest, EveryKindOfFighterStandsInTheYard) {
    const List<std::string> kinds{"zmb_biter",  "zmb_door_carrier", "zmb_legless",   "zmb_spitter",
                                  "npc_archer", "npc_pikeman",      "npc_barricade", "npc_turret"};
    for (int i = 0; i < kinds.Count(); i++) {
        // Two rows of four, 1.3 apart: x runs -2, -0.7, 0.6, 1.9, with z at 1.5 for the first four
        // kinds and -1.5 for the rest.
        const float x = static_cast<float>(i % 4) * 1.3f - 2;
        const float z = i < 4 ? 1.5f : -1.5f;
        const Ref<FightingAgent> agent = Spawn(kinds[i], {x, 0, z});
        ASSERT_TRUE(agent) << kinds[i];
        EXPECT_TRUE(agent->IsValid()) << kinds[i];
    }
    RunFor(0.5f);
    Screenshot("test_fighters_in_the_yard");
}

}  // namespace
}  // namespace hollowmere
