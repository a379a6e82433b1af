/*
 * Tests the repairs that bring a save's fighting levels back in line with its completed quests,
 * and one complete run of SaveFixer. The fixture starts a Home scene with four fighting levels and
 * shares one set of quest records between the save and the tests, so completing a quest in a test
 * is what the repair sees. Each test sets level stages by hand, runs the repair while its
 * condition does not hold, then makes it hold and runs it again. The last test adds a client
 * version and a fix asset on top of the code repairs.
 */
#include <gmock/gmock.h>

#include "game/fights/flow/FightingLevelData.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveFixer.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;

// Fighting levels of a save that an older release wrote, whose stages lag behind the quests already done.
class SaveCodeFixesFightsTest : public WorldDataTest {
protected:
    // StartWorld loads the balance first, since the quest records are built from its rows. The
    // save and the quests field point to the same records, and these are prepared before the tests
    // complete or start a quest.
    void SetUp() override {
        StartWorld(
            R"(
            questDefs:
              - {id: 120_pre_B2_fights_herbert}
              - {id: 120_pre_B2_2_fights_win}
              - {id: 49_pre_A4_fights_win_1}
              - {id: 49_pre_A4_fights_before_1}
              - {id: 48_pre_A3_fights_clean}
              - {id: 47_pre_A2_fights_clean}
              - {id: 59_town_sewrena_AR2}
            wgoDefs: [{id: bench}, {id: grave}]
        )",
            "{id: Home, fightingLevels: [{id: fight_B2_1}, {id: fight_B2_2}, {id: fight_A4_1}, {id: fight_AR2_1}]}");
        quests = New<QuestSystemData>(GameBalance::Me()->questDefs);
        game->gameSave->questSystemData = quests;
        quests->PrepareForGame();
        context.emplace(game->gameSave, List<Ref<GameSceneConfig>>());
    }

    // The level has to be in the scene, because the result of the search is used unchecked. A test
    // that expects a level to be gone asks FindFightingLevelData itself.
    int StageOf(std::string_view level) const { return Home()->FindFightingLevelData(level)->CurStageId(); }

    // The identity is the one the fix asset names, given before the scene lists the object.
    Ref<WgoData> Place(std::string id, Vector3 position, std::string_view uniqueId) const {
        const Ref<WgoData> wgo = New<WgoData>(std::move(id), position);
        wgo->SetUniqueId(SGuid(uniqueId));
        Home()->AddWgoData(wgo);
        return wgo;
    }

    void SetStage(std::string_view level, int stage) const { Home()->ApplyStageForFightingLevel(level, stage); }

    Ref<QuestSystemData> quests;
    std::optional<SaveFixContext> context;
};

TEST_F(SaveCodeFixesFightsTest, AChainedFightGoesBackToItsPreBattleUnlessTheChainHasMovedOn) {
    quests->CompleteQuest("120_pre_B2_fights_herbert");
    SetStage("fight_B2_1", 5);
    // The second fight of the chain has got as far as stage 4, so the first one must not be sent
    // back, even though its quest condition is met.
    SetStage("fight_B2_2", 4);
    RestoreChainedFightPreBattleStage(*context);
    EXPECT_EQ(StageOf("fight_B2_1"), 5);

    // Back at stage 1 the second fight no longer holds the repair off. Now the first goes from 5
    // to its pre-battle, stage 2.
    SetStage("fight_B2_2", 1);
    RestoreChainedFightPreBattleStage(*context);
    EXPECT_EQ(StageOf("fight_B2_1"), 2);
    EXPECT_TRUE(
        log.Contains("Restored [fight_B2_1] stage 5 → 2: [120_pre_B2_fights_herbert] is completed, "
                     "[120_pre_B2_2_fights_win] is not"));

    // Stage 5 again, but this time the winning quest is done. That alone must be enough to stop
    // the repair, as the second fight is still at stage 1.
    SetStage("fight_B2_1", 5);
    quests->CompleteQuest("120_pre_B2_2_fights_win");
    RestoreChainedFightPreBattleStage(*context);
    EXPECT_EQ(StageOf("fight_B2_1"), 5);
}

// The A4 fight opened before the A2 fight was cleared goes back to waiting, its map icon gone with it.
TEST_F(SaveCodeFixesFightsTest, TheA4FightStartedTooEarlyIsRolledBackWithItsMapIcon) {
    const Ref<KnowledgeSystem> knowledge = New<KnowledgeSystem>();
    game->gameSave->knowledgeSystem = knowledge;
    // The A3 quest is done and the A2 quest never is in this test. That pair, with the A4 quest
    // already started, is what marks the start as too early.
    quests->CompleteQuest("48_pre_A3_fights_clean");
    quests->StartQuest("49_pre_A4_fights_before_1");
    knowledge->UnlockMapFightIcon("icon_A4_1");
    // Stage 3 is tried first because the repair must then change nothing, neither stage, quest nor
    // icon. The second half can go on from the same state.
    SetStage("fight_A4_1", 3);
    RollBackEarlyFightA4Start(*context);
    EXPECT_EQ(StageOf("fight_A4_1"), 3) << "a fight past its pre-battle is left alone";
    EXPECT_TRUE(knowledge->activeMapFightIcons.Contains("icon_A4_1"));
    EXPECT_TRUE(
        log.Contains("[49_pre_A4_fights_before_1] started early, but [fight_A4_1] is at stage 3, skip rollback"));

    SetStage("fight_A4_1", 2);
    RollBackEarlyFightA4Start(*context);
    EXPECT_EQ(StageOf("fight_A4_1"), 1);
    // The quest goes back to Available, not to done or removed, so it can be started again at the
    // right time. Stage, quest and icon have to change together, or the map would offer a fight
    // that the quest records do not know as started.
    EXPECT_TRUE(quests->IsQuestInStatus("49_pre_A4_fights_before_1", QuestStatus::Available));
    EXPECT_FALSE(knowledge->activeMapFightIcons.Contains("icon_A4_1")) << "the map no longer offers the fight";
    EXPECT_TRUE(
        log.Contains("Rolled back early start of [49_pre_A4_fights_before_1]: [48_pre_A3_fights_clean] is completed, "
                     "[47_pre_A2_fights_clean] is not"));
}

TEST_F(SaveCodeFixesFightsTest, AWonFightShowsItsWonStageAndAFinishedDistrictFightLeavesTheSave) {
    // Without the winning quest stage 3 stays. With it the level jumps straight to 6, the won
    // stage.
    SetStage("fight_A4_1", 3);
    RestoreWonFightA4Stage(*context);
    EXPECT_EQ(StageOf("fight_A4_1"), 3);
    quests->CompleteQuest("49_pre_A4_fights_win_1");
    RestoreWonFightA4Stage(*context);
    EXPECT_EQ(StageOf("fight_A4_1"), 6);

    DespawnSewrenaFightingLevelsForCompletedQuests(*context);
    // The level must survive the first run, otherwise its absence after the quest is completed
    // would prove nothing.
    EXPECT_TRUE(Home()->FindFightingLevelData("fight_AR2_1"));
    quests->CompleteQuest("59_town_sewrena_AR2");
    DespawnSewrenaFightingLevelsForCompletedQuests(*context);
    EXPECT_FALSE(Home()->FindFightingLevelData("fight_AR2_1"));
    EXPECT_TRUE(
        log.Contains("Despawned fighting level [fight_AR2_1] because quest [59_town_sewrena_AR2] is completed"));
}

TEST_F(SaveCodeFixesFightsTest, AnOldSaveIsRepairedThenGetsItsFixAssetAndOnceStampedNeedsNothingMore) {
    // GameInfo is shared by the whole test program, so the former one is kept and put back at the
    // end. The checks in between are EXPECTs, which let the test reach that line even when one
    // fails.
    const Ref<GameInfo> gameInfoBefore = GameInfo::Instance();
    GameInfo::SetReference(Read<Ref<GameInfo>>(ParseYaml("{version: '1.012.2'}")));
    // The catalog ties the label SaveFixerAssets to the fixes folder. Both files have to be
    // written before SaveFixer runs.
    WriteContent("catalog.yaml", "labels:\n  SaveFixerAssets: [fixes]\n");
    // The operations find their objects by unique id, so these ids must match the ones given to
    // Place below.
    WriteContent("fixes/1.012.2.yaml", R"(
type: SaveFixData
operations:
  - {type: MoveWgoOperation, wgoId: bench, wgoUniqueId: 5b7c1d9e-0a1b-4c2d-8e3f-112233445566, newPosition: [4, 0, 4]}
  - {type: RemoveWgoOperation, debugWgoIds: [grave], wgoUniqueIds: [0f0e0d0c-0b0a-4908-8706-050403020100]}
)");
    const Ref<WgoData> bench = Place("bench", {1, 0, 1}, "5b7c1d9e-0a1b-4c2d-8e3f-112233445566");
    const Ref<WgoData> grave = Place("grave", {2, 0, 2}, "0f0e0d0c-0b0a-4908-8706-050403020100");
    quests->CompleteQuest("120_pre_B2_fights_herbert");
    SetStage("fight_B2_1", 5);
    // One step behind the client's 1.012.2, which makes the save one that needs repair.
    game->gameSave->SetGameSaveVer("1.012.1");

    // One call does both kinds of work: the code repair takes the fight from 5 to 2, and the asset
    // moves the bench and removes the grave.
    EXPECT_TRUE(SaveFixer::Apply(game->gameSave, {}));
    EXPECT_EQ(StageOf("fight_B2_1"), 2);
    EXPECT_EQ(bench->Position(), (Vector3{4, 0, 4}));
    EXPECT_FALSE(Home()->wgoDataList.Contains(grave));

    game->gameSave->SetGameSaveVer(GameInfo::Instance()->Version());
    // The same state that was repaired a moment ago. That it now stays at 5 shows that the version
    // stamp, not the state of the level, keeps the repair from running.
    SetStage("fight_B2_1", 5);
    // Cleared so that the message below can only come from the second run.
    log.Clear();
    EXPECT_TRUE(SaveFixer::Apply(game->gameSave, {}));
    EXPECT_EQ(StageOf("fight_B2_1"), 5);
    EXPECT_TRUE(log.Contains("[SaveFixer] No fixes to apply. Save version [1.012.2] client [1.012.2]"));
    GameInfo::SetReference(gameInfoBefore);
}

}  // namespace
}  // namespace hollowmere
