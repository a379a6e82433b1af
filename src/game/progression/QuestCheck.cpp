/*
 * Decides whether a quest's trigger may take effect and whether its finish phrase can be chosen.
 * QuestFinishCheck asks each requirement twice over: IsMet tests it against the player, the day or
 * the vendor orders, and AddTo describes it in the answer for the dialogue. Neither takes anything
 * from the player.
 */
#include "game/progression/QuestCheck.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/items/ItemCount.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"

namespace hollowmere {

REFLECT_ENUM(QuestCheck::RunModificator);
REFLECT_ENUM(QuestPhraseRequirement::Requirement);
REFLECT_ENUM(QuestPhraseRequirement::Entity);

REFLECT(QuestCheck, Object, IEventTrigerrable) {
    FIELD(questId);
    FIELD(triggerType);
    FIELD(triggerId);
    FIELD(hasTrigger);
    FIELD(condExpressions);
    FIELD(runModificator);
}

REFLECT(QuestPhraseRequirement, Object) {
    FIELD(requirement);
    FIELD(entity);
    FIELD(itemCount);
    FIELD(gameResAtom);
    FIELD(dayNumber);
    FIELD(order);
}

REFLECT(QuestFinishCheck, QuestCheck) {
    FIELD(phrase);
    FIELD(phraseReqs);
}

// All conditions must hold, so a check without conditions passes on its trigger alone.
bool QuestCheck::OnTriggerPassed() {
    return condExpressions.All([](const Ref<MireExpression>& condition) { return condition->EvaluateBool(); });
}

bool QuestPhraseRequirement::IsMet() const {
    // Goods are tested only for a price or a lock; an item or resource under another requirement
    // counts as met.
    const bool asksForGoods = requirement == Requirement::Price || requirement == Requirement::Lock;
    switch (entity) {
        case Entity::Item: return !asksForGoods || Progression::PlayerHas(itemCount->itemId, itemCount->count);
        case Entity::GameResAtom: return !asksForGoods || Progression::Player()->IsEnoughRes(gameResAtom);
        case Entity::Day: {
            // The constant must equal the current day exactly: a value of 5 is met on day 5 but no
            // longer on day 6. A missing constant leaves the requirement unmet.
            const Ref<ConstDef> day = ConstDef::Get(dayNumber);
            return day && day->IntValue() == Progression::Save()->environmentData->CurrentDayNumber();
        }
        case Entity::Order: return Progression::Save()->vendorSystem->IsOrderFinished(order);
    }
    return true;
}

void QuestPhraseRequirement::AddTo(AnswerData& answer) const {
    const Ref<SmartRes> goods = New<SmartRes>();
    switch (entity) {
        case Entity::Item: goods->items.Add(New<ItemCount>(itemCount->itemId, itemCount->count)); break;
        case Entity::GameResAtom: goods->gameRes.Add(gameResAtom); break;
        // Days and orders have their own place in the answer, so they return before the goods are
        // filed as a lock or a cost.
        case Entity::Day: return answer.AddDay(dayNumber);
        case Entity::Order: return answer.AddOrder(order);
    }
    if (requirement == Requirement::Lock) {
        answer.AddLockRes(goods);
    } else {
        answer.AddCostRes(goods);
    }
}

bool QuestFinishCheck::IsReadyToFinish() const {
    // One unmet requirement is enough to hold the finish back.
    return phraseReqs.All([](const Ref<QuestPhraseRequirement>& requirement) { return requirement->IsMet(); });
}

Ref<AnswerData> QuestFinishCheck::GetAnswerDataByReqs() const {
    const Ref<AnswerData> answer = New<AnswerData>();
    for (const Ref<QuestPhraseRequirement>& requirement : phraseReqs) requirement->AddTo(*answer);
    return answer;
}

}  // namespace hollowmere
