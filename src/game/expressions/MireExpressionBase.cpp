/*
 * Stores a rule's text and works out whether it is a plain value that needs no evaluation. Prepare
 * cleans the designer's text, keeps that form, passes it through the virtual ParseRegex and hands
 * the result to FromString, which classifies it and drops the parsed state of the former text.
 * With no expected type only a number counts as a plain value; with one, a text without an
 * expression sign does.
 */
#include "game/expressions/MireExpressionBase.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/BalanceAttributes.h"

namespace MirelightTechnology {
namespace {

// Reads a number as a spreadsheet may write it: "1,000", "5-" and "(5)" too.
bool TryReadNumber(std::string_view text, float& value) {
    std::string digits = Strings::Trim(Strings::Replace(text, "¤", ""));
    // Brackets mean a negative amount: "(5)" becomes "-5".
    if (digits.starts_with('(') && digits.ends_with(')')) {
        digits = "-" + Strings::Trim(digits.substr(1, digits.size() - 2));
    } else if (digits.ends_with('-') || digits.ends_with('+')) {
        // Moves a trailing sign to the front: "5-" becomes "-5".
        std::ranges::rotate(digits, digits.end() - 1);
    }
    // Commas count as thousands separators, so "1,000" reads as 1000 and "1,5" as 15. A text that
    // starts with a comma keeps them.
    if (!digits.starts_with(',')) std::erase(digits, ',');
    return Strings::TryParse(digits, value);
}

}  // namespace

REFLECT_ENUM(PureValueType);

REFLECT(MireExpressionBase, Object) {
    FIELD(expressionString);
    FIELD(expressionStringUnparsed);
    FIELD(pureValueType);
    FIELD(pureValueFloat);
    FIELD(pureValueBool);
}

std::optional<MireExpressionPureValueTypeAttribute> MireExpressionPureValueTypeAttribute::Of(const FieldInfo& field) {
    const std::optional<std::string> name = FindMarkerValue(field, "PureValueType");
    MireExpressionPureValueTypeAttribute attribute;
    if (!name || !TryParseEnum(*name, attribute.pureValueType)) return std::nullopt;
    return attribute;
}

bool MireExpressionBase::IsCyrillic(char32_t character) {
    const auto isWithin = [character](char32_t first, char32_t last) {
        return first <= character && character <= last;
    };
    return isWithin(0x0400, 0x052F) || isWithin(0x1C80, 0x1C8F) || isWithin(0x2DE0, 0x2DFF) || isWithin(0xA640, 0xA69F);
}

bool MireExpressionBase::TryGetCyrillicChar(std::string_view text, char32_t& character, int& index) {
    // The index counts UTF-16 units, not bytes. The ranges tested lie below U+10000 and outside
    // the surrogates, so looking at single units is enough.
    const std::u16string units = Unicode::ToUtf16(text);
    const auto found = std::ranges::find_if(units, IsCyrillic);
    const bool hasOne = found != units.end();
    character = hasOne ? *found : 0;
    index = hasOne ? static_cast<int>(found - units.begin()) : -1;
    return hasOne;
}

std::string MireExpressionBase::GetCyrillicValidationError(std::string_view text) {
    char32_t character = 0;
    int index = -1;
    if (!TryGetCyrillicChar(text, character, index)) return {};
    return Format("Cyrillic characters are not allowed in MireExpression [{0}]: '{1}' (U+{2:X4}) at index {3}", text,
                  Unicode::ToUtf8(std::u32string(1, character)), static_cast<int>(character), index);
}

bool MireExpressionBase::Prepare(std::string_view source, PureValueType expectedPureType) {
    std::string text = Strings::Trim(source);
    // The forms with a semicolon go first, since removing "&#xd" before them would leave the ";"
    // behind.
    for (const char* entity : {"&#xd;", "&#xD;", "&#xd", "&#xD"}) text = Strings::Replace(text, entity, "");
    if (text.empty()) return false;
    // The error is only logged; the rule is still prepared.
    if (const std::string error = GetCyrillicValidationError(text); !error.empty()) Log::Error(error);

    expressionStringUnparsed = text;
    FromString(ParseRegex(text), expectedPureType);
    return true;
}

void MireExpressionBase::FromString(std::string_view text, PureValueType expectedPureType) {
    expressionString = Strings::Replace(text, "&quot;", "\"");
    // The program is the compiled form of the expression, so both must go when the text changes.
    expression = nullptr;
    program = nullptr;
    const bool isNumber = TryReadNumber(expressionString, pureValueFloat);

    if (expectedPureType == PureValueType::None) {
        pureValueType = isNumber ? PureValueType::Float : PureValueType::None;
    } else {
        // A minus sign is a symptom, so "-5" expected as Float is left to evaluation, while with
        // no expected type it is a plain number.
        pureValueType = HasExpressionSymptom(expressionString) ? PureValueType::None : expectedPureType;
    }
    if (pureValueType == PureValueType::Bool && !Strings::TryParse(expressionString, pureValueBool)) {
        // Where the text does not parse as a bool, its number decides, and anything but 0 is true.
        pureValueBool = pureValueFloat != 0;
    }
}

bool MireExpressionBase::HasExpressionSymptom(std::string_view text) const {
    return text.find_first_of("(\"+-/*") != std::string_view::npos;
}

void MireExpressionBase::CheckExpressionInit() {
    throw NotSupportedException("Only a game's own rules can be parsed.");
}

}  // namespace MirelightTechnology
