/*
 * Checks in a new game that the first quest is already running, and that a perk's remaining time
 * stands still while the game is paused.
 */
#include "game/gameflow/MainGame.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

using ProgressionPlayTest = GamePlayTest;

TEST_F(ProgressionPlayTest, ANewGameStartsTheFirstQuestAndBuffsRunOnlyWhileUnpaused) {
    StartNewGame();
    EXPECT_TRUE(Progression::Quests()->IsQuestInStatus("arrival", QuestStatus::InProgress));

    Progression::Perks()->AddPerk("well_fed");
    const Ref<PerkData> buff = Progression::Perks()->activePerks.Last();
    MainGame::Instance()->PauseGame();
    RunFor(2);
    // Exact equality holds only if the two paused seconds took nothing off the time.
    EXPECT_EQ(buff->currentDuration, buff->Definition()->duration);

    MainGame::Instance()->UnpauseGame();
    RunFor(2);
    EXPECT_LT(buff->currentDuration, buff->Definition()->duration);
}

}  // namespace
}  // namespace hollowmere
