/*
 * Counts down the delayed quest transitions on each update and carries out those that are due by
 * calling back into `QuestSystemData` without a delay.
 */
#include "game/progression/QuestSystem.h"

#include "game/environment/EnvironmentEngine.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"

namespace hollowmere {
namespace {

using DelayedQuest = QuestSystemData::DelayedQuest;

// With a day of 10 minutes, 30 seconds become 30 / (10 * 60) = 0.05 days.
float ToGameDays(float seconds) {
    return seconds / (EnvironmentEngine::Instance()->gameplayDayInMinutes * EnvironmentEngine::SECONDS_PER_MINUTE);
}

// Gives the transitions whose time has come.
List<DelayedQuest> CountDown(OrderedMap<std::string, DelayedQuest>& pending, float days) {
    // Due transitions are copied out first, because carrying them out removes entries from the map
    // walked here, and their rules may add new ones.
    List<DelayedQuest> due;
    for (int i = 0; i < pending.Count(); ++i) {
        DelayedQuest& transition = pending.ValueAt(i);
        transition.delayTime -= days;
        if (transition.delayTime <= 0) due.Add(transition);
    }
    return due;
}

void CarryOut(QuestSystemData& quests, const DelayedQuest& transition) {
    // Removed first, since the calls below may return early for a quest whose status has moved on;
    // the entry would then come due again on every update.
    quests.delayedQuests.Remove(transition.id);
    switch (transition.status) {
        case QuestStatus::Awaiting: return quests.AwaitQuest(transition.id);
        case QuestStatus::InProgress: return quests.StartQuest(transition.id);
        case QuestStatus::Completed: return quests.CompleteQuest(transition.id);
        default: return;
    }
}

}  // namespace

void QuestSystem::CustomUpdate(float deltaTime) {
    const Ref<QuestSystemData> quests = Progression::Quests();
    if (quests->delayedQuests.IsEmpty()) return;
    for (const DelayedQuest& due : CountDown(quests->delayedQuests, ToGameDays(deltaTime))) CarryOut(*quests, due);
}

}  // namespace hollowmere
