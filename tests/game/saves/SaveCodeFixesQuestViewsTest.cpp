/*
 * Puts a game save into states that need mending and checks what the quest, talent, tech and map
 * fixes make of it, both in the data and in the log. SetUp loads a small balance, adds the Home
 * scene and builds the SaveFixContext over the fixture's save. A test then changes that save
 * through the quest, talent or knowledge objects and hands the context to the fixes. The changes
 * come after the context was made and the fixes still see them, so the context works on the live
 * save and not on a copy.
 */
#include <gmock/gmock.h>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/items/Inventory.h"
#include "game/progression/InspirationData.h"
#include "game/progression/TalentData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;
using testing::ElementsAre;

// Quests, talents, the tech tree and the map of a save an older release wrote: a quest shown that its row now hides,
// inspiration goals counted on an older scale, an oven upgrade bought before its repair, and the second crematorium
// opened before the first.
class SaveCodeFixesQuestViewsTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // No row exists for gone_quest, and that absence is what the last step of the first test
        // relies on. The two items are the materials that the crematorium fix gives back.
        Begin(R"(
            itemDefs:
              - {id: brick}
              - {id: detail_2_iron}
            questDefs:
              - {id: 61_after_clearing_A_complete, isHidden: true, hasPosInBalance: true}
              - {id: 61_after_clearing_A_complete_visual, isHidden: true, hasPosInBalance: true}
              - {id: 76_astrologer_press_ceremony}
              - {id: 0_tut_resurrect_start}
              - {id: 58_port_supplies_order}
            techDefs:
              - {id: kitchen_oven_2}
              - {id: body_places_2}
        )");
        game->gameSave->worldData->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Home}")));
        context.emplace(game->gameSave, List<Ref<GameSceneConfig>>());
    }

    // Optional because it can only be built in SetUp, once the fixture has made the save that it
    // is constructed from.
    std::optional<SaveFixContext> context;
};

TEST_F(SaveCodeFixesQuestViewsTest, AQuestShowsAsItsRowSaysAndItsVisualTwinFollowsItsCompletion) {
    ResyncQuestVisualisation(*context, "61_after_clearing_A_complete");
    EXPECT_TRUE(
        log.Contains("[SaveFixer] Resynced visualisation of quest [61_after_clearing_A_complete]: "
                     "hidden=True, unknown=False"));

    // The row says hidden, yet once the quest is started the same call gives hidden=False. The
    // resync therefore weighs the quest's status as well as its row.
    quests->StartQuest("61_after_clearing_A_complete");
    ResyncQuestVisualisation(*context, "61_after_clearing_A_complete");
    EXPECT_TRUE(log.Contains("hidden=False, unknown=False"));

    quests->CompleteQuest("61_after_clearing_A_complete");
    CompleteVisualQuestIfQuestCompleted(*context, "61_after_clearing_A_complete",
                                        "61_after_clearing_A_complete_visual");
    EXPECT_TRUE(quests->IsQuestInStatus("61_after_clearing_A_complete_visual", QuestStatus::Completed));
    EXPECT_TRUE(
        log.Contains("[SaveFixer] Completed visual quest [61_after_clearing_A_complete_visual] because "
                     "[61_after_clearing_A_complete] is completed"));

    // The expectation is registered before the call that logs the error. An id without a row is
    // reported and does not throw.
    log.ExpectError("[SaveFixer] Missing QuestDef [gone_quest]");
    ResyncQuestVisualisation(*context, "gone_quest");
}

TEST_F(SaveCodeFixesQuestViewsTest, OnlyTheFirstPrayerWriterGoalOnTheOldScaleIsMapped) {
    // Each row holds the stored goal, the goal expected and whether a mapping took place. The last
    // one shows that a goal off the old scale is still written to the result: it starts at 0 and
    // ends as 16, although the answer is false.
    for (auto [old, mapped, maps] : {std::tuple{21, 16, true}, {51, 31, true}, {101, 51, true}, {16, 16, false}}) {
        int result = 0;
        EXPECT_EQ(TryMapPrayerWriterGoalSum(old, result), maps) << old;
        EXPECT_EQ(result, mapped) << old;
    }

    const Ref<TalentData> talent = New<TalentData>("talent_of_old_save");
    // 51 is a risky value, since it is an old goal (51 to 31) and also a new one (101 to 51).
    // Mapping a goal twice could carry 101 down to 31.
    for (int goal : {51, 21}) {
        const Ref<InspirationProgressData> progress = New<InspirationProgressData>();
        progress->id = "prayer_writer";
        progress->completionGoalValue = goal;
        talent->inspirationsProgression.Add(progress);
    }
    talents->talentData.Add(talent);
    RemapPrayerWriterPurchasedGoalSum(*context);
    // The second run must change nothing: the first entry stays at 31, and the 21 behind it is not
    // taken as the next one to map, though alone it would become 16.
    RemapPrayerWriterPurchasedGoalSum(*context);
    EXPECT_EQ(talent->inspirationsProgression[0]->completionGoalValue, 31);
    EXPECT_EQ(talent->inspirationsProgression[1]->completionGoalValue, 21);
    EXPECT_TRUE(log.Contains("[SaveFixer] [prayer_writer] purchased goal sum 51 → 31"));
}

TEST_F(SaveCodeFixesQuestViewsTest, DayIconsOpenForQuestsAlreadyPassed) {
    quests->CompleteQuest("0_tut_resurrect_start");
    // A cancelled quest counts as passed just like a completed one; day_pride opens through this
    // one.
    quests->CancelQuest("58_port_supplies_order");
    UnlockMapDayIconsFromPassedQuests(*context);
    EXPECT_THAT(knowledge->unlockedMapDayIcons, ElementsAre("day_envy_morgue", "day_pride"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Unlocked map day icon [day_pride]: [58_port_supplies_order] already passed"));
}

TEST_F(SaveCodeFixesQuestViewsTest, ABoughtOvenUpgradeWaitsForTheOvenRepair) {
    knowledge->UnlockTech("kitchen_oven_2");
    knowledge->UnlockBuilding("kitchen_oven_up_s");
    HideRevealedKitchenOvenUpgradeUntilRepair(*context);
    // Run twice to show that the tech is not listed a second time among the hidden purchases,
    // since ElementsAre below accepts exactly one entry.
    HideRevealedKitchenOvenUpgradeUntilRepair(*context);

    EXPECT_FALSE(knowledge->IsTechUnlocked("kitchen_oven_2"));
    EXPECT_TRUE(knowledge->IsTechHidden("kitchen_oven_2"));
    // The tech is no longer unlocked, so this list is what still tells that the player bought it.
    EXPECT_THAT(*knowledge->hiddenPurchasedTechs, ElementsAre("kitchen_oven_2"));
    EXPECT_FALSE(knowledge->unlockedBuildings.Contains("kitchen_oven_up_s"));
    EXPECT_TRUE(
        log.Contains("[SaveFixer] Removed building [kitchen_oven_up_s] from tech [kitchen_oven_2] until "
                     "kitchen_oven_repair"));
}

TEST_F(SaveCodeFixesQuestViewsTest, ASecondCrematoriumOpenedBeforeTheFirstGivesItsMaterialsBack) {
    knowledge->UnlockTech("body_places_2");
    // The second crematorium is both locked and unlocked here, the contradiction that the fix has
    // to settle.
    knowledge->lockedBuildings = {"crematorium_1_s", "crematorium_2_s"};
    knowledge->unlockedBuildings.Add("crematorium_2_s");

    CatchUpCrematoriumTwoAfterBodyPlacesTech(*context);

    // Both old locks are gone and a different id, crematorium_2_tech_s, holds the lock instead.
    EXPECT_THAT(knowledge->lockedBuildings, ElementsAre("crematorium_2_tech_s"));
    EXPECT_FALSE(knowledge->unlockedBuildings.Contains("crematorium_2_s"));
    // These are totals in the inventory and not differences, so they hold only while the fixture's
    // player starts without bricks or iron details.
    EXPECT_EQ(player->GetInventory()->Data()->GetTotalCountInInventory("brick"), 12);
    EXPECT_EQ(player->GetInventory()->Data()->GetTotalCountInInventory("detail_2_iron"), 8);
    EXPECT_EQ(player->GetResInt("crematorium_built"), 1);
    EXPECT_TRUE(
        log.Contains("[SaveFixer] Cleared lock on [crematorium_1_s]: crematorium II was placed before "
                     "crematorium I"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Hid building [crematorium_2_s] until crematorium I is built"));
}

}  // namespace
}  // namespace hollowmere
