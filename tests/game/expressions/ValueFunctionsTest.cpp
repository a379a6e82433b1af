/*
 * Tests how rules read, change and compute values of the player and the world. Most rules are
 * built and evaluated once, but one test keeps parsed rules and evaluates them again while the
 * values, the player and the world change under them. The last test runs each calculation twice,
 * as written and with its numbers passed through a function, and expects the same text. State is
 * shared within a test, so the rows of its tables depend on their order.
 */
#include <gtest/gtest.h>

#include "game/expressions/MireExpression.h"
#include "game/expressions/evaluator/FunctionContext.h"
#include "game/world/data/WorldData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

class ValueFunctions : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        game->gameSave->worldData = New<WorldData>();
        // A second reference to the same world, which still points to it after a test puts another
        // world in the save.
        world = game->gameSave->worldData;
    }

    static std::string Run(std::string_view rule) { return New<MireExpression>(rule)->Evaluate(); }

    Ref<WorldData> world;
};

TEST_F(ValueFunctions, ChangeThePlayersAndTheWorldsValues) {
    player->SetRes("gold", 10);
    world->SetGameRes("bells", 10);
    // Each row starts from what the last one left: gold goes 10, 7, 14, 3.5, then 1. These
    // functions return the new value, and the left side runs first, so setting gold to 1 and
    // adding it gives 1 + 1 = 2. Likewise bells go from 3.5 to 4, and 4 + 4 = 8.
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
    // A failed rule gives 0 as a number, which looks like a real zero; the announced errors and
    // the unchanged values tell the two apart.
    EXPECT_EQ(New<MireExpression>("DividePPar('gold', 0)")->EvaluateFloat(), 0);
    EXPECT_EQ(New<MireExpression>("DivideWorldPar('bells', 0)")->EvaluateFloat(), 0);
    EXPECT_EQ(player->GetRes("gold"), 6);
    EXPECT_EQ(world->GetGameRes("bells"), 6);
}

TEST_F(ValueFunctions, ConditionsEvaluateOnlyWhatTheyNeed) {
    // The second argument would set x to 1 if it were evaluated, so x staying at 0 shows that a
    // false condition skips it.
    EXPECT_EQ(Run("If2(False(), SetPPar('x', 1))"), "False");
    EXPECT_EQ(player->GetRes("x"), 0);
    EXPECT_EQ(Run("If2(True(), 'a')"), "a");
    EXPECT_EQ(New<MireExpression>("GetDeltaValue()")->EvaluateValueDelta(-2), "-2");
    EXPECT_EQ(Run("AttackerPar('hp')"), "0");
    // Only a number of 0 or more is asked for, so the test holds whether or not the event is on.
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

// One parsed rule, evaluated after each change: it reads the values as they are now, in whichever player and world
// are the game's, and through the system that serves a name.
TEST_F(ValueFunctions, AParsedRuleReadsThePlayersAndTheWorldsValuesAsTheyAreNow) {
    const Ref<MireExpression> rule = MireExpression::ParseExpression<MireExpression>("$gold * 2 + %bells");
    const Ref<MireExpression> energy = MireExpression::ParseExpression<MireExpression>("$energy");
    // In the heir silver is entered before gold, and in the new world horns before bells, the
    // reverse of the order used below for the first player and world. A rule that reused a
    // remembered position across them could read the wrong value.
    const Ref<PlayerData> heir = PlayerData::CreatePlayerData();
    heir->SetRes("silver", 1);
    heir->SetRes("gold", 10);
    const auto newWorld = New<WorldData>();
    newWorld->SetGameRes("horns", 2);
    newWorld->SetGameRes("bells", 5);
    // The expected text is gold * 2 + bells: 3 * 2 = 6, plus 1 is 7, then 4 * 2 + 1 = 9. The
    // heir's 10 gold gives 21, the new world's 5 bells 25, the heir's 1 gold 7, and the first
    // player again 4 * 2 + 5 = 13.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "0"},
        {[&] { player->SetRes("gold", 3); }, "6"},
        {[&] { world->SetGameRes("bells", 1); }, "7"},
        {[&] {
             player->SetRes("silver", 9);
             world->SetGameRes("horns", 2);
         },
         "7"},
        {[&] { player->SetRes("gold", 4); }, "9"},
        {[&] { player->AddRes("energy", -1); }, "9"},
        {[&] { player->PrepareForGame(); }, "9"},
        {[&] { MainGame::SetPlayerData(heir); }, "21"},
        {[&] { game->gameSave->worldData = newWorld; }, "25"},
        {[&] { heir->SetRes("gold", 1); }, "7"},
        {[&] { MainGame::SetPlayerData(player); }, "13"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_EQ(rule->Evaluate(), expected);
        // The expected energy is read from whichever player is current, so it follows the switch
        // to the heir and back.
        EXPECT_EQ(energy->EvaluateFloat(), MainGame::GetPlayerData()->GetRes("energy"));
    }
}

// A rule computes alike whether its numbers pass between its parts as numbers or as general values: here against
// the same rule with each number handed through a function that knows only general values.
TEST_F(ValueFunctions, NumbersComputeAsGeneralValuesWould) {
    FunctionContext& functions = MireExpression::SharedContext();
    // The context outlives this test, so the function is added only if an earlier run in the same
    // process has not done so.
    if (!functions.Find("Plain")) {
        functions.Register("Plain", [](const Arguments& args) { return args.Value(0); }, Arity::Exactly(1));
    }
    // The float 0.1 is not equal to the double 0.1, so rules using this value reveal a difference
    // in where numbers are widened or rounded.
    player->SetRes("tenth", 0.1f);
    const char* rules[] = {
        "7 / 2",
        "7 mod 3 + -7 mod 3",
        "7.5 mod 2",
        "2 - 7 * 3",
        "-2.5 + +3",
        "not 0",
        "not 2.5",
        "true + 1",
        "-true",
        "1 < 2.5",
        "2 = 2.0",
        "3 != 3",
        "5 >= 5.5",
        "2.5 <= 3",
        "6 | 3",
        "6 ^ 3",
        "6 & 3",
        "1 << 4",
        "16 >> 2",
        "2.5 | 1",
        "0 and 1",
        "2 or 0",
        "1 ?? 2",
        "Max(2, 2.0) / 4",
        "Max(1, 3, 2.5)",
        "Min(2.5, 1, 3)",
        "Abs(-2.5) + Abs(-3)",
        "If(0, 1, 2.5)",
        "1 / 0",
        "PPar('tenth') * 3",
        "PPar('tenth') == 0.1",
        "Max(PPar('tenth'), 0.1) * 3",
        "Min(0.1, PPar('tenth')) * 3",
        "PPar('tenth') + 1 > 1.1",
        "WorldPar('none') / 2 + WGOPar('none')",
    };
    // Matches a whole Par call, the word true, or a number without its sign: "7 / 2" becomes
    // "Plain(7) / Plain(2)", and "-2.5" becomes "-Plain(2.5)".
    const Regex number(R"(\w+Par\('\w+'\)|\btrue\b|\d+(\.\d+)?)");
    for (const char* rule : rules) {
        const std::string plain = number.Replace(rule, "Plain($0)");
        // The two results are compared with each other, not with fixed answers, so a rule such as
        // 1 / 0 only has to end the same way both times.
        EXPECT_EQ(Run(rule), Run(plain)) << rule << " against " << plain;
    }
}

}  // namespace
}  // namespace hollowmere
