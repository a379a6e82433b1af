/*
 * Removes from a save the quests that the balance no longer defines, and tells regular mushrooms
 * by their id. The removal first proves that quest lookup works, then clears the main list, the
 * cache and the delayed quests, and sweeps the status lists last.
 */
#include <algorithm>

#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

bool HasQuestDefinition(const Ref<GameBalance>& balance, const std::string& questId) {
    return !questId.empty() && balance->GetDataOrNull<QuestDef>(questId);
}

void RemoveUndefinedFromStatusLists(const Ref<GameBalance>& balance, QuestCollectionData& collection) {
    for (const QuestStatus status : collection.questStatusFilteredQuests.Keys()) {
        List<Ref<QuestData>>& quests = collection.questStatusFilteredQuests[status];
        // Runs backwards so that a removal does not shift the entries still to be visited.
        for (int i = quests.Count() - 1; i >= 0; --i) {
            if (!quests[i] || !HasQuestDefinition(balance, quests[i]->id)) quests.RemoveAt(i);
        }
    }
}

}  // namespace

// The whole id must match, so "mushroom_empty" is not a regular mushroom.
bool IsRegularMushroom(std::string_view wgoId) {
    return std::ranges::find(RegularMushroomWgoIds, wgoId) != std::end(RegularMushroomWgoIds);
}

// Looks up the first listed definition that has an id by that same id. A miss means the lookup is
// not filled yet, and then every quest of the save would seem undefined and be deleted. A balance
// without such a definition counts as not ready.
bool IsQuestBalanceLookupReady() {
    Ref<GameBalance> balance = GameBalance::Me();
    if (!balance) return false;
    for (const Ref<QuestDef>& definition : balance->questDefs) {
        if (definition && !definition->id.empty())
            return static_cast<bool>(balance->GetDataOrNull<QuestDef>(definition->id));
    }
    return false;
}

void RemoveQuestsMissingFromBalance(const Ref<GameSave>& gameSave) {
    if (!gameSave || !gameSave->questSystemData || !gameSave->questSystemData->questCollection) return;
    if (!IsQuestBalanceLookupReady()) {
        Log::Warning("[SaveFixer] Skip removing missing quests: quest balance lookup is not ready");
        return;
    }
    Ref<GameBalance> balance = GameBalance::Me();
    QuestSystemData& questSystem = *gameSave->questSystemData;
    QuestCollectionData& collection = *questSystem.questCollection;
    List<std::string> removedIds;
    for (int i = collection.quests.Count() - 1; i >= 0; --i) {
        // This reference keeps the quest alive after RemoveAt, since its id is still needed below.
        const Ref<QuestData> quest = collection.quests[i];
        if (quest && HasQuestDefinition(balance, quest->id)) continue;
        collection.quests.RemoveAt(i);
        const std::string id = quest ? quest->id : std::string();
        // A null quest or one without an id has no key to remove from the cache or the delayed
        // quests; the log shows it as "<empty>".
        if (!id.empty()) {
            collection.questsCache.Remove(id);
            questSystem.delayedQuests.Remove(id);
        }
        removedIds.Add(id.empty() ? std::string("<empty>") : id);
    }
    // The status lists are swept only when the main list lost something.
    if (removedIds.IsEmpty()) return;
    RemoveUndefinedFromStatusLists(balance, collection);
    std::string joined;
    for (const std::string& id : removedIds) joined += (joined.empty() ? "" : ", ") + id;
    Log::Message("[SaveFixer] Removed {0} quest(s) missing from balance: {1}", removedIds.Count(), joined);
}

}  // namespace hollowmere::SaveCodeFixes_Helper
