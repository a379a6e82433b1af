/*
 * Gathers what a dialogue answer requires, costs and gives, and decides whether the answer is
 * offered. The three bundle methods share one merge, while the offer depends on the phrases held
 * by the knowledge system.
 */
#include "game/progression/AnswerData.h"

#include "engine/reflect/Reflect.h"
#include "game/items/ItemCount.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"

namespace hollowmere {
namespace {

void MergeInto(Ref<SmartRes>& slot, const Ref<SmartRes>& res) {
    if (!slot) {
        // The slot now shares the caller's bundle, so later merges change that object too. Merging
        // two items with one more gives three entries; equal items are not combined here.
        slot = res;
    } else if (res) {
        slot->items.AddRange(res->items);
        slot->gameRes.Add(res->gameRes);
    }
}

}  // namespace

REFLECT_ENUM(SmartResType);

REFLECT(SmartRes, Object) {
    FIELD(gameRes);
    FIELD(items);
}

REFLECT(AnswerData, Object) {
    FIELD(lockRes);
    FIELD(costRes);
    FIELD(rewardRes);
    FIELD(fakeRewardRes);
    FIELD(dayNumber);
    FIELD(order);
    FIELD(customHideCondition);
    FIELD(notAvailable);
}

REFLECT(AnswerVisualData, Object) {
    FIELD(id);
    FIELD(textId);
    FIELD(hiddenByDefault);
    FIELD(answerData);
}

void AnswerData::AddLockRes(const Ref<SmartRes>& res) { MergeInto(lockRes, res); }

void AnswerData::AddCostRes(const Ref<SmartRes>& res) { MergeInto(costRes, res); }

void AnswerData::AddRewardRes(const Ref<SmartRes>& res) { MergeInto(rewardRes, res); }

bool AnswerVisualData::IsOffered() const {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    // The black list is asked first and so outweighs an unlocked phrase. An answer without an id
    // is not offered.
    if (id.empty() || knowledge->blackListPhrases.Contains(id)) return false;
    return !hiddenByDefault || knowledge->IsPhraseActive(id);
}

}  // namespace hollowmere
