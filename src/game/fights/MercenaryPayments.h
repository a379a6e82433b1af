#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class AnswerData;
class AnswerVisualData;
class MercenariesDef;

// How the mercenaries are paid: with money, or with the items a contract asks for.
namespace MercenaryPayments {

// The dialogue answer that pays money.
inline constexpr char PAY_PHRASE_ID[] = "23_guards_mercenaries_pay_1";
// The dialogue answer that pays with items.
inline constexpr char ITEM_PAY_PHRASE_ID[] = "23_guards_mercenaries_pay_item";
// The money contract that goes beside an item contract moved out of an older save's single slot.
inline constexpr char MONEY_PRICE_ALONGSIDE_WINE[] = "money_price_5";

bool IsItemPrice(const Ref<MercenariesDef>& definition);
// Paid mercenaries go into every fight; unpaid ones only into the last battle.
bool CanBringToFight(bool isPayed, std::string_view fightId);
// Writes a non-empty id into the item slot or the money slot.
void AssignPaymentId(std::string& moneyPaymentId, std::string& itemPaymentId, const std::string& paymentId,
                     bool paymentIsItem);
// An older save's single slot held an item contract: it moves to the item slot, unless that is taken.
void MigrateSinglePaymentId(std::string& moneyPaymentId, std::string& itemPaymentId, bool moneyIdIsItemPrice);
// Puts the pay-with-items answer right after the money answer; false when the list already has it, lacks the money
// answer or there is no price.
bool TryInsertItemPayAnswer(List<Ref<AnswerVisualData>>& answers, const Ref<AnswerData>& itemAnswer);

}  // namespace MercenaryPayments

}  // namespace hollowmere
