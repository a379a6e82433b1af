/*
 * Turns the text of an expression into a tree in one pass, without a list of tokens: the parser
 * eats `rest` from the front, and ParseAbove and ParseOperand call each other for nested parts. A
 * second pass then goes over the finished tree and marks the nodes that give numbers, which
 * evaluation and compiling rely on. Nodes keep plain pointers to their functions, so the functions
 * must outlive the tree.
 */
#include "game/expressions/evaluator/FunctionContext.h"

namespace MirelightTechnology {

using enum Operator;

namespace {

// Parsing, evaluating and freeing a tree all recurse.
constexpr int MAX_DEPTH = 200;

// A spelling stands before the shorter ones that it begins with.
constexpr std::pair<std::string_view, Operator> SPELLINGS[] = {
    {"||", Or},
    {"or", Or},
    {"&&", And},
    {"and", And},
    {"==", Equal},
    {"!=", NotEqual},
    {"<>", NotEqual},
    {"<<", ShiftLeft},
    {">>", ShiftRight},
    {"<=", LessOrEqual},
    {">=", GreaterOrEqual},
    {"not", Not},
    {"mod", Modulus},
    {"??", Coalesce},
    {"=", Equal},
    {"<", Less},
    {">", Greater},
    {"!", Not},
    {"|", BitwiseOr},
    {"^", BitwiseXor},
    {"&", BitwiseAnd},
    {"+", Add},
    {"-", Subtract},
    {"−", Subtract},
    {"*", Multiply},
    {"×", Multiply},
    {"%", Modulus},
    {"/", Divide},
    {"÷", Divide},
};

// Written without parentheses. The parser makes a call node that points here, so the clock is read
// at each evaluation and not once at parsing.
const ExpressionFunction NOW{
    .name = "NOW",
    .body = [](const Arguments&) -> ExpressionValue { return DateTime::Now(); },
    .scopeReads = 0,
};
const ExpressionFunction TODAY{
    .name = "TODAY",
    .body = [](const Arguments&) -> ExpressionValue { return DateTime::Now().Date(); },
    .scopeReads = 0,
};

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Reads by precedence climbing, straight from the text.
class Parser {
public:
    Parser(std::string_view text, const FunctionContext& functions) : rest(text), functions(functions) {}

    ExpressionNode ParseAll() {
        // An empty floor orders below every operator, so nothing but the end of the operand chain
        // stops the loop.
        ExpressionNode root = ParseAbove({});
        if (!SkipSpace().empty()) Fail();
        return root;
    }

private:
    // Everything up to the next operator that binds no tighter than `floor`.
    ExpressionNode ParseAbove(std::optional<Operator> floor) {
        // Bounds the recursion of the parser itself. Brackets such as `((((1))))` deepen it
        // without adding nodes, so the height check in Attach would not notice them.
        if (++depth > MAX_DEPTH) FailTooDeep();
        ExpressionNode left = ParseOperand();
        while (const auto* spelling = NextOperator()) {
            const Operator operation = spelling->second;
            // An equal level also stops, which groups to the left: in `8 - 3 - 2` the inner call
            // returns 3 at the second minus, giving `(8 - 3) - 2` = 3. Not has no infix form; it
            // is left in `rest` for the caller to refuse.
            if (operation == Not || operation <= floor) break;
            rest.remove_prefix(spelling->first.size());
            ExpressionNode combined{.kind = ExpressionNode::Kind::Operation, .operation = operation};
            // Left goes in before right, because evaluation takes front() as the left operand and
            // back() as the right.
            Attach(combined, std::move(left));
            Attach(combined, ParseAbove(operation));
            left = std::move(combined);
        }
        --depth;
        return left;
    }

    ExpressionNode ParseOperand() {
        // Functions are tried first, so a function whose name begins like an operator word or a
        // constant is still found.
        if (const ExpressionFunction* function = functions.FindAtStartOf(SkipSpace())) return ParseCall(*function);
        if (NextOperator()) return ParsePrefix();
        if (Take("(")) {
            ExpressionNode inner = ParseAbove({});
            Expect(")");
            return inner;
        }
        if (Take("[")) return {.kind = ExpressionNode::Kind::Variable, .value = TakeUntil(']')};
        if (Take("NOW")) return {.kind = ExpressionNode::Kind::Call, .function = &NOW};
        if (Take("TODAY")) return {.kind = ExpressionNode::Kind::Call, .function = &TODAY};
        return {.value = ParseConstant()};
    }

    ExpressionNode ParseCall(const ExpressionFunction& function) {
        rest.remove_prefix(function.name.size());
        Expect("(");
        ExpressionNode call{.kind = ExpressionNode::Kind::Call, .function = &function};
        // Tested before the loop, since ParseAbove insists on an operand; for the same reason `1,`
        // before the closing bracket fails.
        if (Take(")")) return call;
        do {
            Attach(call, ParseAbove({}));
        } while (Take(","));
        Expect(")");
        return call;
    }

    ExpressionNode ParsePrefix() {
        const auto& [spelling, written] = *NextOperator();
        if (written != Not && written != Add && written != Subtract) Fail();
        rest.remove_prefix(spelling.size());

        ExpressionNode node{.kind = ExpressionNode::Kind::Operation, .operation = written};
        // The sign gets its prefix operator, both for its tight level and because ApplyPrefix
        // negates for Minus alone.
        if (written == Add) node.operation = Plus;
        if (written == Subtract) node.operation = Minus;
        // The operator's own level is the floor: `-2 + 3` is `(-2) + 3`, but `not 1 + 2` is `not
        // (1 + 2)`, as Add binds tighter than Not.
        Attach(node, ParseAbove(node.operation));
        return node;
    }

    ExpressionValue ParseConstant() {
        if (IsDigit(Peek(0)) || (Peek(0) == '.' && IsDigit(Peek(1)))) return ParseNumber();
        if (Take("\"")) return ParseText('"');
        if (Take("'")) return ParseText('\'');
        if (Take("#")) return DateTime::Parse(TakeUntil('#'));
        if (Take("true") || Take("TRUE")) return true;
        if (Take("false") || Take("FALSE")) return false;
        if (!Take("null") && !Take("NULL")) Fail();
        return {};
    }

    ExpressionValue ParseNumber() {
        size_t end = AfterDigits(0);
        if (Peek(end) == '.') end = AfterDigits(end + 1);
        if (Peek(end) == 'e' || Peek(end) == 'E') {
            const size_t exponent = Peek(end + 1) == '+' || Peek(end + 1) == '-' ? end + 2 : end + 1;
            // The exponent counts only if a digit follows: `1e+5` is read whole, while `2e` gives
            // 2 and leaves the `e` in `rest`.
            if (IsDigit(Peek(exponent))) end = AfterDigits(exponent);
        }
        const std::string_view digits = rest.substr(0, end);
        rest.remove_prefix(end);

        int64_t whole = 0;
        // Tried first, so that a literal which reads as an int64 calculates as an integer.
        if (Strings::TryParse(digits, whole)) return whole;
        return Strings::ParseDouble(digits);
    }

    std::string ParseText(char quote) {
        constexpr std::string_view ESCAPED = R"("'\nrt)";
        constexpr std::string_view MEANT = "\"'\\\n\r\t";
        std::string text;
        while (Peek(0) != quote) {
            // Past the end Peek gives '\0', which is no quote, so an unclosed text enters the loop
            // again and stops here.
            if (rest.empty()) throw ExpressionException("A text has no closing quote.");
            // The two strings pair up by position: for `\n`, 'n' is at index 3 of ESCAPED, and
            // MEANT[3] is the line feed. A backslash before any other character stays in the text
            // as it is.
            const size_t escape = Peek(0) == '\\' ? ESCAPED.find(Peek(1)) : ESCAPED.npos;
            text += escape == ESCAPED.npos ? Peek(0) : MEANT[escape];
            rest.remove_prefix(escape == ESCAPED.npos ? 1 : 2);
        }
        rest.remove_prefix(1);
        return text;
    }

    static void Attach(ExpressionNode& parent, ExpressionNode child) {
        // Long chains grow in height without deep recursion: a sum of 200 terms has height 200 and
        // passes, one of 201 fails.
        parent.height = std::max(parent.height, child.height + 1);
        if (parent.height > MAX_DEPTH) FailTooDeep();
        parent.operands.push_back(std::move(child));
    }

    // Looks without taking, so an operator that binds too loosely for one level is still there for
    // the level above. Gives null where no spelling matches.
    const std::pair<std::string_view, Operator>* NextOperator() {
        SkipSpace();
        const auto found =
            std::ranges::find_if(SPELLINGS, [&](const auto& entry) { return rest.starts_with(entry.first); });
        return found != std::end(SPELLINGS) ? found : nullptr;
    }

    char Peek(size_t offset) const { return offset < rest.size() ? rest[offset] : '\0'; }

    size_t AfterDigits(size_t offset) const {
        while (IsDigit(Peek(offset))) ++offset;
        return offset;
    }

    std::string_view SkipSpace() {
        // With nothing but blanks left, the search gives npos, which min turns into the whole
        // length.
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        return rest;
    }

    bool Take(std::string_view token) {
        if (!SkipSpace().starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    // Takes the text exactly as written, blanks included, and drops the closer.
    std::string TakeUntil(char closer) {
        const size_t end = rest.find(closer);
        if (end == rest.npos) Fail();
        std::string inner(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        return inner;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail();
    }

    [[noreturn]] void Fail() const {
        throw ExpressionException(rest.empty() ? "The expression ends too early."
                                               : Format("Unexpected token at '{0}'.", rest));
    }

    [[noreturn]] static void FailTooDeep() { throw ExpressionException("The expression is nested too deeply."); }

    std::string_view rest;
    const FunctionContext& functions;
    int depth = 0;
};

// From the leaves up: a node gives a number when it is a numeric constant, an operation on numbers or a call that its
// function answers with a number.
void MarkNumbers(ExpressionNode& node) {
    // Operands come first, because their marks decide the mark of an operation or a call.
    for (ExpressionNode& operand : node.operands) MarkNumbers(operand);
    switch (node.kind) {
        case ExpressionNode::Kind::Constant:
            node.givesNumber = node.value.IsNumber() || node.value.IsBoolean();
            if (node.givesNumber) node.number = node.value.AsNumber();
            break;
        case ExpressionNode::Kind::Operation:
            // One operand without a number puts the whole operation on the general path, even a
            // comparison such as `"a" = "b"`, whose answer is a flag.
            node.givesNumber = std::ranges::all_of(node.operands, &ExpressionNode::givesNumber);
            break;
        case ExpressionNode::Kind::Call: node.givesNumber = node.function->GivesNumberFor(node.operands); break;
        case ExpressionNode::Kind::Variable: break;
    }
}

}  // namespace

ExpressionNode ParseExpressionTree(std::string_view text, const FunctionContext& functions) {
    ExpressionNode root = Parser(text, functions).ParseAll();
    MarkNumbers(root);
    return root;
}

}  // namespace MirelightTechnology
