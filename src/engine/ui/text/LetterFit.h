#pragma once

#include <optional>

namespace engine {

class FontFace;
class Glyph;

// A face drawn in one bit at a small size rounds some capitals' advances up by a pixel, so that the letter after
// them stands apart ("P feil"). These measure how far apart two glyphs' pictures stand, so that the layout can take
// back what the rounding added.
namespace LetterFit {

// The least room in pixels, over the rows that both ink, between the left glyph's picture and the right one's, with
// the right glyph's pen at the left's advance; none where they share no row.
std::optional<int> InkGapBetween(const Glyph& left, const Glyph& right);

// The room the face most often leaves between two of its lower-case letters a to z; none for a face without them.
std::optional<int> UsualLowerCaseGap(FontFace& face);

// Whether a capital followed by this character is brought to the face's usual room.
bool IsFittedPair(char32_t first, char32_t second);

}  // namespace LetterFit
}  // namespace engine
