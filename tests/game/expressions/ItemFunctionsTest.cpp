/*
 * Runs rules that fill, search and empty inventories, inspect what the player carries overhead,
 * and change the player's limits. Object inventories are reached through the furnace passed to the
 * evaluation, while the carried item comes from a static field of the evaluation scope. Without an
 * object or a carried item the functions mostly answer False instead of failing the rule; using an
 * item the player lacks does fail it.
 */
#include <gtest/gtest.h>

#include "game/expressions/MireExpression.h"
#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

class ItemFunctions : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        game->gameSave->worldData = New<WorldData>();
        furnace = New<WgoData>("furnace", Vector3(2, 0, 0));
    }

    void TearDown() override {
        // The candidate is static and outlives the fixture, so it is cleared here; otherwise a
        // body set by one test would still be carried in the next.
        MireExpressionEvaluationScope::overheadCandidate = nullptr;
        PlayerDataTest::TearDown();
    }

    std::string RunOnFurnace(std::string_view rule) const { return New<MireExpression>(rule)->Evaluate(furnace); }
    static std::string Run(std::string_view rule) { return New<MireExpression>(rule)->Evaluate(); }

    Ref<WgoData> furnace;
};

TEST_F(ItemFunctions, FillAndEmptyAWorldObjectsInventory) {
    // The rows work on one inventory in order. Three certificates go in, asking for 5 is refused,
    // and taking 2 leaves 3 - 2 = 1, which is why the later check for 2 is False.
    const std::pair<const char*, const char*> steps[] = {
        {"AddItemToWgoInv('burial_certificate', 3)", "True"}, {"HasItemInInv('burial_certificate', 3)", "True"},
        {"HasItemInInvByGroup('burial_reward')", "True"},     {"RemoveItemByGroup('burial_reward', 5)", "False"},
        {"RemoveItemByGroup('burial_reward', 2)", "True"},    {"HasItemInInv('burial_certificate', 2)", "False"},
        {"CanAddItemToWgo('burial_certificate', 1)", "True"}, {"GetItemByGrp('corpse')", "False"},
    };
    for (const auto& [rule, expected] : steps) EXPECT_EQ(RunOnFurnace(rule), expected) << rule;
}

TEST_F(ItemFunctions, WithoutAWorldObjectNothingIsReadOrChanged) {
    for (const char* rule : {"AddItemToWgoInv('bones', [unset])", "HasItemInInv('bones', [unset])",
                             "CanAddItemToWgo('bones', [unset])", "RemoveAllWgoParts()", "ChangeWgo([unset])",
                             "TakeOvrhdItem([unset])", "InsertOvrhdItem()", "PlayerHasOvrhdAndCanInsert()"}) {
        EXPECT_EQ(Run(rule), "False") << rule;
    }
}

TEST_F(ItemFunctions, CarriedSkullsStopCountingAt999) {
    const Ref<Item> body = New<Item>("body_corpse");
    // The 1200 bones count as white skulls, but only up to 999: asking for 999 succeeds and asking
    // for 1000 does not.
    body->GetInventory().Add(New<Item>("bones", 1200));
    MireExpressionEvaluationScope::overheadCandidate = body;
    EXPECT_EQ(Run("HasOverheadWithSkulls('white', 999)"), "True");
    EXPECT_EQ(Run("HasOverheadWithSkulls('white', 1000)"), "False");
    EXPECT_EQ(Run("HasOverheadWithSkulls('red', 1)"), "False");
    EXPECT_EQ(Run("HasPlayerOvrhdItemByGrp('corpse') and HasPlayerOvrhdItem('body_corpse')"), "True");
    EXPECT_EQ(Run("HasPlayerOvrhdItem('')"), "False");
}

TEST_F(ItemFunctions, PlayerLimitsRefuseWhatCannotBe) {
    // The limit is one more than the stored extra: a limit of 1 stores 0, and raising it by 2
    // gives 1 + 2 = 3.
    EXPECT_EQ(Run("SetOverheadStackLimit(1)"), "True");
    EXPECT_EQ(player->GetRes("extra_overhead"), 0);
    EXPECT_EQ(Run("IncreaseOverheadStackLimit(2)"), "True");
    EXPECT_EQ(player->OverheadStackLimit(), 3);
    log.ExpectError("Overhead stack limit can not be less than 1");
    EXPECT_EQ(Run("SetOverheadStackLimit(0)"), "False");
    EXPECT_EQ(Run("AddPlayerHP(0)"), "False");
    EXPECT_EQ(Run("GetEquippedShovelIcon()"), "i_shovel_0");
    EXPECT_EQ(Run("NoOvhdItem()"), "True");
}

TEST_F(ItemFunctions, UsingAnItemThePlayerLacksFailsTheRule) {
    log.ExpectError("The player has no item [bones].");
    // The empty text marks a failed rule, unlike the False of a refusal.
    EXPECT_EQ(Run("UseItem('bones')"), "");
}

}  // namespace
}  // namespace hollowmere
