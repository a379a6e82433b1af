#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"

namespace engine {

// What the open tags ask for at one place in a text. Empty members leave the label's own setting.
struct MarkupStyle {
    std::optional<Color> color;
    std::string font;
    std::string material;
};

struct MarkupSprite {
    std::string name;
    std::optional<Color> color;
    bool takesTextColor = false;
};

// One character, icon or gap of a text.
struct MarkupElement {
    enum class Kind : uint8_t { Character, Sprite, Space };

    Kind kind = Kind::Character;
    bool isGluedToPrevious = false;  // both stand in one <nobr>
    char32_t character = 0;
    int sourceIndex = 0;  // in bytes
    int style = 0;        // index into Markup::styles
    int sprite = 0;       // index into Markup::sprites
    float width = 0;      // of a <space>
};

struct Markup {
    std::vector<MarkupElement> elements;
    std::vector<MarkupStyle> styles;
    std::vector<MarkupSprite> sprites;
};

// Never fails: what is not a well-formed tag stays text, and bytes that are not UTF-8 become U+FFFD.
Markup ParseMarkup(std::string_view text, bool readTags = true);

// Whether a tag of that name ("color", "/font", "sprite"...) is read by `ParseMarkup`; any other is drawn as text.
bool IsMarkupTagName(std::string_view name);

}  // namespace engine
