/*
 * Runs rules from text to result without a scene. The tests cover the values of operators and
 * functions, the errors that faulty rules log, numbers that come from the game as floats,
 * callbacks handed on through the evaluation scope, random draws and the cleaning of text on
 * parsing. Functions registered here go into the context that all rules share.
 */
#include <gtest/gtest.h>

#include "game/expressions/MireExpression.h"
#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/expressions/evaluator/FunctionContext.h"
#include "support/LogCapture.h"

namespace hollowmere {
namespace {

std::string Evaluate(std::string_view text) { return New<MireExpression>(text)->Evaluate(); }

TEST(Evaluator, GivesEachTextItsValue) {
    // Several cases fix precedence: mod binds tighter than multiplication, so 2 * 7 mod 4 is 2 * 3
    // = 6, and 1 << 3 | 6 ^ 3 & 1 is 8 | (6 ^ 1) = 8 | 7 = 15. The variable [unset] stands where
    // it must not be evaluated, as reading a variable that was not supplied is an error.
    const std::pair<const char*, const char*> cases[] = {
        {"1 / 2", "0.5"},
        {"10 - 3 + 2", "9"},
        {"2 * 7 mod 4", "6"},
        {"8 / 2 / 2", "2"},
        {"6 × −2 - -1", "-11"},
        {"1.5e2 + .5", "150.5"},
        {"not 0 > 1", "False"},
        {"1 < 2 = true and 3 <> 4", "True"},
        {"1 << 3 | 6 ^ 3 & 1", "15"},
        {"null ?? 'a' + 1", "a1"},
        {"null + 1", ""},
        {"true or [unset]", "True"},
        {R"('it\'s\t\x')", "it's\t\\x"},
        {"If(1 > 2, [unset], Max(1, 2.5, 2))", "2.5"},
        {"Min(3, 1.5, 2) + Max(-1, -3)", "0.5"},
        {"Min(3, null, 1)", ""},
        {"2 > 1.5 and 3 >= 3.0 and 0.1 < 1 and 7 != 7.5", "True"},
        {"In(2, 1, 2.0)", "True"},
        {"Concat(Median(5, 1, 2, 9), ' ', Mode(1, 2, 2), ' ', Mean(1, 2))", "3.5 2 1.5"},
        {"Round(2.5, 0) + Integer(3.5) + Log10(100) + Log(8, 2)", "11"},
        {"PadLeft(Substring('höhle', 1, 2), 4, '-') + IndexOf('höhle', 'h', 1)", "--öh2"},
        {"String(7, '00') + Regex('grave', '^g.*e$')", "07True"},
        {"Length('höhle') + Length('')", "5"},
        {"DayOf(AddMonths(#2024-01-31#, 1))", "29"},
        {"Concat(YearOf(#2024-03-05 07:08:09.010#), '-', MonthOf(#2024-03-05 07:08:09.010#), '-', "
         "DayOf(#2024-03-05 07:08:09.010#), ' ', HourOf(#2024-03-05 07:08:09.010#), ':', "
         "MinuteOf(#2024-03-05 07:08:09.010#), ':', SecondOf(#2024-03-05 07:08:09.010#), '.', "
         "MillisecondOf(#2024-03-05 07:08:09.010#))",
         "2024-3-5 7:8:9.10"},
        {"HoursBetween(#2024-01-01#, AddDays(#2024-01-01#, 1.5))", "36"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Evaluate(text), expected) << text;
}

TEST(Evaluator, AFaultyRuleIsLoggedAndGivesTheDefault) {
    // Faults of the text, of the arguments and of the computation all end in a logged error and 0.
    // The division 1 / 0 fails only when its result is read as a float, while 5 mod 0 fails in the
    // operation itself. The last two nest too deeply, one by brackets and one by a long chain of
    // additions, and must be refused before they exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"Conjure(1)", "Unexpected token"},
        {"(1 + 2", "ends too early"},
        {"1 + 2) ", "Unexpected token"},
        {"'open", "closing quote"},
        {"[gold] + 1", "The variable 'gold' has not been supplied."},
        {"Abs(1, 2)", "Abs() takes only 1 argument(s)"},
        {"In(1)", "In() expects at least 2 argument(s)"},
        {"PI(1)", "PI() does not take any arguments"},
        {"5 mod 0", "divide by zero"},
        {"1 / 0", "The result is"},
        {"'many' * 2", "many"},
        {Strings::Repeat("(", 100'000), "too deeply"},
        {Strings::Repeat("1+", 100'000) + "1", "too deeply"},
    };
    Log::SetConsoleEnabled(false);
    for (const auto& [text, complaint] : cases) {
        // A capture for each case, so that a complaint cannot come from the rule before.
        const LogCapture log;
        EXPECT_EQ(New<MireExpression>(text)->EvaluateFloat(), 0);
        EXPECT_TRUE(log.Contains("Error in expression") && log.Contains(complaint)) << complaint;
    }
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(New<MireExpression>("0 - 2.9")->EvaluateInt(), -2);
}

TEST(Evaluator, AGameNumberEqualsTheLiteralItWasSetFrom) {
    // Widened to a double as it is, 0.1f would be about 0.1000000015 and differ from the literal
    // 0.1.
    MireExpression::SharedContext().Register("Tenth", [](const Arguments&) -> ExpressionValue { return 0.1f; });
    EXPECT_EQ(Evaluate("Tenth() == 0.1"), "True");
    EXPECT_EQ(Evaluate("Tenth() * 2"), "0.2");
}

// A function that will call back later takes the scope's callback; a rule evaluated without one leaves it none.
TEST(Evaluator, OnlyTheRuleThatWasGivenACallbackHandsItOn) {
    // Static, so that the registered function can reach it without a capture, also after this test
    // has ended.
    static Callback<> taken;
    MireExpression::SharedContext().Register("Later", [](const Arguments&) -> ExpressionValue {
        taken = MireExpressionEvaluationScope::customCallback;
        // The marker as a result tells EvaluateWithCallback that the callback was taken and will
        // be called later.
        return taken ? ExpressionValue(New<MireExpression::CallbackAvailableMarker>()) : ExpressionValue(false);
    });
    const Ref<MireExpression> later = New<MireExpression>("Later()");
    int calls = 0;

    EXPECT_TRUE(later->EvaluateWithCallback({Unowned, [&calls] { ++calls; }}));
    taken();
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(later->Evaluate(), "False");
    EXPECT_FALSE(taken);
    EXPECT_FALSE(later->EvaluateWithCallback({}));
    // A callback left here would refer to the local count after it is gone.
    taken = {};
}

TEST(Evaluator, RandomDrawsDifferWithinOneMillisecond) {
    const Ref<MireExpression> roll = New<MireExpression>("Random(0, 1000000)");
    OrderedSet<int> draws;
    // The set keeps equal draws once. Among about a million values repeats are rare, so at least
    // 18 of 20 must differ; draws seeded anew from the clock would repeat within a millisecond.
    for (int i = 0; i < 20; ++i) draws.Add(roll->EvaluateInt());
    EXPECT_GT(draws.Count(), 17);
}

TEST(Evaluator, ACarriageReturnEntityGoesWithItsSemicolon) {
    // A semicolon left behind would be an unexpected token; both spellings of the entity, with D
    // and d, are tried.
    EXPECT_EQ(MireExpression::ParseExpression<MireExpression>("1 +&#xD; 2&#xd;")->EvaluateInt(), 3);
}

}  // namespace
}  // namespace hollowmere
