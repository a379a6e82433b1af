#pragma once

#include "game/progression/QuestData.h"

namespace hollowmere {

// The quests of a save, and everything that can be done to them. An unknown id is logged and changes nothing.
class QuestSystemData : public Object {
public:
    // A transition that waits for its time.
    struct DelayedQuest {
        std::string id;
        float delayTime = 0;  // game days
        QuestStatus status = QuestStatus::Awaiting;
    };

    Event<Ref<QuestData>> OnQuestStarted;
    Event<Ref<QuestData>> OnQuestCompleted;
    Event<Ref<QuestData>> OnQuestCanceled;

    Ref<QuestCollectionData> questCollection = New<QuestCollectionData>();
    OrderedMap<std::string, DelayedQuest> delayedQuests;

    void Construct(const List<Ref<QuestDef>>& definitions);
    // After the event bus has been prepared.
    void PrepareForGame();
    void AddQuestData(std::string questId);

    // Delays are in game days. A quest has one delayed transition at most: another delay only changes its time, and
    // a transition without a delay drops it.
    void AwaitQuest(std::string id, float delayTime = 0);
    void StartQuest(std::string id, float delayTime = 0);
    void CompleteQuest(std::string id, float delayTime = 0);
    void CancelQuest(std::string id);
    void ResetQuestToAvailable(std::string id);
    void OnStartFailed(std::string id);

    void ChangeQuestHiddenState(std::string_view id, bool state);
    void ChangeQuestUnknownState(std::string_view id, bool state);

    bool IsQuestInStatus(std::string_view id, QuestStatus status) const;
    bool WgoHasReadyToFinishQuest(std::string_view wgoId) const;
    // Whether the trigger's rule took the callback.
    bool RaiseCustomQuestTrigger(std::string id, Callback<> callback = {});

private:
    // None for a quest that is unknown or has lost its definition.
    Ref<QuestData> QuestToChange(std::string_view id) const;
    bool IsQuestDelayed(const std::string& id, float delayTime, QuestStatus target);
    void HideCompletedQuestsInCellOf(const Ref<QuestData>& started);
};

}  // namespace hollowmere
