/*
 * Tests rules that act on a world object, on objects found by tag, and on zones and buildings. The
 * furnace is handed to the evaluation as the object in scope but is not added to the world, so
 * searches through the world do not meet it. One test keeps a parsed rule and evaluates it for two
 * objects while the values of one change. The last test turns to the loaded balance and checks
 * that certain ids are defined there.
 */
#include <gtest/gtest.h>

#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/expressions/MireExpression.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

class WorldObjectFunctions : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        game->gameSave->worldData = New<WorldData>();
        furnace = New<WgoData>("furnace", Vector3(2, 0, 0));
    }

    std::string RunOnFurnace(std::string_view rule) const { return New<MireExpression>(rule)->Evaluate(furnace); }

    Ref<WgoData> furnace;
};

TEST_F(WorldObjectFunctions, ChangeTheValuesOfTheObjectInScope) {
    furnace->SetGameRes("heat", 5);
    // The rows build on each other: 5 - 2 = 3, 3 * 4 = 12, 12 / 8 = 1.5, then 7 + 1 = 8. The
    // changing functions answer True rather than the new value, so the result is read by separate
    // rows.
    const std::pair<const char*, const char*> steps[] = {
        {"DecWGOPar('heat', 2)", "True"},
        {"WGOPar('heat')", "3"},
        {"MultiplyWGOPar('heat', 4)", "True"},
        {"DivideWGOPar('heat', 8)", "True"},
        {"WGOPar('heat')", "1.5"},
        {"SetWGOPar('heat', 7) and AddWGOPar('heat', 1)", "True"},
        {"WGOPar('heat')", "8"},
    };
    for (const auto& [rule, expected] : steps) EXPECT_EQ(RunOnFurnace(rule), expected) << rule;
    // With no object in scope a read gives 0 and a change gives False, and neither fails the rule.
    EXPECT_EQ(New<MireExpression>("WGOPar('heat')")->Evaluate(), "0");
    EXPECT_EQ(New<MireExpression>("AddWGOPar('heat', 1)")->Evaluate(), "False");
}

// A parsed rule remembers where it found a value; whatever happens to the values since, it reads the current one.
TEST_F(WorldObjectFunctions, AParsedRuleReadsTheValuesAsTheyAreNow) {
    const Ref<MireExpression> rule = MireExpression::ParseExpression<MireExpression>("@heat * 2");
    const auto kiln = New<WgoData>("kiln", Vector3(4, 0, 0));
    // Ash is entered before heat, so heat does not come first here as it does in the furnace.
    kiln->SetGameRes("ash", 1);
    kiln->SetGameRes("heat", 30);
    // A reference to the furnace's own values lets the steps change them directly, without going
    // through SetGameRes.
    GameRes& values = furnace->GetGameRes();
    // The risky steps put another value where heat used to be: after Clear, cold 9 must not be
    // read as heat, which would give 18, and after the whole set is replaced, chill 7 must not
    // give 14. A missing heat counts as 0.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "0"},
        {[&] { furnace->SetGameRes("heat", 5); }, "10"},
        {[&] { furnace->SetGameRes("heat", 6); }, "12"},
        {[&] { values.Clear(); }, "0"},
        {[&] { values.Set("cold", 9); }, "0"},
        {[&] { values.Set("heat", 4); }, "8"},
        {[&] { values.RemoveAllBut({"heat"}); }, "8"},
        {[&] { values = GameRes("chill", 7); }, "0"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_EQ(rule->Evaluate(furnace), expected);
        // Evaluating the kiln between the furnace's turns makes the rule switch objects each time;
        // the kiln's heat never changes, so its answer stays 30 * 2 = 60.
        EXPECT_EQ(rule->Evaluate(kiln), "60") << "a rule shared by two objects";
    }
}

TEST_F(WorldObjectFunctions, DividingAnObjectsValueByZeroKeepsIt) {
    furnace->SetGameRes("heat", 5);
    log.ExpectError("Error in expression ParsedExpression (DivideWGOPar('heat', 0)): Cannot divide");
    EXPECT_EQ(RunOnFurnace("DivideWGOPar('heat', 0)"), "");
    EXPECT_EQ(furnace->GetGameRes("heat"), 5);
}

TEST_F(WorldObjectFunctions, AFailedSearchByTagLeavesNoObjectInScope) {
    // The furnace is in scope in all three rules, yet a tag that finds nothing logs an error and
    // gives False instead of falling back to it.
    log.ExpectError("Can't set par to wgo with tag:[gone]. There is no such wgo!");
    EXPECT_EQ(RunOnFurnace("Concat(SetWGOParByTag('gone', 'heat', 1), WGOPar('heat'))"), "False0");
    log.ExpectError("There is no such wgo with tag [gone]");
    EXPECT_EQ(RunOnFurnace("MireExpressionOnWgo('gone', 'True()', 1)"), "False");
    log.ExpectError("Can not set wgo with tag [gone] hidden state [True]. Wgo is null");
    EXPECT_EQ(RunOnFurnace("SetWgoHiddenStateByTag('gone', True())"), "False");
}

TEST_F(WorldObjectFunctions, ZonesBuildingsAndMapZones) {
    // All three errors are announced before the table runs: the two WZQual rows raise the first
    // two, and UnlockBuilding with an empty id raises the third.
    log.ExpectError("WorldZone id is null or empty");
    log.ExpectError("WorldZone by id [yard] not found");
    log.ExpectError("Can't unlock building , it's value a null or empty");
    // The rows share one save, so the order counts: marsh is new the first time and gives True,
    // and is already known the second time and gives False.
    const std::pair<const char*, const char*> cases[] = {
        {"WZQual('')", "0"},
        {"WZQual('yard')", "0"},
        {"WZQualPowerSource()", "0"},
        {"KillerIsPlayer()", "0"},
        {"IsBuildPlaceUnlocked('')", "True"},
        {"IsBuildingLocked('')", "False"},
        {"UnlockBuilding('')", "False"},
        {"UnlockBuilding('kiln') and IsBuildPlaceUnlocked('kiln')", "True"},
        {"AddToKnownMapZones('marsh')", "True"},
        {"AddToKnownMapZones('marsh')", "False"},
        {"GetChurchObjectQuality()", "0"},
    };
    for (const auto& [rule, expected] : cases) EXPECT_EQ(New<MireExpression>(rule)->Evaluate(), expected) << rule;
}

TEST_F(WorldObjectFunctions, TheShippedContentHasWhatTheFunctionsLookFor) {
    // The definitions are looked up in the loaded balance, so an id renamed or dropped from the
    // content is reported here by name.
    for (const char* wgoId :
         {"autopsy_table_1", "zmb_choir_place", "zmb_organ_place", "barricade", "barricade_broken"}) {
        EXPECT_TRUE(GameBalance::Me()->GetDataOrNull<WGODef>(wgoId)) << wgoId;
    }
    for (const char* constId : {"day_gluttony", "church_choir_default_quality", "church_organ_default_quality"})
        EXPECT_TRUE(ConstDef::Get(constId)) << constId;
    EXPECT_TRUE(GameBalance::Me()->GetDataOrNull<PerkDef>("debuff_excessive_zombie"));
    EXPECT_TRUE(GameBalance::Me()->GetDataOrNull<WorldZoneDef>("resurrection"));
    EXPECT_EQ(RunOnFurnace("SetRandomSpawnWgoStages('tree_regrowth')"), "True");
    // The True above is backed by its effect: the furnace now has one spawn stage.
    EXPECT_EQ(furnace->SpawnWGOComponent()->SpawnStages()->Count(), 1);
    log.ExpectError("Can not find SpawnConfiguration with id no_such_spawner");
    EXPECT_EQ(RunOnFurnace("SetRandomSpawnWgoStages('no_such_spawner')"), "False");
}

}  // namespace
}  // namespace hollowmere
