/*
 * Moves the quests, unlocks and achievements of a loaded demo save on to the full game's. The
 * entry point marks the save first, then runs the unlocks and the achievement check, and at last
 * hands the save's one quest record to three helpers in turn. Each helper first tests a quest's
 * status or a value and returns with no change where its case does not hold.
 */
#include "game/progression/AchievementsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {
namespace {

// The demo ended some stories early; the full game tells them to their end.
void ReplaceQuestInProgress(QuestSystemData& quests, const std::string& demoQuestId, const std::string& fullQuestId) {
    if (!quests.IsQuestInStatus(demoQuestId, QuestStatus::InProgress)) return;
    quests.CancelQuest(demoQuestId);
    quests.StartQuest(fullQuestId);
}

void FinishTheDemoFightIfWon(QuestSystemData& quests) {
    if (!quests.IsQuestInStatus("15_guards_fightback_win_demo", QuestStatus::Completed)) return;
    // Started and completed in one go, so this follow-up quest does not wait for the player.
    quests.StartQuest("15_guards_fightback_win_demo_finish");
    quests.CompleteQuest("15_guards_fightback_win_demo_finish");
}

void ApplyDemoReputation(const Ref<SaveSlotData>& slotData, QuestSystemData& quests) {
    Log::Message("#DEV# slotData.repValue:[{0}] 1", slotData->repValue);
    if (!slotData->repValue) return;
    Log::Message("#DEV# slotData.repValue:[{0}] 2", slotData->repValue);
    quests.CancelQuest("26_port_foreman_reunite_demo");
    quests.StartQuest("26_port_foreman_reunite");
}

}  // namespace

void SaveSystem::ApplyCustomActionsForDemoSaveLoadedInRelease(const Ref<SaveSlotData>& slotData,
                                                              const Ref<GameSave>& gameSave) {
    gameSave->isDemoSaveLoadedInReleaseCustomActionsApplied = true;
    gameSave->knowledgeSystem->ApplyDelayedDemoTechUnlocks();
    gameSave->achievementsSystem->VerifyAndTryUnlockAchievement();
    QuestSystemData& quests = *gameSave->questSystemData;
    // A fight still InProgress is swapped here; one already Completed is passed over and left to
    // FinishTheDemoFightIfWon.
    ReplaceQuestInProgress(quests, "15_guards_fightback_win_demo", "15_guards_fightback_win");
    ReplaceQuestInProgress(quests, "26_port_foreman_reunite_demo",
                           "26_port_foreman_reunite_if_demo_version_not_finished");
    FinishTheDemoFightIfWon(quests);
    ApplyDemoReputation(slotData, quests);
}

}  // namespace hollowmere
