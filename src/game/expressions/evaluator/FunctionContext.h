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

struct ExpressionFunction {
    using Body = ExpressionValue (*)(const Arguments&);
    // The function as it computes a flag or a number, without the general value. A function that has only this form
    // gives a number whatever its arguments; one that has both uses it for arguments that all give numbers.
    using NumberBody = ExpressionNumber (*)(const Arguments&);

    ExpressionValue Call(const Arguments& arguments) const;
    // Only for a call that this function gives a number for.
    ExpressionNumber CallForNumber(const Arguments& arguments) const { return numberBody(arguments); }
    // Whether a call with these arguments, as parsed, always gives a number.
    bool GivesNumberFor(std::span<const ExpressionNode> arguments) const;

    std::string name;
    Body body = nullptr;
    Arity arity;
    NumberBody numberBody = nullptr;

private:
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
    // How a registered function computes from arguments that all give numbers.
    void SetNumberForm(std::string_view name, ExpressionFunction::NumberBody body);

    int Count() const { return functions.Count(); }
    const ExpressionFunction* Find(std::string_view name) const { return functions.Find(name); }
    // The function with the longest name that the text begins with, or null.
    const ExpressionFunction* FindAtStartOf(std::string_view text) const;

private:
    OrderedMap<std::string, ExpressionFunction> functions;
    size_t longestName = 0;
};

}  // namespace MirelightTechnology
