/*
 * Tests the repairs of what a save knows: techs, tutorials, buildings, crafts, talents,
 * inspirations and the count for the final battle. The fixture builds its balance from the quests
 * and techs that the tests name, and the knowledge, quests and player it works on belong to the
 * save that the context wraps. Each test writes the old records straight into them, calls the
 * helpers and reads the same objects again. Quest status decides what the tech helpers do, so the
 * tests compare a quest not yet done or started with one that is.
 */
#include <gmock/gmock.h>

#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;
using testing::ElementsAre;

// The knowledge and quest records of a save that an older release wrote: a quest done whose tech was never given,
// a building tech bought before its building was tied to it, and tutorials opened before they were counted as seen.
class SaveCodeFixesKnowledgeTest : public ProgressionTest {
protected:
    // The base fixture goes first, then Begin loads the balance. The context is made last because
    // it takes the save from the running game.
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin(R"(
            questDefs:
              - {id: 29_port_linda_meet}
              - {id: 40_village_fishing_bring}
              - {id: 74_crossroad_chore_build}
              - {id: 157_base_palace_home}
              - {id: 158_astrologer_palace_help_dark}
              - {id: 159_crossroad_palace_help_dark}
              - {id: 160_linda_palace_help_dark}
              - {id: 126_pre-C1-fights_approach}
            techDefs:
              - {id: tech_town_building_1, hiddenAtStart: true}
              - {id: fishing_3, hiddenAtStart: true}
              - {id: firewood_shed_2, availableAtStart: true}
              - {id: church_music_chore, hiddenAtStart: true}
        )");
        context.emplace(game->gameSave, List<Ref<GameSceneConfig>>());
    }

    std::optional<SaveFixContext> context;
};

TEST_F(SaveCodeFixesKnowledgeTest, AQuestAlreadyDoneGivesItsTechAndOneNotDoneHidesIt) {
    quests->CompleteQuest("29_port_linda_meet");
    // The tech comes first and the quest second here, while UnlockTechIfQuestCompleted below takes
    // the quest first. Both are plain strings, so the compiler will not notice if they are
    // swapped.
    UnlockOrHideTechByQuest(*context, "tech_town_building_1", "29_port_linda_meet");
    EXPECT_TRUE(knowledge->IsTechUnlocked("tech_town_building_1"));

    // With the quest open this helper does nothing at all, whereas UnlockOrHideTechByQuest goes on
    // to put the tech among the hidden ones.
    UnlockTechIfQuestCompleted(*context, "40_village_fishing_bring", "fishing_3");
    EXPECT_FALSE(knowledge->IsTechUnlocked("fishing_3"));
    UnlockOrHideTechByQuest(*context, "fishing_3", "40_village_fishing_bring");
    EXPECT_TRUE(knowledge->IsTechHidden("fishing_3"));

    // A tech without a balance row is logged as an error and passed over, even though its quest is
    // done. The error has to be announced before the call that writes it.
    log.ExpectError("[SaveFixer] Missing TechDef [tech_gone]");
    UnlockOrHideTechByQuest(*context, "tech_gone", "29_port_linda_meet");
}

TEST_F(SaveCodeFixesKnowledgeTest, RecordsTheOldShapeOfTutorialsBuildingsCraftsAndTalentsAnew) {
    knowledge->unlockedTutorials = {"move", "craft"};
    knowledge->unlockedCrafts.Add("prayer_likes");
    // The list sits in a holder that may be empty, so it is filled here and can then be
    // dereferenced after the repair.
    knowledge->revealedTalentLevelUps = List<std::string>{"talent_marauder"};
    knowledge->UnlockTech("firewood_shed_2");

    CopyUnlockedTutorialsToViewed(*context);
    // Run twice to show that tutorials already counted as seen are not added again; the exact list
    // below would catch a second "move" or "craft".
    CopyUnlockedTutorialsToViewed(*context);
    UnlockBuildingIfTechUnlocked(*context, "firewood_shed_2", "firewood_shed_kitchen_2_place_p");
    RevokeUnlockedCraft(*context, "prayer_likes");
    // Hiding works on two lists: the talent leaves the revealed ones and joins the hidden ones.
    // Doing just one of these would leave it in both lists or in neither.
    ForceHideTalentLevelUp(*context, "talent_marauder");
    HideInspiration(*context, "insp_aghata_house");
    HideInspiration(*context, "insp_aghata_house");

    EXPECT_THAT(knowledge->viewedTutorials, ElementsAre("move", "craft"));
    EXPECT_TRUE(knowledge->unlockedBuildings.Contains("firewood_shed_kitchen_2_place_p"));
    EXPECT_FALSE(knowledge->unlockedCrafts.Contains("prayer_likes"));
    EXPECT_THAT(*knowledge->revealedTalentLevelUps, ElementsAre());
    EXPECT_TRUE(knowledge->hiddenTalentLevelUps.Contains("talent_marauder"));
    EXPECT_THAT(knowledge->hiddenInspirations, ElementsAre("insp_aghata_house"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Revoked unlocked craft [prayer_likes]"));
}

TEST_F(SaveCodeFixesKnowledgeTest, TheFinalBattleCountCatchesUpAndNeverGoesDown) {
    quests->CompleteQuest("157_base_palace_home");
    quests->CompleteQuest("158_astrologer_palace_help_dark");
    CatchUpDarkFinalBattleApproach(*context);
    // Two of the four palace quests are done, so the count rises from 0 to 2. That is not enough
    // to start the approach quest.
    EXPECT_EQ(player->GetResInt("dark_final_battle"), 2);
    EXPECT_TRUE(log.Contains("[SaveFixer] Set dark_final_battle 0 -> 2"));
    EXPECT_FALSE(quests->IsQuestInStatus("126_pre-C1-fights_approach", QuestStatus::InProgress));

    // Already higher than the four quests can account for. The repair must keep the 7 rather than
    // set it to 4, yet still start the approach quest now that all four are done.
    player->SetRes("dark_final_battle", 7);
    quests->CompleteQuest("159_crossroad_palace_help_dark");
    quests->CompleteQuest("160_linda_palace_help_dark");
    CatchUpDarkFinalBattleApproach(*context);
    EXPECT_EQ(player->GetResInt("dark_final_battle"), 7);
    EXPECT_TRUE(quests->IsQuestInStatus("126_pre-C1-fights_approach", QuestStatus::InProgress));
}

TEST_F(SaveCodeFixesKnowledgeTest, AQuestUnderWayRevealsTheTechItIsBuiltFor) {
    // The quest has not been started, so the tech must stay hidden. The same call reveals it once
    // the quest is in progress.
    RevealTechIfQuestInProgress(*context, "74_crossroad_chore_build", "church_music_chore");
    EXPECT_TRUE(knowledge->IsTechHidden("church_music_chore"));
    quests->StartQuest("74_crossroad_chore_build");
    RevealTechIfQuestInProgress(*context, "74_crossroad_chore_build", "church_music_chore");
    EXPECT_FALSE(knowledge->IsTechHidden("church_music_chore"));
}

}  // namespace
}  // namespace hollowmere
