/*
 * Evaluates rule strings about workers, item values, movement types and travel, and compares the
 * text that each one returns. Every test starts with a new world in the save. A rule runs either
 * with the furnace as the object in scope or with no object, and several results depend on which
 * it is. Where a rule is meant to complain, the error is announced to the log before the rule
 * runs, so both the message and the result are checked.
 */
#include <gtest/gtest.h>

#include "game/expressions/MireExpression.h"
#include "game/navigation/movement/MovementType.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

class FightAndMovementFunctions : public PlayerDataTest {
protected:
    void SetUp() override {
        // The base fixture goes first: the next line uses the game and its save, which are not
        // created here.
        PlayerDataTest::SetUp();
        game->gameSave->worldData = New<WorldData>();
        furnace = New<WgoData>("furnace", Vector3(2, 0, 0));
    }

    std::string RunOnFurnace(std::string_view rule) const { return New<MireExpression>(rule)->Evaluate(furnace); }
    static std::string Run(std::string_view rule) { return New<MireExpression>(rule)->Evaluate(); }

    Ref<WgoData> furnace;
};

TEST_F(FightAndMovementFunctions, TheWorkerOfAStationIsThePlayerWhenNobodyElseWorksIt) {
    // The steps share one value and depend on their order: sweat is set to 8, divided to 8 / 4 =
    // 2, then lowered to 2 - 0.5 = 1.5.
    const std::pair<const char*, const char*> steps[] = {
        {"WorkerIsPlayer()", "1"},
        {"SetWorkerPar('sweat', 8) and DivideWorkerPar('sweat', 4)", "True"},
        {"DecWorkerPar('sweat', 0.5)", "True"},
        {"WorkerPar('sweat')", "1.5"},
    };
    for (const auto& [rule, expected] : steps) EXPECT_EQ(RunOnFurnace(rule), expected) << rule;
    // Reading the same 1.5 from the player shows that the worker's values are the player's own.
    EXPECT_EQ(player->GetRes("sweat"), 1.5f);
    log.ExpectError("Error in expression ParsedExpression (DivideWorkerPar('sweat', 0)): Cannot divide");
    // A division by zero fails the whole rule, which gives empty text rather than False, and the
    // value stays at 1.5.
    EXPECT_EQ(RunOnFurnace("DivideWorkerPar('sweat', 0)"), "");
    EXPECT_EQ(player->GetRes("sweat"), 1.5f);
    EXPECT_EQ(Run("Concat(WorkerIsPlayer(), WorkerPar([unset]), AddWorkerPar([unset], 1))"), "00False");
}

TEST_F(FightAndMovementFunctions, ItemValuesFallBackToTheirDefaultsWithoutAnItem) {
    // Without an item the attack pause falls back to 1, while the other values fall back to 0.
    const std::pair<const char*, const char*> cases[] = {
        {"Item_AtkPause(GetWeapon())", "1"},
        {"Item_KnForce(GetWeapon())", "0"},
        {"Item_Range(0)", "0"},
        {"Item_Dmg(GetArmor())", "0"},
        {"Item_DPTag(0)", "0"},
        {"CollectedCount()", "0"},
    };
    for (const auto& [rule, expected] : cases) EXPECT_EQ(Run(rule), expected) << rule;
}

TEST_F(FightAndMovementFunctions, MovementTypesAreNamedLoosely) {
    const std::pair<const char*, MovementType> names[] = {
        {"Recast Graph", MovementType::Recast},
        {" gd_graph ", MovementType::GDGraph},
        {"DIRECT", MovementType::Direct},
        {"recast", MovementType::Recast},
    };
    for (const auto& [text, expected] : names) {
        // None is not among the expected types, so a parse that reports success without writing
        // its result is caught.
        MovementType parsed = MovementType::None;
        EXPECT_TRUE(MireExpression::TryParseGoToMovementType(text, parsed)) << text;
        EXPECT_EQ(parsed, expected) << text;
    }
    for (const char* text : {"", "  ", "worldzone", "gd graph x"})
        EXPECT_FALSE(MireExpression::IsGoToMovementTypeAlias(text));
}

TEST_F(FightAndMovementFunctions, AMovementTailIsATypeASpeedAndAnEventInThatOrder) {
    // Every part after the point may be left out. There is no object to move, so reaching the
    // "WgoData is not set" error is the sign that the tail itself was accepted; the result is
    // False in both tables.
    const char* accepted[] = {"GoTo('p')",      "GoTo('p', 'gd_graph', 3, 'arrived')", "GoTo('p', '2')",
                              "GoTo('p', 2.5)", "GoTo('p', 'direct', 'arrived')",      "GoTo('p', 2, 'arrived')"};
    for (const char* rule : accepted) {
        log.ExpectError("GoTo: WgoData is not set");
        EXPECT_EQ(Run(rule), "False") << rule;
    }
    // These tails put a speed before a type, add a fourth part, put an event before a speed, or
    // give several numbers.
    const char* refused[] = {"GoTo('p', 2, 'direct')", "GoTo('p', 'direct', 2, 'e', 'more')", "GoTo('p', 'e', 2)",
                             "GoTo('p', 1, 2, 3)"};
    for (const char* rule : refused) {
        log.ExpectError("GoTo: expected movement type, speed, and/or onPathCompleteEvent");
        EXPECT_EQ(Run(rule), "False") << rule;
    }
}

TEST_F(FightAndMovementFunctions, GoingToAPointChecksTheSpeedAndThePoint) {
    log.ExpectError("GoTo: speed [0] must be positive");
    EXPECT_EQ(RunOnFurnace("GoTo('p', 0)"), "False");
    log.ExpectError("GoTo: gd point id is empty");
    EXPECT_EQ(RunOnFurnace("GoTo('')"), "False");
    log.ExpectError("GoToWgo: wgo [nobody] was not found");
    EXPECT_EQ(Run("GoToWgo('nobody', 'p')"), "False");
    log.ExpectError("Scene with name [RuinedTemple] not found");
    EXPECT_EQ(Run("Spawn_FightingLvl('arena')"), "False");
}

}  // namespace
}  // namespace hollowmere
