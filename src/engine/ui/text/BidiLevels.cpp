/*
 * Finds the reading direction of each character and the order in which a line is drawn.
 * ResolveBidiLevels cuts the text at line breaks and has FriBidi resolve each piece, writing into
 * that piece's stretch of two arrays as long as the text. VisualOrder then turns the levels of one
 * line into drawing order; it needs nothing but the levels.
 */
#include "engine/ui/text/BidiLevels.h"

#include <fribidi.h>

#include <algorithm>

namespace engine {
namespace {

void ResolveParagraph(std::u32string_view paragraph, bool rightToLeft, uint8_t* levels, uint8_t* paragraphLevels) {
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    std::vector<FriBidiChar> characters(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> resolved(paragraph.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    // Bracket types are derived from the character types, so those must be filled in first.
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    // A weak direction is a default that the first strong letter overrides; the call below writes
    // that letter's direction back into this variable.
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
    // The library returns the highest level plus one, so a plain left-to-right paragraph gives 1
    // and stays distinct from a failure.
    const FriBidiLevel highest =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, resolved.data());
    // Zero means the library ran out of memory: the paragraph then reads in the label's direction throughout.
    const bool readsLeftwards = highest > 0 ? direction == FRIBIDI_PAR_RTL : rightToLeft;
    const uint8_t paragraphLevel = readsLeftwards ? 1 : 0;
    for (size_t index = 0; index < paragraph.size(); ++index) {
        levels[index] = highest > 0 ? static_cast<uint8_t>(resolved[index]) : paragraphLevel;
        paragraphLevels[index] = paragraphLevel;
    }
}

}  // namespace

BidiLevels ResolveBidiLevels(std::u32string_view text, bool rightToLeft) {
    const uint8_t labelLevel = rightToLeft ? 1 : 0;
    // Line breaks are never passed to ResolveParagraph and keep the label's level given here.
    BidiLevels result{std::vector<uint8_t>(text.size(), labelLevel), std::vector<uint8_t>(text.size(), labelLevel)};
    size_t start = 0;
    while (start < text.size()) {
        const size_t lineBreak = text.find(U'\n', start);
        const size_t end = lineBreak == std::u32string_view::npos ? text.size() : lineBreak;
        if (end > start) {
            ResolveParagraph(text.substr(start, end - start), rightToLeft, result.levels.data() + start,
                             result.paragraphLevels.data() + start);
        }
        // Steps over the break: in "ab\ncd" the second paragraph starts at 3. Without a further
        // break this passes the end and stops the loop.
        start = end + 1;
    }
    return result;
}

std::vector<int> VisualOrder(std::span<const uint8_t> levels) {
    std::vector<int> order(levels.size());
    for (size_t index = 0; index < order.size(); ++index) order[index] = static_cast<int>(index);
    if (levels.empty()) return order;

    const uint8_t highest = *std::ranges::max_element(levels);
    // If the lowest level is 2 this gives 3, so a line wholly at level 2 is not turned at all.
    const uint8_t lowestOdd = static_cast<uint8_t>(*std::ranges::min_element(levels) | 1);
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t first = 0; first < levels.size();) {
            // Earlier rounds have moved the indices, so levels are looked up through `order`.
            // Levels 1 1 2 2 give 0 1 3 2 after the round for level 2, and 2 3 1 0 after that for
            // level 1.
            if (levels[order[first]] < level) {
                ++first;
                continue;
            }
            size_t end = first;
            while (end < levels.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(first),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            first = end;
        }
    }
    return order;
}

}  // namespace engine
