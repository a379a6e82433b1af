#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct BidiLevels {
    std::vector<uint8_t> levels;           // one for each character
    std::vector<uint8_t> paragraphLevels;  // the level of the paragraph that each character stands in
};

// Embedding levels by the Unicode bidirectional algorithm: an even level reads left to right, an odd one right to
// left. Each line break starts a paragraph of its own, which reads in the direction of its first letter: a line left
// untranslated stays a sentence of its own language, and a translated one in a label of the game's own font reads as
// its language does. A paragraph without letters takes the label's direction.
BidiLevels ResolveBidiLevels(std::u32string_view text, bool rightToLeft);

// The order from left to right in which the characters of one line are drawn, as indices into `levels`. The
// characters of the highest level are turned round first, then those of each lower level down to the lowest odd one.
std::vector<int> VisualOrder(std::span<const uint8_t> levels);

}  // namespace engine
