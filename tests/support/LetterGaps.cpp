/*
 * Measures the empty pixel columns between neighbouring letters of a shaped text.
 * GapsBetweenLetters moves a pen along the clusters, InkOf turns each cluster into the columns it
 * inks per row, and LeastGapBetween compares that with the cluster before.
 */
#include "support/LetterGaps.h"

#include <limits>
#include <map>

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {
namespace {

// The ink of a letter: its leftmost and rightmost column in each row it inks.
using Ink = std::map<int, std::pair<int, int>>;

Ink InkOf(const Cluster& cluster, const ShapedText& shaped, float pen) {
    Ink ink;
    for (int index = cluster.firstGlyph; index < cluster.firstGlyph + cluster.glyphCount; ++index) {
        const ShapedGlyph& placed = shaped.glyphs[index];
        const Picture& picture = placed.glyph->picture;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y).a == 0) continue;
                const int column = static_cast<int>(pen + placed.offset.x) + x;
                // The first inked pixel of a row makes its entry; for later ones the entry stays
                // and the next line widens it.
                const auto [entry, isNew] = ink.try_emplace(static_cast<int>(placed.offset.y) + y, column, column);
                entry->second = {std::min(entry->second.first, column), std::max(entry->second.second, column)};
            }
        }
    }
    return ink;
}

// Left ink ending at column 4 and right ink starting at 7 leave 7 - 4 - 1 = 2 empty columns;
// overlapping ink gives a negative gap. With no row in common the result is the largest int.
int LeastGapBetween(const Ink& left, const Ink& right) {
    int least = std::numeric_limits<int>::max();
    for (const auto& [row, span] : right) {
        const auto beside = left.find(row);
        if (beside != left.end()) least = std::min(least, span.first - beside->second.second - 1);
    }
    return least;
}

}  // namespace

std::vector<int> GapsBetweenLetters(const Ref<Font>& font, std::string_view text, int pixelSize) {
    const ShapedText shaped = ShapedText::Shape(text, {.font = font, .fontSize = pixelSize});
    std::vector<int> gaps;
    float pen = 0;
    Ink previous;
    for (const Cluster& cluster : shaped.clusters) {
        const Ink ink = InkOf(cluster, shaped, pen);
        pen += cluster.advance;
        // A space inks nothing, so the letters on either side of it are not measured against each other.
        const int least = LeastGapBetween(previous, ink);
        // The first cluster meets an empty predecessor and adds nothing, so the list has no entry
        // for it.
        if (least != std::numeric_limits<int>::max()) gaps.push_back(least);
        previous = ink;
    }
    return gaps;
}

}  // namespace engine
