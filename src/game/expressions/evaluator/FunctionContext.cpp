#include "game/expressions/evaluator/FunctionContext.h"

#include "game/expressions/evaluator/BuiltInFunctions.h"

namespace MirelightTechnology {

void Arguments::FailMissing(int index) { throw ExpressionException(Format("Argument {0} is missing.", index + 1)); }

std::string Arguments::Text(int index) const {
    const ExpressionNode& node = Node(index);
    // Most arguments are names written in quotes: they are read as they stand, without a copy of the value.
    if (node.kind == ExpressionNode::Kind::Constant && node.value.IsText()) return node.value.Text();
    return node.Evaluate().Text();
}

ExpressionValue ExpressionFunction::Call(const Arguments& arguments) const {
    if (!Accepts(arguments.Count())) FailCount();
    if (!body) return ExpressionValue(numberBody(arguments));
    return body(arguments);
}

bool ExpressionFunction::GivesNumberFor(std::span<const ExpressionNode> arguments) const {
    if (!numberBody || !Accepts(static_cast<int>(arguments.size()))) return false;
    return !body || std::ranges::all_of(arguments, &ExpressionNode::givesNumber);
}

bool ExpressionFunction::Accepts(int count) const {
    return arity.isExact ? count == arity.count : count >= arity.count;
}

void ExpressionFunction::FailCount() const {
    if (!arity.isExact) throw ExpressionException(Format("{0}() expects at least {1} argument(s)", name, arity.count));
    throw ExpressionException(arity.count == 0 ? name + "() does not take any arguments"
                                               : Format("{0}() takes only {1} argument(s)", name, arity.count));
}

FunctionContext::FunctionContext() { RegisterBuiltInFunctions(*this); }

void FunctionContext::Register(std::string name, ExpressionFunction::Body body, Arity arity) {
    if (!functions.TryAdd(name, {name, body, arity})) {
        throw ExpressionException(Format("A function called '{0}' has already been registered.", name));
    }
    longestName = std::max(longestName, name.size());
}

void FunctionContext::Register(std::string name, ExpressionFunction::NumberBody body, Arity arity) {
    const std::string key = name;
    Register(std::move(name), ExpressionFunction::Body{}, arity);
    SetNumberForm(key, body);
}

void FunctionContext::SetNumberForm(std::string_view name, ExpressionFunction::NumberBody body) {
    functions[name].numberBody = body;
}

const ExpressionFunction* FunctionContext::FindAtStartOf(std::string_view text) const {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return nullptr;
    for (size_t length = std::min(longestName, text.size()); length > 0; --length) {
        if (const ExpressionFunction* function = Find(text.substr(0, length))) return function;
    }
    return nullptr;
}

}  // namespace MirelightTechnology
