/*
 * Measures the empty columns between the ink of neighbouring letters, row by row. InkGapBetween
 * compares the inked spans of two glyphs as they stand side by side, and UsualLowerCaseGap applies
 * it to each pair of the letters a to z to find the commonest gap. IsFittedPair tells by letter
 * case alone whether a pair is a capital followed by a lower-case letter.
 */
#include "engine/ui/text/LetterFit.h"

#include <array>
#include <map>

#include "engine/core/text/Unicode.h"
#include "engine/ui/text/FontFace.h"

namespace engine::LetterFit {
namespace {

struct InkSpan {
    int first = 0;
    int last = 0;
};

// The first and last inked column of each row that the picture inks, by row above the baseline, from the pen.
std::map<int, InkSpan> InkSpansOf(const Glyph& glyph, float pen) {
    std::map<int, InkSpan> spans;
    const Picture& picture = glyph.picture;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Any alpha above zero counts as ink, however faint.
            if (picture.At(x, y).a == 0) continue;
            const int column = Math::ToInt(pen + glyph.bearing.x) + x;
            const int row = Math::ToInt(glyph.bearing.y) + y;
            const auto [entry, isNew] = spans.try_emplace(row, InkSpan{column, column});
            entry->second.first = Math::Min(entry->second.first, column);
            entry->second.last = Math::Max(entry->second.last, column);
        }
    }
    return spans;
}

// A letter counts as a capital if lowering changes it, so letters of scripts without case are
// neither capital nor lower case.
bool IsCapital(char32_t character) { return Unicode::IsLetter(character) && Unicode::ToLower(character) != character; }

bool IsLowerCase(char32_t character) {
    return Unicode::IsLetter(character) && Unicode::ToUpper(character) != character;
}

}  // namespace

std::optional<int> InkGapBetween(const Glyph& left, const Glyph& right) {
    const std::map<int, InkSpan> leftSpans = InkSpansOf(left, 0);
    std::optional<int> least;
    // The right glyph's pen stands at the left one's advance; kerning plays no part.
    for (const auto& [row, span] : InkSpansOf(right, left.advance)) {
        const auto beside = leftSpans.find(row);
        // Rows that only one glyph inks say nothing about the gap. If no row is shared, the result
        // is none.
        if (beside == leftSpans.end()) continue;
        // Ink ending in column 4 and starting again in column 6 leaves a gap of 1. Touching ink
        // gives 0 and overlapping ink a negative gap.
        const int gap = span.first - beside->second.last - 1;
        least = least ? Math::Min(*least, gap) : gap;
    }
    return least;
}

std::optional<int> UsualLowerCaseGap(FontFace& face) {
    constexpr int LETTERS = 26;
    std::array<Glyph*, LETTERS> letters{};
    for (int index = 0; index < LETTERS; ++index) {
        const unsigned id = face.GlyphId(U'a' + index);
        // One missing letter is enough to give up on the whole face.
        if (id == 0) return std::nullopt;
        // The pointers stay valid while further glyphs are drawn, since the face keeps its glyphs
        // in place.
        letters[index] = &face.GetGlyph(id);
    }
    std::map<int, int> pairsByGap;
    // Order matters, so all 676 ordered pairs are measured, doubles such as "oo" included.
    for (const Glyph* left : letters) {
        for (const Glyph* right : letters) {
            if (const std::optional<int> gap = InkGapBetween(*left, *right)) ++pairsByGap[*gap];
        }
    }
    std::optional<int> usual;
    int mostPairs = 0;
    for (const auto& [gap, pairs] : pairsByGap) {
        // Gaps come in rising order, so on a tie the smaller one stays: 300 pairs each at gaps 1
        // and 2 give 1.
        if (pairs <= mostPairs) continue;
        usual = gap;
        mostPairs = pairs;
    }
    return usual;
}

// "To" is such a pair; "oT" and "TO" are not.
bool IsFittedPair(char32_t first, char32_t second) { return IsCapital(first) && IsLowerCase(second); }

}  // namespace engine::LetterFit
