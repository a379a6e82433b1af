/*
 * Breaks text greedily at a width, under the line-breaking rules for Japanese punctuation and
 * small kana. Wrap splits at the existing breaks and passes each paragraph to WrapParagraph, which
 * adds characters until one overflows. That character may overhang, or ComputeCarry decides how
 * many before it move to the next line along with it.
 */
#include "game/localization/CjkWrapper.h"

#include "engine/core/text/Unicode.h"

namespace MirelightTechnology::CjkWrapper {
namespace {

constexpr std::u32string_view SMALL_KANA = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NO_START_OTHER =
    U"、。，．,.：；:;！？!?・）］｝〕〉》」』】〙〗”’ー〜～ヽヾゝゞ々〆〇〵゛゜";
constexpr std::u32string_view NO_END = U"（［｛〔〈《「『【〘〖“‘";

constexpr std::pair<char32_t, char32_t> WIDE_RANGES[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x4DBF}, {0x4E00, 0xA4CF}, {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
};

// These characters stay on the full line even past maxWidth, so that they do not open the next
// one.
bool MayOverhang(char32_t character, SmallKanaKinsoku smallKana) {
    return IsNoStartOther(character) || (IsSmallKana(character) && smallKana == SmallKanaKinsoku::Oikomi);
}

}  // namespace

std::string Wrap(std::string_view text, int maxWidth, SmallKanaKinsoku smallKana) {
    // "\r\n" is replaced first; otherwise its "\r" would become a second break.
    const std::string unified = Strings::Replace(Strings::Replace(text, "\r\n", "\n"), "\r", "\n");
    const auto wrap = [&](const std::string& paragraph) {
        return WrapParagraph(paragraph, Math::Max(maxWidth, 1), smallKana);
    };
    return Strings::Join("\n", Strings::Split(unified, '\n').Map(wrap));
}

std::string WrapParagraph(std::string_view text, int maxWidth, SmallKanaKinsoku smallKana) {
    std::u32string output;
    int lineStart = 0;
    int lineWidth = 0;
    for (const char32_t character : Unicode::ToUtf32(text)) {
        lineWidth += GetCharacterWidth(character);
        const bool wantsBreak = lineWidth > maxWidth && !MayOverhang(character, smallKana);
        // A small kana reaches this point only under Oidashi and must take at least one character
        // along: "ああっ" at width 4 becomes "あ" and "あっ".
        const int carry = wantsBreak ? ComputeCarry(output, lineStart, IsSmallKana(character) ? 1 : 0, smallKana) : -1;
        if (carry >= 0) {
            // The inserted break shifts the carried text by one: with 5 characters and a carry of
            // 1, the break goes to index 4 and the new line starts at 5.
            lineStart = static_cast<int>(output.size()) - carry + 1;
            output.insert(lineStart - 1, U"\n");
            lineWidth = MeasureWidth(output.substr(lineStart)) + GetCharacterWidth(character);
        }
        output += character;
    }
    return Unicode::ToUtf8(output);
}

int ComputeCarry(std::u32string_view text, int lineStart, int minCarry, SmallKanaKinsoku smallKana) {
    const std::u32string_view line = text.substr(lineStart);
    const int length = static_cast<int>(line.size());
    const auto isPushedKana = [&](int index) {
        return smallKana == SmallKanaKinsoku::Oidashi && index < length && IsSmallKana(line[index]);
    };
    // Tries the latest cut first and moves back past opening brackets and, under Oidashi, past
    // cuts on either side of a small kana. A cut at 0 would leave an empty line, so the result is
    // then -1 and the line runs over.
    for (int cut = length - minCarry; cut > 0; --cut) {
        if (!IsNoEnd(line[cut - 1]) && !isPushedKana(cut - 1) && !isPushedKana(cut)) return length - cut;
    }
    return -1;
}

int GetCharacterWidth(char32_t character) {
    const auto holds = [character](const auto& range) { return character >= range.first && character <= range.second; };
    return std::ranges::any_of(WIDE_RANGES, holds) ? 2 : 1;
}

int MeasureWidth(std::u32string_view text) {
    int width = 0;
    for (const char32_t character : text) width += GetCharacterWidth(character);
    return width;
}

bool IsSmallKana(char32_t character) { return SMALL_KANA.find(character) != SMALL_KANA.npos; }

bool IsNoStartOther(char32_t character) { return NO_START_OTHER.find(character) != NO_START_OTHER.npos; }

bool IsNoEnd(char32_t character) { return NO_END.find(character) != NO_END.npos; }

}  // namespace MirelightTechnology::CjkWrapper
