#include "game/expressions/evaluator/FunctionContext.h"

#include "game/expressions/evaluator/BuiltInFunctions.h"
#include "game/expressions/evaluator/ExpressionNode.h"

namespace MirelightTechnology {

const ExpressionNode& Arguments::Node(int index) const {
    if (!Has(index)) throw ExpressionException(Format("Argument {0} is missing.", index + 1));
    return nodes[index];
}

ExpressionValue Arguments::Value(int index) const { return Node(index).Evaluate(); }

std::string Arguments::Text(int index) const {
    const ExpressionNode& node = Node(index);
    // Most arguments are names written in quotes: they are read as they stand, without a copy of the value.
    if (node.kind == ExpressionNode::Kind::Constant && node.value.IsText()) return node.value.Text();
    return node.Evaluate().Text();
}

const std::string* Arguments::QuotedName(int index) const {
    const ExpressionNode& node = Node(index);
    return node.kind == ExpressionNode::Kind::Constant ? node.value.IfText() : nullptr;
}

int& Arguments::FoundAt(int index) const { return Node(index).foundAt; }

ExpressionValue ExpressionFunction::Call(const Arguments& arguments) const {
    if (arity.isExact && arguments.Count() != arity.count) {
        throw ExpressionException(arity.count == 0 ? name + "() does not take any arguments"
                                                   : Format("{0}() takes only {1} argument(s)", name, arity.count));
    }
    if (arguments.Count() < arity.count) {
        throw ExpressionException(Format("{0}() expects at least {1} argument(s)", name, arity.count));
    }
    return body(arguments);
}

FunctionContext::FunctionContext() { RegisterBuiltInFunctions(*this); }

void FunctionContext::Register(std::string name, ExpressionFunction::Body body, Arity arity) {
    if (!functions.TryAdd(name, {name, body, arity})) {
        throw ExpressionException(Format("A function called '{0}' has already been registered.", name));
    }
    longestName = std::max(longestName, name.size());
}

const ExpressionFunction* FunctionContext::FindAtStartOf(std::string_view text) const {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return nullptr;
    for (size_t length = std::min(longestName, text.size()); length > 0; --length) {
        if (const ExpressionFunction* function = Find(text.substr(0, length))) return function;
    }
    return nullptr;
}

}  // namespace MirelightTechnology
