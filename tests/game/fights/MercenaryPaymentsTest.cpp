/*
 * Checks where the answer that pays mercenaries in goods is put into a dialogue, when it is left
 * out, and which text it shows. The helpers turn lists of ids into answer objects and back, so a
 * case reads as the dialogue before and after.
 */
#include <gtest/gtest.h>

#include "game/fights/MercenaryPayments.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/AnswerData.h"

namespace hollowmere {
namespace {

List<Ref<AnswerVisualData>> AnswersOf(const List<std::string>& ids) {
    List<Ref<AnswerVisualData>> answers;
    for (const std::string& id : ids) {
        const Ref<AnswerVisualData> answer = New<AnswerVisualData>();
        answer->id = id;
        answers.Add(answer);
    }
    return answers;
}

constexpr const char* PAY = "23_guards_mercenaries_pay_1";
constexpr const char* PAY_ITEM = "23_guards_mercenaries_pay_item";

List<std::string> IdsOf(const List<Ref<AnswerVisualData>>& answers) {
    List<std::string> ids;
    for (const Ref<AnswerVisualData>& answer : answers) ids.Add(answer->id);
    return ids;
}

TEST(MercenaryPaymentsTest, ItemAnswerGoesRightAfterTheMoneyAnswerOnce) {
    const std::string pay = PAY;
    const std::string payItem = PAY_ITEM;
    struct Case {
        List<std::string> before;
        bool withPrice;
        bool inserted;
        List<std::string> after;
    };
    // The first row inserts. The others each lack one condition: there is no money answer to
    // follow, the item answer is already present, or there is no price.
    for (const Case& c : List<Case>{
             {{"hello", pay, "bye"}, true, true, {"hello", pay, payItem, "bye"}},
             {{"hello", "bye"}, true, false, {"hello", "bye"}},
             {{pay, payItem}, true, false, {pay, payItem}},
             {{pay}, false, false, {pay}},
         }) {
        List<Ref<AnswerVisualData>> answers = AnswersOf(c.before);
        const Ref<AnswerData> price = c.withPrice ? New<AnswerData>() : nullptr;
        EXPECT_EQ(MercenaryPayments::TryInsertItemPayAnswer(answers, price), c.inserted);
        EXPECT_EQ(IdsOf(answers), c.after);
        if (!c.inserted) continue;
        // Index 2 holds because the inserting row has the money answer at index 1. A new inserting
        // row must keep that place or this index has to change.
        EXPECT_FALSE(answers[2]->hiddenByDefault);
        EXPECT_EQ(answers[2]->answerData, price);
    }
}

// The stew is offered in words of its own, whatever texts an earlier test of the process left loaded.
TEST(MercenaryPaymentsTest, TheItemAnswerReadsItsOwnLineInTheShippedTexts) {
    MireLocBase::LoadLanguageResource("en");
    List<Ref<AnswerVisualData>> answers = AnswersOf({"hello", PAY});
    // A failed insertion stops the test here, before index 2 is read from a list of two.
    ASSERT_TRUE(MercenaryPayments::TryInsertItemPayAnswer(answers, New<AnswerData>()));
    EXPECT_EQ(answers[2]->id, PAY_ITEM);
    EXPECT_EQ(MireLocBase::L(answers[2]->TextId()), "Here is your pay in stew.");
    // The two ways to pay must not end up with the same words.
    EXPECT_NE(MireLocBase::L(answers[1]->TextId()), MireLocBase::L(answers[2]->TextId()));
}

}  // namespace
}  // namespace hollowmere
