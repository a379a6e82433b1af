#include "game/fights/FightingGameController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/ai/EnemyDefaultAI.h"
#include "game/fights/agents/debug/DevTestAgentsController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// Fighters in the yard that the keeper has left far behind, out of the camera's sight.
class FarFighterPlayTest : public YardPlayTest {
protected:
    static Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }

    Ref<FightingAgent> Spawn(std::string id, Vector3 offset, const Ref<AgentAI>& ai = nullptr) {
        return DevTestAgentsController::Instance()->SpawnTestAgent(std::move(id), PlayerPosition() + offset, ai);
    }

    Vector3 PlayerPosition() const { return player->GetPlayerData()->Position(); }
};

// The frames run before the fight decide where exactly the biter stands when it reaches the barricade, and so which
// of the barricade's docks is nearest and handed to it: whichever it is, the walk must end in a blow.
class FarBiterStartTest : public FarFighterPlayTest, public testing::WithParamInterface<int> {};

TEST_P(FarBiterStartTest, ABiterFarOutOfSightStillBeatsDownABarricade) {
    Step(GetParam());
    const Ref<FightingAgent> barricade = Spawn("npc_barricade", {3, 0, 0});
    ASSERT_TRUE(barricade);
    const Ref<Wgo> barricadeView = barricade->GetWgo();
    Fights()->RegisterTargetNonPersistent(barricadeView, -1, -1, true);
    const Ref<HPComponent> hp = As<ICombatEntity>(barricadeView)->CombatEntityHpComponent();
    ASSERT_TRUE(hp);
    const int fullHp = hp->Hp();
    const Ref<FightingAgent> biter = Spawn("zmb_biter", {5, 0, 0}, New<EnemyDefaultAI>());
    ASSERT_TRUE(biter);

    player->SetPosition(PlayerPosition() + Vector3(-30, 0, 0), true, true);
    RunUntil([&] { return hp->Hp() < fullHp; }, 15);
    EXPECT_LT(hp->Hp(), fullHp) << "the biter's blow lands though nobody sees it";
    EXPECT_GT(Vector3::Distance(biter->GetWgo()->Data()->Position(), PlayerPosition()), 20) << "far off all the while";
}

INSTANTIATE_TEST_SUITE_P(FramesBeforeTheSpawn, FarBiterStartTest, testing::Range(0, 31));

}  // namespace
}  // namespace hollowmere
