#pragma once

#include "game/expressions/evaluator/ExpressionNode.h"

namespace MirelightTechnology {

// Anything that goes wrong while a rule is parsed or evaluated.
struct ExpressionException : Exception {
    using Exception::Exception;
};

// The arguments of a call, unevaluated: each reading evaluates one, anew. Reading a missing one fails the rule.
// Read them in separate statements where their order could show.
class Arguments {
public:
    Arguments(const ExpressionNode* nodes, int count) : nodes(nodes), count(count) {}

    int Count() const { return count; }
    bool Has(int index) const { return index < count; }

    ExpressionValue Value(int index) const { return Node(index).Evaluate(); }
    std::string Text(int index) const;
    int Integer(int index) const { return Value(index).Integer(); }
    float Number(int index) const { return Value(index).Number(); }
    double Real(int index) const { return Value(index).Real(); }
    bool Boolean(int index) const { return Value(index).Boolean(); }
    // For a function's number form, whose arguments all give numbers where it has a general form too.
    ExpressionNumber AsNumber(int index) const { return Node(index).EvaluateNumber(); }
    // The name written in quotes as this argument, or null where it is computed.
    const std::string* QuotedName(int index) const {
        const ExpressionNode& node = Node(index);
        return node.kind == ExpressionNode::Kind::Constant ? node.value.IfText() : nullptr;
    }
    // Where the function last found what this argument names; it may no longer be there.
    GameResPlace& FoundAt(int index) const { return Node(index).foundAt; }

private:
    const ExpressionNode& Node(int index) const {
        if (!Has(index)) FailMissing(index);
        return nodes[index];
    }
    [[noreturn]] static void FailMissing(int index);

    const ExpressionNode* nodes;
    int count;
};

// How many arguments a function insists on. The game's own functions insist on none.
struct Arity {
    static constexpr Arity Exactly(int count) { return {count, true}; }
    static constexpr Arity AtLeast(int count) { return {count, false}; }

    int count = 0;
    bool isExact = false;
};

// The parts of the evaluation's scope (what a rule is about) that a function reads, as bits that the game gives a
// meaning to. A function that does not say may read any of it.
using ScopeReads = uint32_t;
inline constexpr ScopeReads READS_WHOLE_SCOPE = ~ScopeReads{0};

// How the kind of a number form's result follows from the kinds of its arguments, where the rule's compiler knows them.
enum class ResultKind : uint8_t {
    Unknown,      // only the running rule shows it
    OfArguments,  // arguments all of one kind give that kind, as where the result is one of them
    OfProduct,    // the kind that the one argument times an integer has
};

// A step of a compiled rule (ExpressionProgram.h), and the work it does on the numbers that the rule holds.
struct ProgramStep;
using ProgramStepBody = ExpressionNumber (*)(const ProgramStep* step, ExpressionNumber top, ExpressionNumber* below,
                                             const GameRes* const* sets);

struct ExpressionFunction {
    using Body = ExpressionValue (*)(const Arguments&);
    // The function as it computes a flag or a number, without the general value. A function that has only this form
    // gives a number whatever its arguments; one that has both uses it for arguments that all give numbers.
    using NumberBody = ExpressionNumber (*)(const Arguments&);
    // The same for a function that reads each of its arguments once, in order, as a number: it is handed their
    // numbers, already computed.
    using NumbersBody = ExpressionNumber (*)(std::span<const ExpressionNumber>);
    // For a function that reads the value that its one argument names in a set of the game's values: the set as it is
    // now, or null where there is none, which reads as the integer 0.
    using ValueSet = const GameRes* (*)();

    ExpressionValue Call(const Arguments& arguments) const;
    // Only for a call that this function gives a number for.
    ExpressionNumber CallForNumber(const Arguments& arguments) const {
        if (numberBody) return numberBody(arguments);
        return valueSet ? ReadValue(arguments) : CallOnNumbers(arguments);
    }
    // Whether a call with these arguments, as parsed, always gives a number.
    bool GivesNumberFor(std::span<const ExpressionNode> arguments) const;

    std::string name;
    Body body = nullptr;
    Arity arity;
    NumberBody numberBody = nullptr;
    NumbersBody numbersBody = nullptr;
    ValueSet valueSet = nullptr;
    // The same set where it is at hand, else null, and never a failure: a compiled rule finds its sets with it before
    // it runs, and leaves a set that is not at hand to `valueSet`, at the read, where a missing one may fail.
    ValueSet valueSetAtHand = nullptr;
    // Where the game keeps that set as it is now, for a set whose owner keeps it so: null in it while the set is not at
    // hand. A compiled rule reads the set from there without a call, and finds it through `valueSet` where it is null.
    const GameRes* const* heldValueSet = nullptr;
    ScopeReads scopeReads = READS_WHOLE_SCOPE;
    // Of the numbers form, for a compiled rule.
    ResultKind resultKind = ResultKind::Unknown;
    // The numbers form for arguments that are all of one kind, which it takes without looking, by
    // `ExpressionNumber::Kind`; null for a kind it has none for.
    std::array<NumbersBody, 4> numbersBodyOfKind{};
    // The steps of a compiled rule that call the numbers form with its body written into them, which saves the call
    // through `numbersBody`: for numbers of any kind, and for numbers all of one kind as `numbersBodyOfKind`. Null
    // where there is none, and the step calls the body.
    ProgramStepBody numbersStep = nullptr;
    std::array<ProgramStepBody, 4> numbersStepOfKind{};

private:
    ExpressionNumber CallOnNumbers(const Arguments& arguments) const;
    // A name written in quotes is read where it was found the last time, for as long as the set keeps its layout.
    ExpressionNumber ReadValue(const Arguments& arguments) const;
    bool Accepts(int count) const;
    [[noreturn]] void FailCount() const;
};

// The functions that rules can call. A new context holds the built-in ones.
class FunctionContext {
public:
    FunctionContext();

    // Throws for a name that is taken.
    void Register(std::string name, ExpressionFunction::Body body, Arity arity = {});
    // A function that gives a flag or a number whatever its arguments.
    void Register(std::string name, ExpressionFunction::NumberBody body, Arity arity = {});
    // A function that reads a value by name from the set that `set` finds. `setAtHand` finds the same set without
    // ever failing, null where it is not at hand; a `set` that never fails is its own.
    void Register(std::string name, ExpressionFunction::ValueSet set, ExpressionFunction::ValueSet setAtHand);
    // The same for a set that the game also keeps at hand in `held`, as `heldValueSet` says.
    void Register(std::string name, ExpressionFunction::ValueSet set, ExpressionFunction::ValueSet setAtHand,
                  const GameRes* const* held);
    // How a registered function computes from arguments that all give numbers.
    void SetNumberForm(std::string_view name, ExpressionFunction::NumberBody body);
    void SetNumberForm(std::string_view name, ExpressionFunction::NumbersBody body);
    // The same, for a form whose result's kind follows from its arguments' kinds by `rule`, with the bodies for
    // arguments all of one kind known before the rule runs.
    void SetNumberForm(std::string_view name, ExpressionFunction::NumbersBody body, ResultKind rule,
                       const std::array<ExpressionFunction::NumbersBody, 4>& bodiesOfKind);
    // The steps of a compiled rule that call a registered function's numbers forms, as `numbersStep` and
    // `numbersStepOfKind` say.
    void SetNumberSteps(std::string_view name, ProgramStepBody step, const std::array<ProgramStepBody, 4>& stepsOfKind);
    // Says which parts of the scope a registered function reads; the built-in ones read none. A function said to read
    // less than the whole scope must evaluate no rule, as a rule made only of such functions clears what it lent of the
    // scope when it ends, rather than putting back what another rule under way had lent.
    void SetScopeReads(std::string_view name, ScopeReads reads);

    int Count() const { return functions.Count(); }
    const ExpressionFunction* Find(std::string_view name) const { return functions.Find(name); }
    // The function with the longest name that the text begins with, or null.
    const ExpressionFunction* FindAtStartOf(std::string_view text) const;

private:
    OrderedMap<std::string, ExpressionFunction> functions;
    size_t longestName = 0;
};

}  // namespace MirelightTechnology
