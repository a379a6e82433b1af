#pragma once

#include "game/expressions/evaluator/ExpressionValue.h"

namespace MirelightTechnology {

struct ExpressionNode;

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

    ExpressionValue Value(int index) const;
    std::string Text(int index) const;
    int Integer(int index) const { return Value(index).Integer(); }
    float Number(int index) const { return Value(index).Number(); }
    double Real(int index) const { return Value(index).Real(); }
    bool Boolean(int index) const { return Value(index).Boolean(); }
    // The name written in quotes as this argument, or null where it is computed.
    const std::string* QuotedName(int index) const;
    // Where the function last found what this argument names; it may no longer be there.
    int& FoundAt(int index) const;

private:
    const ExpressionNode& Node(int index) const;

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

    ExpressionValue Call(const Arguments& arguments) const;

    std::string name;
    Body body = nullptr;
    Arity arity;
};

// The functions that rules can call. A new context holds the built-in ones.
class FunctionContext {
public:
    FunctionContext();

    // Throws for a name that is taken.
    void Register(std::string name, ExpressionFunction::Body body, Arity arity = {});

    int Count() const { return functions.Count(); }
    const ExpressionFunction* Find(std::string_view name) const { return functions.Find(name); }
    // The function with the longest name that the text begins with, or null.
    const ExpressionFunction* FindAtStartOf(std::string_view text) const;

private:
    OrderedMap<std::string, ExpressionFunction> functions;
    size_t longestName = 0;
};

}  // namespace MirelightTechnology
