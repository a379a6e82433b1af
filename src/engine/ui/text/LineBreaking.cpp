/*
 * Answers layout questions about single characters and neighbouring pairs: which are blanks, which
 * take no width, and whether a line may break between two. Pairs are judged by fixed character
 * sets and ranges, without any state. In CanBreakBetween the rules run from strongest to weakest,
 * so the order of its tests decides the outcome.
 */
#include "engine/ui/text/LineBreaking.h"

#include <string_view>

#include "engine/core/text/Unicode.h"

namespace engine {
namespace {

constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;
constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;
constexpr std::u32string_view GLUE = U"\u00A0\u202F\u2060\uFEFF";
constexpr std::u32string_view INVISIBLE = U"\u00AD\u200B\u200C\u200D\u200E\u200F\u2060\uFE0F\uFEFF";
constexpr std::u32string_view DASHES = U"-–—";
constexpr std::u32string_view NEVER_STARTS_LINE =
    U")]}!?,.:;%"
    U"…‥’”、。，．：；！？％）］｝〕〉》」』】〙〗・ー〜～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NEVER_ENDS_LINE = U"([{‘“（［｛〔〈《「『【〘〖＄￥";

bool IsOneOf(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

// Chinese and Japanese are written without blanks. Korean has them, so Hangul is left out.
bool BreaksAnywhere(char32_t character) {
    return (character >= 0x2E80 && character <= 0x312F) || (character >= 0x31C0 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFF9F) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

}  // namespace

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == ZERO_WIDTH_SPACE || character == IDEOGRAPHIC_SPACE;
}

bool IsZeroWidth(char32_t character) {
    // A tab is a control as well, but it is laid out with a width.
    if (Unicode::IsControl(character)) return character != U'\t';
    return IsOneOf(character, INVISIBLE);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Blanks stay on the line they end: in "a  b" the one place to break is before the b. Glue is
    // tested before the blanks, so a no-break character next to a space still holds.
    if (IsBreakingSpace(after) || IsOneOf(before, GLUE) || IsOneOf(after, GLUE)) return false;
    if (IsBreakingSpace(before)) return true;
    if (BreaksAnywhere(before) || BreaksAnywhere(after)) {
        return !IsOneOf(after, NEVER_STARTS_LINE) && !IsOneOf(before, NEVER_ENDS_LINE);
    }
    // A dash lets the line break before a letter but not before a digit, so "well-known" may part
    // while "3-4" stays whole.
    return IsOneOf(before, DASHES) && Unicode::IsLetter(after);
}

}  // namespace engine
