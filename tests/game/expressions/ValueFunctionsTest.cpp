#include <gtest/gtest.h>

#include "game/expressions/MireExpression.h"
#include "game/world/data/WorldData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

class ValueFunctions : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        game->gameSave->worldData = New<WorldData>();
        world = game->gameSave->worldData;
    }

    static std::string Run(std::string_view rule) { return New<MireExpression>(rule)->Evaluate(); }

    Ref<WorldData> world;
};

TEST_F(ValueFunctions, ChangeThePlayersAndTheWorldsValues) {
    player->SetRes("gold", 10);
    world->SetGameRes("bells", 10);
    const std::pair<const char*, const char*> steps[] = {
        {"DecPPar('gold', 3)", "7"},           {"MultiplyPPar('gold', 2)", "14"},
        {"DividePPar('gold', 4)", "3.5"},      {"SetPPar('gold', 1) + PPar('gold')", "2"},
        {"DecWorldPar('bells', 3)", "7"},      {"MultiplyWorldPar('bells', 2)", "14"},
        {"DivideWorldPar('bells', 4)", "3.5"}, {"AddWorldPar('bells', 0.5) + WorldPar('bells')", "8"},
        {"SetWorldPar('bells', 2)", "2"},
    };
    for (const auto& [rule, expected] : steps) EXPECT_EQ(Run(rule), expected) << rule;
}

TEST_F(ValueFunctions, DividingByZeroFailsTheRuleAndKeepsTheValue) {
    player->SetRes("gold", 6);
    world->SetGameRes("bells", 6);
    log.ExpectError("Error in expression ParsedExpression (DividePPar('gold', 0)): Cannot divide");
    log.ExpectError("Error in expression ParsedExpression (DivideWorldPar('bells', 0)): Cannot divide");
    EXPECT_EQ(New<MireExpression>("DividePPar('gold', 0)")->EvaluateFloat(), 0);
    EXPECT_EQ(New<MireExpression>("DivideWorldPar('bells', 0)")->EvaluateFloat(), 0);
    EXPECT_EQ(player->GetRes("gold"), 6);
    EXPECT_EQ(world->GetGameRes("bells"), 6);
}

TEST_F(ValueFunctions, ConditionsEvaluateOnlyWhatTheyNeed) {
    EXPECT_EQ(Run("If2(False(), SetPPar('x', 1))"), "False");
    EXPECT_EQ(player->GetRes("x"), 0);
    EXPECT_EQ(Run("If2(True(), 'a')"), "a");
    EXPECT_EQ(New<MireExpression>("GetDeltaValue()")->EvaluateValueDelta(-2), "-2");
    EXPECT_EQ(Run("AttackerPar('hp')"), "0");
    EXPECT_EQ(Run("IsHalloweenEvent() >= 0"), "True");
}

TEST_F(ValueFunctions, WorldObjectEventsWithoutTheObjectLogAndFail) {
    const std::pair<const char*, const char*> cases[] = {
        {"WGOFireEvent('nobody', 'open')", "There is no such wgo!"},
        {"AddInteractionEvent('nobody', 'talk')", "Can't add interaction event to wgo with tag:[nobody]"},
        {"RemoveInteractionEvent('nobody', 'talk')", "Can't remove interaction event from wgo with tag:[nobody]"},
        {"FireEventOnWgo('open')", "MireExpressionEvaluationScope.WgoData is not set!"},
        {"AddZombieTech(1, 2, 3)", "AddZombieTech: no zombie on []"},
        {"RespecZombie()", "RespecZombie: no zombie on []"},
    };
    for (const auto& [rule, complaint] : cases) {
        log.ExpectError(complaint);
        EXPECT_EQ(Run(rule), "False") << rule;
    }
}

}  // namespace
}  // namespace hollowmere
