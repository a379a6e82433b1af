#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

struct FontSource {
    std::string path;
    int faceIndex = 0;
};

// The picture of one glyph, and the widened copies that outlines are made of.
class Glyph {
public:
    static constexpr int MAX_SPREAD = 2;

    float advance = 0;
    Vector2 bearing;  // from the pen to the bottom left of the picture
    Picture picture;

    bool HasInk() const { return picture.width > 0 && picture.height > 0; }
    // The picture, grown by `spread` pixels on every side.
    Sprite& SpriteOf(int spread, bool eightSide);

private:
    friend class FontFace;

    Ref<AtlasPacker> pages;  // none for the shared ones
    std::array<std::array<Ref<Sprite>, 2>, MAX_SPREAD + 1> sprites;
};

// One face of a font file at one pixel size.
class FontFace {
public:
    // Null if the file holds no such face, or none that can be scaled. Its glyphs go onto the pages given, or onto
    // the shared ones. Auto-hinted, its glyphs are fitted to the pixels by the engine's own rules instead of the
    // font's.
    static std::shared_ptr<FontFace> Open(const FontSource& source, int pixelSize, bool monochrome,
                                          Ref<AtlasPacker> pages = nullptr, bool autoHinted = false);

    FontFace(FT_FaceRec_* face, bool monochrome, Ref<AtlasPacker> pages, bool autoHinted = false);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    const FontMetrics& Metrics() const { return metrics; }
    // 0 for a character that it lacks.
    unsigned GlyphId(char32_t character) const;
    Glyph& GetGlyph(unsigned id);
    hb_font_t* Shaper() const { return shaper; }
    // The room it most often leaves between two lower-case letters; none for a face without them.
    std::optional<int> UsualLetterGap();

private:
    FT_FaceRec_* face;
    hb_font_t* shaper;
    int loadFlags;
    Ref<AtlasPacker> pages;
    FontMetrics metrics;
    std::unordered_map<unsigned, Glyph> glyphs;
    std::optional<std::optional<int>> usualLetterGap;  // measured on first use
};

}  // namespace engine
