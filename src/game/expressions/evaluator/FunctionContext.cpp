/*
 * Holds the functions that rules can call, by name, and runs a call in whichever form its function
 * has. Registering makes an entry with a general body, possibly empty, and the setters then add
 * number forms, steps and scope reads to that same entry. At a call, `Call` takes the general body
 * if there is one and otherwise the number form, while `GivesNumberFor` tells from the parsed
 * arguments whether the number form may be used directly.
 */
#include "game/expressions/evaluator/FunctionContext.h"

#include "game/expressions/evaluator/BuiltInFunctions.h"

namespace MirelightTechnology {

// Indexes count from 0 and the message from 1, so a missing index 0 is reported as argument 1.
void Arguments::FailMissing(int index) { throw ExpressionException(Format("Argument {0} is missing.", index + 1)); }

std::string Arguments::Text(int index) const {
    const ExpressionNode& node = Node(index);
    // Most arguments are names written in quotes: they are read as they stand, without a copy of the value.
    if (node.kind == ExpressionNode::Kind::Constant && node.value.IsText()) return node.value.Text();
    return node.Evaluate().Text();
}

ExpressionValue ExpressionFunction::Call(const Arguments& arguments) const {
    // `CallForNumber` does not check the count itself, so whoever calls it directly relies on
    // `GivesNumberFor` having done so.
    if (!Accepts(arguments.Count())) FailCount();
    if (!body) return ExpressionValue(CallForNumber(arguments));
    return body(arguments);
}

// Up to eight numbers stay in an array on the stack; with nine, the span moves to a vector that
// holds all nine and the array goes unused.
ExpressionNumber ExpressionFunction::CallOnNumbers(const Arguments& arguments) const {
    constexpr size_t MOST_KEPT_IN_PLACE = 8;
    std::array<ExpressionNumber, MOST_KEPT_IN_PLACE> inPlace;
    std::vector<ExpressionNumber> beyond;
    const auto count = static_cast<size_t>(arguments.Count());
    std::span<ExpressionNumber> numbers(inPlace.data(), std::min(count, MOST_KEPT_IN_PLACE));
    if (count > MOST_KEPT_IN_PLACE) {
        beyond.resize(count);
        numbers = beyond;
    }
    // Evaluated strictly from first to last, the order that a numbers body is promised.
    for (size_t i = 0; i < count; ++i) numbers[i] = arguments.AsNumber(static_cast<int>(i));
    return numbersBody(numbers);
}

ExpressionNumber ExpressionFunction::ReadValue(const Arguments& arguments) const {
    const GameRes* set = valueSet();
    // Answers before the argument is looked at, so a computed name is not evaluated where there is
    // no set.
    if (!set) return 0;
    // Only a quoted name keeps its place in the node, as a computed one may name something else at
    // the next read.
    if (const std::string* name = arguments.QuotedName(0)) return set->Get(*name, arguments.FoundAt(0));
    return set->Get(arguments.Text(0));
}

bool ExpressionFunction::GivesNumberFor(std::span<const ExpressionNode> arguments) const {
    // A wrong count is no error here; `Call` throws for it.
    if (!Accepts(static_cast<int>(arguments.size()))) return false;
    const bool allGiveNumbers = std::ranges::all_of(arguments, &ExpressionNode::givesNumber);
    if (valueSet) return true;
    if (numbersBody) return allGiveNumbers;  // it is handed their numbers
    // With a number form alone the arguments do not matter; with a general body beside it, one
    // argument that may give something else makes the answer false. A call without arguments
    // counts as all numbers.
    return numberBody && (!body || allGiveNumbers);
}

bool ExpressionFunction::Accepts(int count) const {
    // `AtLeast(2)` accepts 2 or 5 arguments and `Exactly(2)` only 2; the default arity accepts any
    // count.
    return arity.isExact ? count == arity.count : count >= arity.count;
}

void ExpressionFunction::FailCount() const {
    if (!arity.isExact) throw ExpressionException(Format("{0}() expects at least {1} argument(s)", name, arity.count));
    throw ExpressionException(arity.count == 0 ? name + "() does not take any arguments"
                                               : Format("{0}() takes only {1} argument(s)", name, arity.count));
}

FunctionContext::FunctionContext() {
    // Must come before the loop, which clears the reads of what is registered by then; functions
    // added later start out as reading the whole scope.
    RegisterBuiltInFunctions(*this);
    // They know nothing of what a rule is about.
    for (int i = 0; i < functions.Count(); ++i) functions.ValueAt(i).scopeReads = 0;
}

void FunctionContext::Register(std::string name, ExpressionFunction::Body body, Arity arity) {
    if (!functions.TryAdd(name, {name, body, arity})) {
        throw ExpressionException(Format("A function called '{0}' has already been registered.", name));
    }
    // Reached only once the name is added, and never lowered: `FindAtStartOf` tries no longer name
    // than this.
    longestName = std::max(longestName, name.size());
}

void FunctionContext::Register(std::string name, ExpressionFunction::NumberBody body, Arity arity) {
    // Kept because `name` is moved from in the next statement, while the entry still has to be
    // found by it.
    const std::string key = name;
    // The empty general body is what makes `Call` turn to the number form.
    Register(std::move(name), ExpressionFunction::Body{}, arity);
    SetNumberForm(key, body);
}

void FunctionContext::Register(std::string name, ExpressionFunction::ValueSet set,
                               ExpressionFunction::ValueSet setAtHand) {
    const std::string key = name;
    Register(std::move(name), ExpressionFunction::Body{});
    ExpressionFunction& function = functions[key];
    function.valueSet = set;
    function.valueSetAtHand = setAtHand;
}

void FunctionContext::Register(std::string name, ExpressionFunction::ValueSet set,
                               ExpressionFunction::ValueSet setAtHand, const GameRes* const* held) {
    const std::string key = name;
    Register(std::move(name), set, setAtHand);
    functions[key].heldValueSet = held;
}

void FunctionContext::SetNumberForm(std::string_view name, ExpressionFunction::NumberBody body) {
    functions[name].numberBody = body;
}

void FunctionContext::SetNumberForm(std::string_view name, ExpressionFunction::NumbersBody body) {
    functions[name].numbersBody = body;
}

void FunctionContext::SetNumberForm(std::string_view name, ExpressionFunction::NumbersBody body, ResultKind rule,
                                    const std::array<ExpressionFunction::NumbersBody, 4>& bodiesOfKind) {
    ExpressionFunction& function = functions[name];
    function.numbersBody = body;
    function.resultKind = rule;
    function.numbersBodyOfKind = bodiesOfKind;
}

void FunctionContext::SetNumberSteps(std::string_view name, ProgramStepBody step,
                                     const std::array<ProgramStepBody, 4>& stepsOfKind) {
    ExpressionFunction& function = functions[name];
    function.numbersStep = step;
    function.numbersStepOfKind = stepsOfKind;
}

void FunctionContext::SetScopeReads(std::string_view name, ScopeReads reads) { functions[name].scopeReads = reads; }

const ExpressionFunction* FunctionContext::FindAtStartOf(std::string_view text) const {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return nullptr;
    // Goes from long to short so that the longest name wins: with "max" and "maxOf" registered,
    // "maxOf(1)" is tried at five characters first and gives "maxOf". What follows the name is not
    // looked at.
    for (size_t length = std::min(longestName, text.size()); length > 0; --length) {
        if (const ExpressionFunction* function = Find(text.substr(0, length))) return function;
    }
    return nullptr;
}

}  // namespace MirelightTechnology
