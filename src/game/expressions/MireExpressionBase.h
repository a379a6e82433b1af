#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace engine {
struct FieldInfo;
}

// Follows the FIELD of a rule in a definition: a text without any sign of an expression is a value of this type.
#define PURE_VALUE(type) Marked("PureValueType:" #type)

namespace MirelightTechnology {

class ExpressionProgram;
class ParsedExpression;

enum class PureValueType { None = 0, Float = 1, Bool = 2, String = 3 };

struct MireExpressionPureValueTypeAttribute {
    static std::optional<MireExpressionPureValueTypeAttribute> Of(const FieldInfo& field);

    PureValueType pureValueType = PureValueType::None;
};

// The texts of a rule, and the plain value that answers for it when it is no more than that.
class MireExpressionBase : public Object {
public:
    // Prepares a text as a designer wrote it, shorthand included. A blank text gives none.
    template <class T>
    static Ref<T> ParseExpression(std::string_view text, PureValueType expectedPureType = PureValueType::None) {
        const Ref<T> rule = NewBare<T>();
        return rule->Prepare(text, expectedPureType) ? rule : nullptr;
    }

    // Empty for a text without Cyrillic characters.
    static std::string GetCyrillicValidationError(std::string_view text);
    static bool TryGetCyrillicChar(std::string_view text, char32_t& character, int& index);
    static bool IsCyrillic(char32_t character);

    bool HasExpression() const { return !expressionString.empty(); }
    bool HasPureValue() const { return pureValueType != PureValueType::None; }

    // Takes the text as it stands, without rewriting shorthand.
    void FromString(std::string_view text, PureValueType expectedPureType = PureValueType::None);

    const std::string& GetRawExpressionString() const { return expressionString; }
    const std::string& ToUnparsedString() const { return expressionStringUnparsed; }
    virtual std::string ToString() const { return expressionString; }

    virtual bool HasExpressionSymptom(std::string_view text) const;
    virtual void CheckExpressionInit();
    virtual void HandleEvaluateError(const std::exception& error, std::string_view errorMessagePrefix = {});
    virtual std::string ParseRegex(std::string text) const { return text; }

    // For tools: parses the whole text and reports what is wrong with it.
    void ValidateExpression(std::string_view errorMessagePrefix);

protected:
    // False for a blank text.
    bool Prepare(std::string_view source, PureValueType expectedPureType);

    std::string expressionString;          // what is evaluated
    std::string expressionStringUnparsed;  // what the designer wrote
    PureValueType pureValueType = PureValueType::None;
    float pureValueFloat = 0;
    bool pureValueBool = false;
    Ref<ParsedExpression> expression;  // built by the first evaluation
    // The compiled form of `expression`, once an evaluation found one, so that the next ones run it at once. Goes with
    // `expression` when the rule gets another text.
    const ExpressionProgram* program = nullptr;

private:
    REFLECTED(MireExpressionBase);
};

}  // namespace MirelightTechnology
