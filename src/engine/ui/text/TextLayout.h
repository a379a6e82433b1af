#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Font;
class Material;

enum class TextOverflow { Overflow, Ellipsis, Truncate };

// Borders of one unit around the glyphs. A transparent colour is no border.
struct TextEffects {
    Color outline;
    Color secondOutline;
    Color shadow;
    bool eightSide = false;  // outlines include the corners

    // From "_Outline", "_OutlineColor", "_OutlineColor2", "_EightSide", "_UseShadow", "_ShadowColor", and
    // "_UnderlayColor" with the keyword "UNDERLAY_ON".
    static TextEffects Of(const Material& material);
    bool operator==(const TextEffects&) const = default;
};

struct TextSettings {
    Ref<Font> font;
    int fontSize = 10;
    Alignment alignment = Alignment::TopLeft;
    TextOverflow overflow = TextOverflow::Overflow;
    bool wrap = true;
    bool justify = false;
    bool richText = true;
    bool rightToLeft = false;
    float lineSpacing = 0;  // these three in hundredths of the font size
    float characterSpacing = 0;
    float wordSpacing = 0;
};

// A character with its marks, or an icon, as it was placed.
struct CharacterInfo {
    char32_t character = 0;
    int sourceIndex = 0;  // in bytes, after preprocessing
    int line = 0;
    Rect bounds;  // an icon's picture; for a character its advance by the height of its line
    bool isSprite = false;
    bool isVisible = false;
};

// Shaped text, which can be measured and then set into a rectangle. Its characters are listed in reading order;
// their bounds show where the bidirectional algorithm put them in their line.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextSettings& settings);
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    // The room that all of it needs when lines may be `width` long.
    Vector2 Measure(float width) const;
    // Whether all of it fits without a word being cut.
    bool Fits(Vector2 size) const;

    void Arrange(const Rect& area);

    // The results of the last `Arrange`.
    const std::vector<CharacterInfo>& Characters() const;
    Vector2 RenderedSize() const;
    bool IsTruncated() const;
    // A line without width before the character at a byte index, and the index whose line is nearest to a point.
    Rect CaretAt(int sourceIndex) const;
    int SourceIndexAt(Vector2 point) const;
    void AppendQuads(UIMesh& mesh, Color color, const TextEffects& effects) const;

    struct State;

private:
    std::unique_ptr<State> state;
};

}  // namespace engine
