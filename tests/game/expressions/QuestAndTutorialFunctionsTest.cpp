/*
 * Checks tutorial mode, order slots and the machine's zone by evaluating rules with no object in
 * scope. The world put in the save is empty, so lookups of objects and zones fail, and the tests
 * look at the returned text together with the player, the order list and the log.
 */
#include <gtest/gtest.h>

#include "game/expressions/MireExpression.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/WorldData.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

class QuestAndTutorialFunctions : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin();
        game->gameSave->worldData = New<WorldData>();
    }

    static std::string Run(std::string_view rule) { return New<MireExpression>(rule)->Evaluate(); }
};

TEST_F(QuestAndTutorialFunctions, TutorialModeExcludesOnlyObjectsThatExist) {
    EXPECT_EQ(Run("TutorialModeAddToExclude('gate')"), "True");
    EXPECT_FALSE(player->isInTutorialMode);
    EXPECT_EQ(Run("EnableTutorialMode('nobody', '')"), "True");
    EXPECT_TRUE(player->isInTutorialMode);
    // Neither rule named an object of the new world, so nothing was excluded, even though both
    // returned True.
    EXPECT_TRUE(player->tutorialModeExcludedList.IsEmpty());
    EXPECT_EQ(Run("DisableTutorialMode()"), "True");
    EXPECT_FALSE(player->isInTutorialMode);
}

TEST_F(QuestAndTutorialFunctions, OrderSlotsStopAtFive) {
    // Starting at 4, the first call fills the list to its limit of 5 and the second is turned
    // away.
    game->gameSave->vendorSystem->currentOrders = {SGuid(), SGuid(), SGuid(), SGuid()};
    EXPECT_EQ(Run("AddOrderSlot()"), "True");
    EXPECT_EQ(game->gameSave->vendorSystem->currentOrders.Count(), 5);
    EXPECT_EQ(Run("AddOrderSlot()"), "False");
}

TEST_F(QuestAndTutorialFunctions, TheMachineNeedsItsZone) {
    log.ExpectError("WorldZone by id [resurrection] not found");
    EXPECT_EQ(Run("UpdatePrMachineLogic()"), "0");
    log.ExpectError("WorldZone id is null or empty");
    EXPECT_EQ(Run("UpgradePRMachineZombieCap('', 2)"), "0");
    // One False here answers for both functions, since either being true would make the "or" True.
    EXPECT_EQ(Run("SetPostProcessProfile() or SetLightEnvironmentOverride()"), "False");
    EXPECT_EQ(Run("IsQuestCompleted('no_such_quest')"), "False");
}

}  // namespace
}  // namespace hollowmere
