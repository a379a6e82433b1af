/*
 * Holds the payment rules without any state of its own: the money and item contract slots belong
 * to the caller and are changed through references. MilitaryBaseData uses these rules on its
 * fields.
 */
#include "game/fights/MercenaryPayments.h"

#include "game/definitions/MercenariesDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/AnswerData.h"

namespace hollowmere {

bool MercenaryPayments::CanBringToFight(bool isPayed, std::string_view fightId) {
    return isPayed || fightId == MireConsts::Fighting::LAST_BATTLE_FIGHT_ID;
}

bool MercenaryPayments::IsItemPrice(const Ref<MercenariesDef>& definition) {
    // A missing definition counts as a money price.
    return definition && !definition->needItems.IsEmpty();
}

void MercenaryPayments::AssignPaymentId(std::string& moneyPaymentId, std::string& itemPaymentId,
                                        const std::string& paymentId, bool paymentIsItem) {
    // An empty id leaves both slots as they were.
    if (paymentId.empty()) return;
    (paymentIsItem ? itemPaymentId : moneyPaymentId) = paymentId;
}

void MercenaryPayments::MigrateSinglePaymentId(std::string& moneyPaymentId, std::string& itemPaymentId,
                                               bool moneyIdIsItemPrice) {
    if (!moneyIdIsItemPrice) return;
    // The copy has to come before the overwrite. With "a" in the money slot and an empty item
    // slot, the result is item "a" and money "money_price_5"; if the item slot already held "b",
    // it stays "b".
    if (itemPaymentId.empty()) itemPaymentId = moneyPaymentId;
    moneyPaymentId = MONEY_PRICE_ALONGSIDE_WINE;
}

bool MercenaryPayments::TryInsertItemPayAnswer(List<Ref<AnswerVisualData>>& answers,
                                               const Ref<AnswerData>& itemAnswer) {
    const auto hasId = [](std::string_view id) {
        return [id](const Ref<AnswerVisualData>& answer) { return answer && answer->id == id; };
    };
    // Guards against a second item answer when the same list is passed in again.
    if (!itemAnswer || answers.Any(hasId(ITEM_PAY_PHRASE_ID))) return false;
    const int moneyAnswer = answers.FindIndex(hasId(PAY_PHRASE_ID));
    if (moneyAnswer < 0) return false;

    const Ref<AnswerVisualData> itemPay = New<AnswerVisualData>();
    itemPay->id = ITEM_PAY_PHRASE_ID;
    // Worded apart from the coins' answer when the texts have a line of its own, so that the two read differently.
    itemPay->textId = MireLocBase::HasL(ITEM_PAY_PHRASE_ID) ? ITEM_PAY_PHRASE_ID : PAY_PHRASE_ID;
    itemPay->answerData = itemAnswer;
    // A money answer at index 0 puts this one at 1, and the later answers move down.
    answers.Insert(moneyAnswer + 1, itemPay);
    return true;
}

}  // namespace hollowmere
