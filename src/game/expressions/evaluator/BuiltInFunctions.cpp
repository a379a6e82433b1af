/*
 * Supplies the general functions of the rule language: logic, statistics, maths, conversions,
 * dates and texts. `RegisterBuiltInFunctions` takes one `FunctionContext` through five groups,
 * which bind names to bodies and to the number of arguments these accept. A body reads its
 * arguments by index and returns an `ExpressionValue`; several throw on input they cannot use.
 * Small templates turn plain functions on doubles, texts and dates into such bodies. `If`, `Max`,
 * `Min` and `Abs` also have forms that work on bare numbers, and a change to one form has to be
 * made in the other too.
 */
#include "game/expressions/evaluator/BuiltInFunctions.h"

#include <numbers>

#include "game/expressions/evaluator/FunctionContext.h"
#include "game/expressions/evaluator/KnownKinds.h"
#include "game/expressions/evaluator/ProgramSteps.h"

namespace MirelightTechnology {

namespace {

using Args = const Arguments&;
using Value = ExpressionValue;

constexpr Arity NONE = Arity::Exactly(0);
constexpr Arity ONE = Arity::Exactly(1);
constexpr Arity TWO = Arity::Exactly(2);
constexpr Arity THREE = Arity::Exactly(3);
// `Extreme`, `Median` and `Mode` take a first value for granted, and this lower bound provides it.
constexpr Arity SOME = Arity::AtLeast(1);

// Limits the text that one call can build: a width of 10,000 is accepted, 10,001 throws.
constexpr int MAX_PADDED_WIDTH = 10'000;
// `Round` clamps to this instead of throwing, so 20 decimals become 15 and -2 become 0.
constexpr int MAX_DECIMALS = 15;
constexpr int LAST_YEAR = 9999;

// Reads the arguments from left to right into a list of the caller's own, which may then be sorted
// or shortened.
List<Value> AllValues(Args args) {
    List<Value> values;
    for (int i = 0; i < args.Count(); ++i) values.Add(args.Value(i));
    return values;
}

Value In(Args args) {
    List<Value> values = AllValues(args);
    // `TakeFirst` runs before the search starts, so the sought value is no longer among the
    // candidates. In(3, 1, 3) looks for 3 in {1, 3} and finds it.
    return values.Contains(values.TakeFirst());
}

// Every argument is evaluated, in order; a none among them gives none. Of equal ones the first wins.
template <class Better>
Value Extreme(Args args) {
    Value best = args.Value(0);
    bool hasNone = best.IsNone();
    for (int i = 1; i < args.Count(); ++i) {
        Value candidate = args.Value(i);
        hasNone = hasNone || candidate.IsNone();
        // Once a none has turned up, nothing is compared any more, but the loop goes on so that
        // the remaining arguments are still read.
        if (!hasNone && Better()(candidate, best)) best = std::move(candidate);
    }
    if (hasNone) return {};
    return best;
}

using operators::KnownKind;
using operators::KnownNumber;

// Numbers all of kind `KIND`, or of any kind where that is `Unknown`.
template <class Better, KnownKind KIND>
ExpressionNumber ExtremeNumber(std::span<const ExpressionNumber> numbers) {
    // The kind serves the comparison only. The winner is returned as it came in, so Max(2, 2.5)
    // gives the fraction and Max(3, 2.5) the whole number.
    ExpressionNumber best = numbers.front();
    for (const ExpressionNumber candidate : numbers.subspan(1)) {
        if (Better()(KnownNumber<KIND>(candidate), KnownNumber<KIND>(best))) best = candidate;
    }
    return best;
}

// The number forms of a function for numbers of unknown kind, then for each kind that the arithmetic tells apart.
// A compiled rule calls them with their bodies written into its steps.
template <template <KnownKind> class Form>
void SetKindedNumberForm(FunctionContext& functions, std::string_view name, ResultKind rule) {
    functions.SetNumberForm(
        name, Form<KnownKind::Unknown>::Body, rule,
        {nullptr, Form<KnownKind::Integer>::Body, Form<KnownKind::Single>::Body, Form<KnownKind::Real>::Body});
    using steps::CallOnNumbersWith;
    // Both lists name the kinds in the same order, with the first place left empty; a kind added
    // to one needs its counterpart in the other.
    functions.SetNumberSteps(
        name, CallOnNumbersWith<Form<KnownKind::Unknown>::Body>,
        {nullptr, CallOnNumbersWith<Form<KnownKind::Integer>::Body>, CallOnNumbersWith<Form<KnownKind::Single>::Body>,
         CallOnNumbersWith<Form<KnownKind::Real>::Body>});
}

// Fixes the comparison and leaves the kind open, because `SetKindedNumberForm` expects a template
// with the kind as its only parameter.
template <class Better>
struct ExtremeForm {
    template <KnownKind KIND>
    struct Of {
        static constexpr ExpressionFunction::NumbersBody Body = ExtremeNumber<Better, KIND>;
    };
};

// The arguments are all read before the first addition, so an addition that throws does not keep a
// later argument from being evaluated. Starts from a whole 0 and leaves the kind of the result to
// `Calculate`.
Value Sum(Args args) {
    Value sum = 0;
    for (const Value& value : AllValues(args)) sum = Calculate(Operator::Add, sum, value);
    return sum;
}

Value Average(Args args) { return Calculate(Operator::Divide, Sum(args), args.Count()); }

// Sorts a copy and takes the middle. Median(4, 1, 3, 2) becomes 1, 2, 3, 4 with `middle` 2, so the
// values at 1 and 2 are added and 5 is divided by 2. With an odd count the middle value is
// returned unchanged.
Value Median(Args args) {
    List<Value> values = AllValues(args);
    values.Sort();
    const int middle = values.Count() / 2;
    if (values.Count() % 2 == 1) return values[middle];
    return Calculate(Operator::Divide, Calculate(Operator::Add, values[middle - 1], values[middle]), 2);
}

// Counts the equals of each value over the whole list, so the cost grows with the square of the
// arguments. Among equally frequent values the first wins: Mode(2, 5, 5, 2) gives 2.
Value Mode(Args args) {
    const List<Value> values = AllValues(args);
    return std::ranges::max(values.Items(), {},
                            [&](const Value& value) { return std::ranges::count(values.Items(), value); });
}

// Two whole numbers draw a whole number and two fractions draw a fraction. A mix such as Random(1,
// 2.5) gives none.
Value RandomBetween(Args args) {
    const Value low = args.Value(0);
    const Value high = args.Value(1);
    if (low.IsInteger() && high.IsInteger()) return Random::Range(low.Integer(), high.Integer());
    if (low.IsReal() && high.IsReal()) return Random::Range(low.Number(), high.Number());
    return {};
}

Value Round(Args args) {
    // Read into a local first, because C++ does not fix the order in which the arguments of a call
    // are evaluated. Other bodies here read their first argument ahead for the same reason.
    const double number = args.Real(0);
    return Math::Round(number, std::clamp(args.Integer(1), 0, MAX_DECIMALS));
}

template <class Number>
Number AbsoluteOf(const Number& number) {
    return Calculate(Operator::Multiply, number, Number(number.Real() < 0 ? -1 : 1));
}

Value Abs(Args args) { return AbsoluteOf(args.Value(0)); }

// Does the multiplication of `AbsoluteOf` on bare numbers. The sign is marked as a whole number,
// so that the arithmetic knows both kinds when `KIND` is known.
template <KnownKind KIND>
struct AbsForm {
    static ExpressionNumber Body(std::span<const ExpressionNumber> numbers) {
        const KnownNumber<KIND> number(numbers.front());
        const ExpressionNumber sign(number.Real() < 0 ? -1 : 1);
        return operators::Arithmetic(Operator::Multiply, number, KnownNumber<KnownKind::Integer>(sign));
    }
};

Value Sign(Args args) {
    const double number = args.Real(0);
    // The difference of two comparisons: -3 gives 0 - 1 = -1, while 0 and NaN give 0.
    return (number > 0) - (number < 0);
}

// The parameter's type picks the double overload of functions such as `std::ceil`. The result is a
// double even where it has no fraction, and input outside the function's domain is not caught:
// Sqrt(-1) yields a NaN, which throws only when the rule is read as a float.
template <double (*function)(double)>
Value OfReal(Args args) {
    return function(args.Real(0));
}

template <double (*function)(double, double)>
Value OfTwoReals(Args args) {
    const double first = args.Real(0);
    return function(first, args.Real(1));
}

// Log(8, 2) is ln 8 / ln 2, about 3. A base of 1 divides by zero and gives an infinity or a NaN.
double Logarithm(double number, double base) { return std::log(number) / std::log(base); }

// The pattern applies to dates, whole numbers and fractions. Other values give their plain text,
// although the pattern has been read by then.
Value String(Args args) {
    const Value value = args.Value(0);
    if (!args.Has(1)) return value.Text();
    const std::string pattern = args.Text(1);
    if (value.IsDate()) return value.Date().ToString(pattern);
    if (value.IsInteger()) return Format("{0:" + pattern + "}", value.Long());
    return value.IsReal() ? Format("{0:" + pattern + "}", value.Real()) : value.Text();
}

Value Date(Args args) {
    const Value value = args.Value(0);
    // The format matters for a text only; with another value it is not even read.
    if (!value.IsText() || !args.Has(1)) return value.Date();
    DateTime date;
    if (!DateTime::TryParseExact(value.Text(), args.Text(1), date))
        throw FormatException(value.Text() + " is no date.");
    return date;
}

// The amount may be a fraction: AddHours with 1.5 adds 90 minutes. The result is rounded to whole
// milliseconds, so finer parts of the date are lost.
template <int64_t TICKS_PER_UNIT>
Value AddTime(Args args) {
    const DateTime date = args.Value(0).Date();
    const double ticks = static_cast<double>(date.Ticks()) + args.Real(1) * TICKS_PER_UNIT;
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too. Has
    // to come before the conversion to a whole number.
    if (!(ticks >= 0 && ticks < static_cast<double>(DateTime(LAST_YEAR, 12, 31).Ticks()))) {
        throw ArgumentOutOfRangeException("The date is out of range.");
    }
    return DateTime(Math::ToInt64(std::round(ticks / TimeSpan::TICKS_PER_MILLISECOND)) *
                    TimeSpan::TICKS_PER_MILLISECOND);
}

// A day that the new month does not have becomes its last.
template <int MONTHS_PER_UNIT>
Value AddMonths(Args args) {
    const DateTime date = args.Value(0).Date();
    // Numbers the months from year 0 on. For 31 January 2023 that is 2023 * 12 + 0 = 24276; one
    // month more is 24277, which splits into 2023 and February. The amount is widened first, as
    // twelve times a large number of years can overflow an int.
    const int64_t month = date.Year() * 12 + date.Month() - 1 + int64_t{args.Integer(1)} * MONTHS_PER_UNIT;
    // Month 12 is January of year 1. The upper bound also keeps `month + 1`, from which the length
    // is taken, within the calendar.
    if (month < 12 || month >= LAST_YEAR * 12) throw ArgumentOutOfRangeException("The date is out of range.");

    const auto firstDayOf = [](int64_t index) { return DateTime(static_cast<int>(index / 12), index % 12 + 1, 1); };
    const int length = (firstDayOf(month + 1) - firstDayOf(month)).Days();
    // For 31 January 2023 plus one month the length is 28, so 27 days are added to 1 February, and
    // the time of day is put back on.
    return firstDayOf(month).AddDays(std::min(date.Day(), length) - 1) + date.TimeOfDay();
}

template <int (DateTime::*part)() const>
Value PartOfDate(Args args) {
    return (args.Value(0).Date().*part)();
}

// Counts from the first date to the second, so the result is negative when the second is earlier.
// Parts of a unit are kept: 90 minutes are 1.5 hours.
template <double (TimeSpan::*total)() const>
Value TimeBetween(Args args) {
    const DateTime from = args.Value(0).Date();
    return ((args.Value(1).Date() - from).*total)();
}

Value Concat(Args args) {
    return Strings::Join("", AllValues(args).Map([](const Value& value) { return value.Text(); }));
}

template <bool (*test)(std::string_view, std::string_view)>
Value OfTwoTexts(Args args) {
    const std::string first = args.Text(0);
    return test(first, args.Text(1));
}

bool StartsWith(std::string_view text, std::string_view start) { return text.starts_with(start); }

bool EndsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }

// Builds the expression anew on each call, which counts in a rule that is evaluated often.
bool Matches(std::string_view text, std::string_view pattern) { return Regex(pattern).IsMatch(text); }

// Positions and lengths count UTF-16 units.
Value IndexOf(Args args) {
    const std::u16string text = Unicode::ToUtf16(args.Text(0));
    const std::u16string part = Unicode::ToUtf16(args.Text(1));
    // The optional third argument is where the search starts. A negative one turns into a huge
    // unsigned position, past the end of the text, and so gives -1.
    const size_t index = text.find(part, args.Has(2) ? args.Integer(2) : 0);
    return index == text.npos ? -1 : static_cast<int>(index);
}

Value Substring(Args args) {
    const std::u16string text = Unicode::ToUtf16(args.Text(0));
    const int start = args.Integer(1);
    const int length = args.Integer(2);
    // Subtracting `start` instead of adding it to `length` avoids an int overflow. A start past
    // the end makes the right side negative, so any length fails; a start right at the end allows
    // only length 0.
    if (start < 0 || length < 0 || length > std::ssize(text) - start) {
        throw ArgumentOutOfRangeException("The part lies outside the text.");
    }
    return Unicode::ToUtf8(text.substr(start, length));
}

// Only the first code point of the third argument is used: "7" with width 3 and "0" lacks 2 and
// becomes "007" or "700". A text that already has the width is returned whole.
template <bool ON_THE_LEFT>
Value Pad(Args args) {
    const std::string text = args.Text(0);
    const int width = args.Integer(1);
    if (width < 0 || width > MAX_PADDED_WIDTH) throw ArgumentOutOfRangeException("The width is out of range.");
    const int missing = std::max(width - Unicode::Utf16Length(text), 0);
    const std::string padding = Strings::Repeat(Unicode::FirstCodePoints(args.Text(2), 1), missing);
    return ON_THE_LEFT ? padding + text : text + padding;
}

void RegisterLogicAndStatistics(FunctionContext& functions) {
    // Reads the condition and then the chosen branch alone, so the other branch has no effect and
    // cannot fail.
    functions.Register("If", [](Args args) { return args.Value(args.Boolean(0) ? 1 : 2); }, THREE);
    functions.SetNumberForm("If", [](Args args) { return args.AsNumber(args.AsNumber(0).Boolean() ? 1 : 2); });
    functions.Register("In", In, Arity::AtLeast(2));
    functions.Register("Max", Extreme<std::greater<>>, SOME);
    // The result is one of the arguments, so its kind comes from theirs; `Abs` multiplies and is
    // therefore registered with the kind of a product.
    SetKindedNumberForm<ExtremeForm<std::greater<>>::Of>(functions, "Max", ResultKind::OfArguments);
    functions.Register("Min", Extreme<std::less<>>, SOME);
    SetKindedNumberForm<ExtremeForm<std::less<>>::Of>(functions, "Min", ResultKind::OfArguments);
    // Reads the arguments although their number is known, so one that throws makes the count fail
    // as well.
    functions.Register("Count", [](Args args) -> Value { return AllValues(args).Count(); }, SOME);
    functions.Register("Sum", Sum, SOME);
    functions.Register("Average", Average, SOME);
    functions.Register("Mean", Average, SOME);
    functions.Register("Median", Median, SOME);
    functions.Register("Mode", Mode, SOME);
    functions.Register("Random", RandomBetween, TWO);
}

void RegisterMaths(FunctionContext& functions) {
    functions.Register("Round", Round, TWO);
    functions.Register("Abs", Abs, ONE);
    SetKindedNumberForm<AbsForm>(functions, "Abs", ResultKind::OfProduct);
    functions.Register("Ceiling", OfReal<std::ceil>, ONE);
    functions.Register("Floor", OfReal<std::floor>, ONE);
    functions.Register("Truncate", OfReal<std::trunc>, ONE);
    functions.Register("Sign", Sign, ONE);
    functions.Register("Sqrt", OfReal<std::sqrt>, ONE);
    functions.Register("Exp", OfReal<std::exp>, ONE);
    functions.Register("Log10", OfReal<std::log10>, ONE);
    functions.Register("Sin", OfReal<std::sin>, ONE);
    functions.Register("Cos", OfReal<std::cos>, ONE);
    functions.Register("Tan", OfReal<std::tan>, ONE);
    functions.Register("Asin", OfReal<std::asin>, ONE);
    functions.Register("Acos", OfReal<std::acos>, ONE);
    functions.Register("Atan", OfReal<std::atan>, ONE);
    functions.Register("Pow", OfTwoReals<std::pow>, TWO);
    functions.Register("Log", OfTwoReals<Logarithm>, TWO);
    functions.Register("IEEERemainder", OfTwoReals<std::remainder>, TWO);
    functions.Register("E", [](Args) -> Value { return std::numbers::e; }, NONE);
    functions.Register("PI", [](Args) -> Value { return std::numbers::pi; }, NONE);
}

void RegisterConversions(FunctionContext& functions) {
    functions.Register("Integer", [](Args args) -> Value { return args.Integer(0); }, ONE);
    functions.Register("Long", [](Args args) -> Value { return args.Value(0).Long(); }, ONE);
    functions.Register("Double", [](Args args) -> Value { return args.Real(0); }, ONE);
    // Reads a double just as `Double` does, so it is no more exact for decimal fractions.
    functions.Register("Decimal", [](Args args) -> Value { return args.Real(0); }, ONE);
    functions.Register("String", String, SOME);
    functions.Register("Date", Date, SOME);
}

void RegisterDates(FunctionContext& functions) {
    functions.Register("AddDays", AddTime<TimeSpan::TICKS_PER_DAY>, TWO);
    functions.Register("AddHours", AddTime<TimeSpan::TICKS_PER_HOUR>, TWO);
    functions.Register("AddMinutes", AddTime<TimeSpan::TICKS_PER_MINUTE>, TWO);
    functions.Register("AddSeconds", AddTime<TimeSpan::TICKS_PER_SECOND>, TWO);
    functions.Register("AddMilliseconds", AddTime<TimeSpan::TICKS_PER_MILLISECOND>, TWO);
    functions.Register("AddMonths", AddMonths<1>, TWO);
    // A year is added as twelve months, so 29 February 2024 plus one year becomes 28 February
    // 2025.
    functions.Register("AddYears", AddMonths<12>, TWO);
    functions.Register("DayOf", PartOfDate<&DateTime::Day>, ONE);
    functions.Register("HourOf", PartOfDate<&DateTime::Hour>, ONE);
    functions.Register("MinuteOf", PartOfDate<&DateTime::Minute>, ONE);
    functions.Register("SecondOf", PartOfDate<&DateTime::Second>, ONE);
    functions.Register("MillisecondOf", PartOfDate<&DateTime::Millisecond>, ONE);
    functions.Register("MonthOf", PartOfDate<&DateTime::Month>, ONE);
    functions.Register("YearOf", PartOfDate<&DateTime::Year>, ONE);
    functions.Register("DaysBetween", TimeBetween<&TimeSpan::TotalDays>, TWO);
    functions.Register("HoursBetween", TimeBetween<&TimeSpan::TotalHours>, TWO);
    functions.Register("MinutesBetween", TimeBetween<&TimeSpan::TotalMinutes>, TWO);
    functions.Register("SecondsBetween", TimeBetween<&TimeSpan::TotalSeconds>, TWO);
    functions.Register("MillisecondsBetween", TimeBetween<&TimeSpan::TotalMilliseconds>, TWO);
}

void RegisterTexts(FunctionContext& functions) {
    functions.Register("Concat", Concat, SOME);
    functions.Register("Length", [](Args args) -> Value { return Unicode::Utf16Length(args.Text(0)); }, ONE);
    functions.Register("Contains", OfTwoTexts<Strings::Contains>, TWO);
    functions.Register("StartsWith", OfTwoTexts<StartsWith>, TWO);
    functions.Register("EndsWith", OfTwoTexts<EndsWith>, TWO);
    functions.Register("IndexOf", IndexOf, Arity::AtLeast(2));
    functions.Register("Substring", Substring, THREE);
    functions.Register("PadLeft", Pad<true>, THREE);
    functions.Register("PadRight", Pad<false>, THREE);
    functions.Register("Regex", OfTwoTexts<Matches>, TWO);
}

}  // namespace

// No name occurs in two groups, so none of them registers over an entry of another. A new name
// should keep to that.
void RegisterBuiltInFunctions(FunctionContext& functions) {
    RegisterLogicAndStatistics(functions);
    RegisterMaths(functions);
    RegisterConversions(functions);
    RegisterDates(functions);
    RegisterTexts(functions);
}

}  // namespace MirelightTechnology
