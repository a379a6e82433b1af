#pragma once

#include "game/foundation/ObjectLinkedToDefinition.h"

namespace hollowmere {

class MireExpression;
class QuestDef;

enum class QuestStatus { Available = 0, Awaiting = 1, InProgress = 2, Completed = 3, Canceled = 4 };
enum class QuestViewStatus { Hidden = 0, Unknown = 1, Visible = 2, Revealed = 3, Completed = 4 };

// The saved state of one quest. Change it through `QuestSystemData`, which also minds delays and raises the events.
class QuestData : public ObjectLinkedToDefinition<QuestDef> {
public:
    bool isHidden = false;
    bool isUnknown = false;
    QuestStatus status = QuestStatus::Available;

    void Construct(std::string questId);

    QuestViewStatus ViewStatus() const;
    bool IsActiveQuest() const;
    // Completed or canceled: only a reset changes it any more.
    bool IsOver() const { return status == QuestStatus::Completed || status == QuestStatus::Canceled; }
    std::string Description() const;

    void Await();
    void Start();
    void Complete();
    void Cancel();
    void ResetToAvailable();
    // Registers the check that the status calls for.
    void Listen() const;

private:
    void StopListening() const;
    void LogStatus(std::string_view statusText) const;
};

// Every quest of a save, with the lookups that preparation builds.
class QuestCollectionData : public Object {
public:
    List<Ref<QuestData>> quests;

    // By the status that each quest had when it was entered; later changes do not move it.
    OrderedMap<QuestStatus, List<Ref<QuestData>>> questStatusFilteredQuests;
    OrderedMap<std::string, Ref<QuestData>> questsCache;
    OrderedMap<std::string, Ref<MireExpression>> customTriggersCache;

    void PrepareForGame();
    void AddQuestData(const Ref<QuestData>& quest);

private:
    void AddNewQuestsFromBalance();
    void AddCustomTriggers(const QuestDef& definition);
};

struct QuestCollectionCache {};

}  // namespace hollowmere
