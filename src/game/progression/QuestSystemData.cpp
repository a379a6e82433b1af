/*
 * Changes quests by id and tells listeners about it. A request looks the quest up, tests its
 * status, and then either parks the transition in `delayedQuests` or lets `QuestData` carry it out
 * at once, after which starts, completions and cancellations raise their event. Parked transitions
 * come back through the same methods with no delay when `QuestSystem` finds them due.
 * `PrepareForGame` must run before any of this, since lookups go through the collection's cache.
 */
#include "game/progression/QuestSystemData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/progression/FinishPhrasesByWgoParser.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestCheck.h"

namespace hollowmere {
namespace {

// In game days. Delays nearer to zero than this count as none.
constexpr float SHORTEST_DELAY = 0.01f;

}  // namespace

REFLECT(QuestSystemData::DelayedQuest) {
    FIELD(id);
    FIELD(delayTime);
    FIELD(status);
}

REFLECT(QuestSystemData, Object) {
    FIELD(questCollection);
    FIELD(delayedQuests);
}

void QuestSystemData::Construct(const List<Ref<QuestDef>>& definitions) {
    for (const Ref<QuestDef>& definition : definitions) AddQuestData(definition->id);
}

void QuestSystemData::PrepareForGame() {
    questCollection->PrepareForGame();
    for (const Ref<QuestData>& quest : questCollection->questsCache.Values()) {
        // Puts the checks of awaiting and running quests on the event bus. `Listen` reads the
        // definition without testing it, so quests that have lost theirs are left out.
        if (quest->Definition()) quest->Listen();
    }
}

void QuestSystemData::AddQuestData(std::string questId) {
    questCollection->AddQuestData(New<QuestData>(std::move(questId)));
}

void QuestSystemData::AwaitQuest(std::string id, float delayTime) {
    const Ref<QuestData> quest = QuestToChange(id);
    // The status is tested before the delay, so a refused request neither parks a transition nor
    // drops one already waiting. Starting and completing keep the same order.
    if (!quest || quest->status == QuestStatus::Awaiting || quest->IsOver()) return;
    if (!IsQuestDelayed(id, delayTime, QuestStatus::Awaiting)) quest->Await();
}

void QuestSystemData::StartQuest(std::string id, float delayTime) {
    const Ref<QuestData> quest = QuestToChange(id);
    if (!quest) return;
    if (quest->status == QuestStatus::InProgress || quest->IsOver()) {
        Log::Error("Quest with id {} can't be started because quest status is already: {}", id, quest->status);
        return;
    }
    if (IsQuestDelayed(id, delayTime, QuestStatus::InProgress)) return;

    // The quest being started cannot be completed at this point, so it never hides itself.
    HideCompletedQuestsInCellOf(quest);
    quest->Start();
    // Raised after the change, so listeners see the quest in its new status.
    OnQuestStarted(quest);
}

void QuestSystemData::CompleteQuest(std::string id, float delayTime) {
    const Ref<QuestData> quest = QuestToChange(id);
    if (!quest || quest->IsOver() || IsQuestDelayed(id, delayTime, QuestStatus::Completed)) return;
    quest->Complete();
    OnQuestCompleted(quest);
}

void QuestSystemData::CancelQuest(std::string id) {
    const Ref<QuestData> quest = QuestToChange(id);
    if (!quest) return;
    // Dropped before the status test, so even a quest that is already over loses its waiting
    // transition.
    delayedQuests.Remove(id);
    if (quest->IsOver()) return;
    quest->Cancel();
    OnQuestCanceled(quest);
}

void QuestSystemData::ResetQuestToAvailable(std::string id) {
    const Ref<QuestData> quest = QuestToChange(id);
    if (!quest) return;
    delayedQuests.Remove(id);
    // No event is raised for a reset, unlike a start, completion or cancellation.
    quest->ResetToAvailable();
}

// Runs the rules for a failed start and leaves the status alone.
void QuestSystemData::OnStartFailed(std::string id) {
    const Ref<QuestData> quest = QuestToChange(id);
    if (quest) Progression::RunRules(quest->Definition()->execExpressionsStartFail);
}

void QuestSystemData::ChangeQuestHiddenState(std::string_view id, bool state) {
    if (const Ref<QuestData> quest = QuestToChange(id)) quest->isHidden = state;
}

void QuestSystemData::ChangeQuestUnknownState(std::string_view id, bool state) {
    if (const Ref<QuestData> quest = QuestToChange(id)) quest->isUnknown = state;
}

bool QuestSystemData::IsQuestInStatus(std::string_view id, QuestStatus status) const {
    const Ref<QuestData> quest = questCollection->questsCache.GetOrDefault(id);
    return quest && quest->status == status;
}

// Goes from the id to its finish phrases, from each phrase to the quest it finishes, and asks
// whether that quest is in progress with its check ready. One such phrase is enough.
bool QuestSystemData::WgoHasReadyToFinishQuest(std::string_view wgoId) const {
    Ref<PhrasesByWgo> character;
    if (!FinishPhrasesByWgoParser::TryGetFinishPhrases(wgoId, character)) return false;
    return character->phrases.Any([this](const std::string& phrase) {
        const Ref<QuestDef> quest = GameBalance::Me()->questDefByFinishPhrase.GetOrDefault(phrase);
        return quest && IsQuestInStatus(quest->id, QuestStatus::InProgress) && quest->finishCheck->IsReadyToFinish();
    });
}

bool QuestSystemData::RaiseCustomQuestTrigger(std::string id, Callback<> callback) {
    const Ref<MireExpression> rule = questCollection->customTriggersCache.GetOrDefault(id);
    if (rule) return rule->EvaluateWithCallback(std::move(callback));
    // For an unknown trigger the callback is not called.
    Log::Error("CustomTrigger wasn't found by id: {}", id);
    return false;
}

Ref<QuestData> QuestSystemData::QuestToChange(std::string_view id) const {
    const Ref<QuestData> quest = questCollection->questsCache.GetOrDefault(id);
    if (!quest) Log::Error("Quest wasn't found by id: {}", id);
    // A quest without a definition is turned away here, which lets the callers use `Definition()`
    // without a test of their own.
    return quest && quest->Definition() ? quest : nullptr;
}

// Returns true when the transition was parked and the caller must stop. A delay of 0.005 is below
// the limit, so the caller goes on at once; 0.5 is parked. The size is compared without its sign,
// so -1 is parked too and falls due at the next countdown.
bool QuestSystemData::IsQuestDelayed(const std::string& id, float delayTime, QuestStatus target) {
    if (std::abs(delayTime) < SHORTEST_DELAY) {
        delayedQuests.Remove(id);
        return false;
    }
    if (!delayedQuests.TryAdd(id, {id, delayTime, target})) delayedQuests[id].delayTime = delayTime;
    return true;
}

// Quests can share a cell of the tree. When one starts, the completed ones at the same position
// are hidden to make room for it. Null entries and quests without a definition are logged and
// skipped.
void QuestSystemData::HideCompletedQuestsInCellOf(const Ref<QuestData>& started) {
    const Vector2Int cell = started->Definition()->TreePos();
    const List<Ref<QuestData>>& quests = questCollection->quests;
    for (int i = 0; i < quests.Count(); ++i) {
        const Ref<QuestData> quest = quests[i];
        if (!quest) {
            Log::Error("Quest is null at index {0}", i);
        } else if (!quest->Definition()) {
            Log::Error("Quest definition is null for quest: {}", quest->id);
        } else if (quest->status == QuestStatus::Completed && quest->Definition()->TreePos() == cell) {
            quest->isHidden = true;
        }
    }
}

}  // namespace hollowmere
