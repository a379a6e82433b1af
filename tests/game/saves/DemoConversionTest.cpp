/*
 * Puts quests into the states a demo save can hold, runs the conversion once and checks which of
 * the full game's quests it starts, cancels or completes. The outcome depends on the demo quests'
 * status and on the slot's repValue, so a test sets up the quests first and converts last.
 */
#include <gmock/gmock.h>

#include "game/progression/QuestData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

class DemoConversion : public ProgressionTest {
protected:
    // Runs the conversion on the running game's own save, so its effects can be read straight from
    // the quests. The slot is new and carries just the flag.
    void Convert(bool repValue) {
        const Ref<SaveSlotData> slot = New<SaveSlotData>();
        slot->repValue = repValue;
        SaveSystem::ApplyCustomActionsForDemoSaveLoadedInRelease(slot, game->gameSave);
    }

    bool Is(std::string_view questId, QuestStatus status) const { return quests->IsQuestInStatus(questId, status); }

    // The quests have ids and nothing else, so a change of status comes from the test or from the
    // conversion.
    static constexpr std::string_view ROWS = R"(
        questDefs:
          - {id: 15_guards_fightback_win_demo}
          - {id: 15_guards_fightback_win}
          - {id: 15_guards_fightback_win_demo_finish}
          - {id: 26_port_foreman_reunite_demo}
          - {id: 26_port_foreman_reunite_if_demo_version_not_finished}
          - {id: 26_port_foreman_reunite}
    )";
};

TEST_F(DemoConversion, CarriesTheDemosStoriesOnInTheFullGame) {
    Begin(ROWS);
    quests->StartQuest("15_guards_fightback_win_demo");
    quests->StartQuest("26_port_foreman_reunite_demo");
    // A fight still in progress is cancelled and its full version started. With the flag off the
    // foreman goes on through the "not finished" quest.
    Convert(false);

    EXPECT_TRUE(game->gameSave->isDemoSaveLoadedInReleaseCustomActionsApplied);
    EXPECT_TRUE(Is("15_guards_fightback_win_demo", QuestStatus::Canceled));
    EXPECT_TRUE(Is("15_guards_fightback_win", QuestStatus::InProgress));
    EXPECT_TRUE(Is("26_port_foreman_reunite_if_demo_version_not_finished", QuestStatus::InProgress));
    EXPECT_FALSE(Is("15_guards_fightback_win_demo_finish", QuestStatus::Completed));
}

TEST_F(DemoConversion, AWonDemoFightIsFinishedAndTheDemosReputationReunitesTheForeman) {
    Begin(ROWS);
    quests->StartQuest("15_guards_fightback_win_demo");
    // A completed fight takes the other way: the finish quest is completed and the full fight is
    // not started again.
    quests->CompleteQuest("15_guards_fightback_win_demo");
    quests->StartQuest("26_port_foreman_reunite_demo");
    quests->CancelQuest("26_port_foreman_reunite_demo");
    // The flag is what leads to the reunite quest here, although the demo's own foreman quest was
    // cancelled.
    Convert(true);

    EXPECT_TRUE(Is("15_guards_fightback_win_demo_finish", QuestStatus::Completed));
    EXPECT_TRUE(Is("26_port_foreman_reunite", QuestStatus::InProgress));
    EXPECT_FALSE(Is("15_guards_fightback_win", QuestStatus::InProgress));
}

}  // namespace
}  // namespace hollowmere
