#pragma once

#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class Glyph;
class Sprite;

struct ShapedGlyph {
    Glyph* glyph = nullptr;  // owned by a font of the text, or by a fallback
    Vector2 offset;          // from the left end of its cluster's baseline
};

// The look of a stretch of text. What is unset comes from the label.
struct RunStyle {
    Ref<Font> font;
    int fontSize = 0;
    FontMetrics metrics;
    std::optional<Color> color;
    std::optional<TextEffects> effects;
};

// What is placed as one piece: a character with its marks, an icon or a gap.
struct Cluster {
    char32_t character = 0;
    int sourceIndex = 0;
    int style = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
    uint8_t level = 0;  // by the bidirectional algorithm: odd reads right to left
    uint8_t paragraphLevel = 0;
    float advance = 0;
    float ascent = 0;
    float descent = 0;  // negative
    bool canBreakBefore = false;
    bool isBlank = false;  // takes no room at the end of a line

    Ref<Sprite> sprite;
    float spriteBottom = 0;
    std::optional<Color> spriteColor;  // unset for an icon in the colour of the text
};

struct TextLine {
    int first = 0;  // clusters
    int end = 0;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    bool isWrapped = false;  // the paragraph goes on in the next line
    bool cutsWord = false;
    bool hasEllipsis = false;

    float Height() const { return ascent - descent; }
};

// A text as clusters in reading order, before it is broken into lines. Each line is put in the order it is drawn
// only when it is placed.
struct ShapedText {
    std::vector<Cluster> clusters;
    std::vector<ShapedGlyph> glyphs;
    std::vector<RunStyle> styles;  // the first is the label's own
    Cluster ellipsis;
    int sourceLength = 0;

    static ShapedText Shape(std::string_view text, const TextSettings& settings);

    // Always at least one line. A word longer than the width is cut.
    std::vector<TextLine> BreakLines(float width) const;
    TextLine LineOf(int first, int end) const;

private:
    TextLine NextLine(int first, float width) const;
};

}  // namespace engine
