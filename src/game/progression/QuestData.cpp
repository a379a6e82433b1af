/*
 * Moves a quest through its statuses and builds the lookups over a save's quests. Each transition
 * keeps the status, the check registered on the global event bus and the rules or knowledge that
 * go with it in step. The status decides which check listens: the start check while awaiting, the
 * finish check while in progress. The collection enters the saved quests in its caches first and
 * then adds those the balance defines but the save lacks, so lookups by id depend on that
 * preparation.
 */
#include "game/progression/QuestData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestCheck.h"

namespace hollowmere {
namespace {

void Unregister(const Ref<QuestCheck>& check) {
    if (check->hasTrigger) GlobalEventsSystem::Me()->RemoveEvent(check);
}

void LogMissingDefinition(const QuestData& quest) { Log::Error("Quest definition not found for quest: {}", quest.id); }

}  // namespace

REFLECT_ENUM(QuestStatus);
REFLECT_ENUM(QuestViewStatus);

REFLECT(QuestData, DefinitionLink) {
    FIELD(isHidden);
    FIELD(isUnknown);
    FIELD(status);
}

// The flags start from the definition and then belong to the quest, so hiding or revealing it
// later leaves the definition untouched. Without a definition both stay false.
void QuestData::Construct(std::string questId) {
    DefinitionLink::Construct(std::move(questId));
    if (const Ref<QuestDef> definition = Definition()) {
        isHidden = definition->isHidden;
        isUnknown = definition->isUnknown;
    }
}

// Hidden wins over unknown, and both win over the status: a running quest with `isUnknown` set
// still shows as Unknown. Canceled has no view of its own and ends in the default, Hidden.
QuestViewStatus QuestData::ViewStatus() const {
    if (isHidden) return QuestViewStatus::Hidden;
    if (isUnknown) return QuestViewStatus::Unknown;
    switch (status) {
        case QuestStatus::Available:
        case QuestStatus::Awaiting: return QuestViewStatus::Visible;
        case QuestStatus::InProgress: return QuestViewStatus::Revealed;
        case QuestStatus::Completed: return QuestViewStatus::Completed;
        default: return QuestViewStatus::Hidden;
    }
}

// Judges by the view and not the status, so a quest in progress that is hidden or unknown does not
// count as active.
bool QuestData::IsActiveQuest() const {
    const QuestViewStatus view = ViewStatus();
    return view == QuestViewStatus::Visible || view == QuestViewStatus::Revealed;
}

// For id `well` the key is `quest_closed_well_d` once completed and `quest_open_well_d` in any
// other status, canceled included.
std::string QuestData::Description() const {
    return MireLocBase::L((status == QuestStatus::Completed ? "quest_closed_" : "quest_open_") + id + "_d");
}

void QuestData::Await() {
    // The status must be set before `Listen`, which picks the check by it.
    status = QuestStatus::Awaiting;
    Listen();
    LogStatus("Awaiting");
}

void QuestData::Start() {
    if (IsOver()) return;
    const Ref<QuestDef> definition = Definition();
    // Starting reveals a quest that has a position in the balance; the others keep their flag.
    if (definition->hasPosInBalance) isHidden = false;
    Unregister(definition->startCheck);
    status = QuestStatus::InProgress;
    // The finish check listens before the start rules run, so an event those rules raise can
    // already reach it.
    Listen();
    Progression::RunRules(definition->execExpressionsStart);
    LogStatus("InProgress");
}

void QuestData::Complete() {
    StopListening();
    // Set before the finish rules run, so a rule that looks at this quest finds it completed, and
    // one that asks `QuestSystemData` to complete it again is turned away by `IsOver`.
    status = QuestStatus::Completed;
    Progression::RunRules(Definition()->execExpressionsFinish);
    LogStatus("Completed");
}

void QuestData::Cancel() {
    StopListening();
    const std::string& phrase = Definition()->finishCheck->phrase;
    // The phrase that would have finished the quest is blacklisted along with it; a finish check
    // without a phrase adds nothing.
    if (!phrase.empty()) Progression::Knowledge()->AddPhraseToBlackList(phrase);
    status = QuestStatus::Canceled;
    LogStatus("Canceled");
}

// Works from every status, even a finished one. No check listens afterwards until `Await` or
// `Start` is called, and the hidden and unknown flags stay as they are.
void QuestData::ResetToAvailable() {
    StopListening();
    status = QuestStatus::Available;
    LogStatus("Available (reset)");
}

void QuestData::Listen() const {
    const Ref<QuestDef> definition = Definition();
    if (status == QuestStatus::Awaiting) {
        GlobalEventsSystem::Me()->AddEvent(definition->startCheck);
    } else if (status == QuestStatus::InProgress && definition->finishCheck->hasTrigger) {
        GlobalEventsSystem::Me()->AddEvent(definition->finishCheck);
    }
}

void QuestData::StopListening() const {
    // Both checks are taken off whatever the status, so callers need not know which one was
    // listening.
    Unregister(Definition()->startCheck);
    Unregister(Definition()->finishCheck);
}

void QuestData::LogStatus(std::string_view statusText) const { Log::Message("Quest:[{}] status = {}", id, statusText); }

REFLECT(QuestCollectionData, Object) { FIELD(quests); }

void QuestCollectionData::PrepareForGame() {
    questsCache.Clear();
    customTriggersCache.Clear();
    questStatusFilteredQuests.Clear();
    // Each status gets its list up front, so one without quests is still present, as an empty
    // list.
    for (const QuestStatus status : EnumValues<QuestStatus>()) questStatusFilteredQuests.Add(status, {});

    for (const Ref<QuestData>& quest : quests) {
        // Null entries and repeated ids are passed over: the first quest with an id wins, and the
        // later one stays in `quests` but out of the lookups.
        if (!quest || !questsCache.TryAdd(quest->id, quest)) continue;
        questStatusFilteredQuests.GetOrAdd(quest->status).Add(quest);
        if (const Ref<QuestDef> definition = quest->Definition()) {
            AddCustomTriggers(*definition);
        } else {
            LogMissingDefinition(*quest);
        }
    }
    // Must come last, because a quest counts as new when its id is not yet in `questsCache`.
    AddNewQuestsFromBalance();
}

// Stricter than preparation: a quest without a definition is refused here, while a saved one is
// cached and merely logged.
void QuestCollectionData::AddQuestData(const Ref<QuestData>& quest) {
    if (questsCache.Contains(quest->id)) return Log::Error("Quest collection already have same quest: {}", quest->id);
    if (!quest->Definition()) return LogMissingDefinition(*quest);

    quests.Add(quest);
    questsCache.Add(quest->id, quest);
    questStatusFilteredQuests.GetOrAdd(quest->status).Add(quest);
    AddCustomTriggers(*quest->Definition());
}

void QuestCollectionData::AddNewQuestsFromBalance() {
    for (const Ref<QuestDef>& definition : GameBalance::Me()->questDefs) {
        if (!questsCache.Contains(definition->id)) AddQuestData(New<QuestData>(definition->id));
    }
}

void QuestCollectionData::AddCustomTriggers(const QuestDef& definition) {
    for (const ExpressionGameRes& trigger : definition.customTriggers) {
        // Trigger names are shared by all quests. The first quest to define a name keeps it, and a
        // later one is logged and ignored.
        if (customTriggersCache.TryAdd(trigger.name, trigger.expression)) continue;
        Log::Error("CustomTrigger [{}] of quest [{}] is already defined", trigger.name, definition.id);
    }
}

}  // namespace hollowmere
