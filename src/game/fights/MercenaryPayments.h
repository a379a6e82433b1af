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

bool IsItemPrice(const Ref<MercenariesDef>& definition);
// Puts the pay-with-items answer right after the money answer; false when the list already has it, lacks the money
// answer or there is no price.
bool TryInsertItemPayAnswer(List<Ref<AnswerVisualData>>& answers, const Ref<AnswerData>& itemAnswer);

}  // namespace MercenaryPayments

}  // namespace hollowmere
