#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/AtlasPacker.h"

namespace engine {

class FontFace;
class Material;

// Heights above the baseline at `size`; the descent is negative.
struct FontMetrics {
    float size = 16;
    float lineHeight = 0;
    float ascent = 0;
    float capHeight = 0;
    float descent = 0;
    float baseline = 0;  // raises the glyphs
};

// Whose rules fit the glyphs to the pixels: the font's own, or the engine's, which draw any face evenly in one bit.
// Many faces bring rules made for grey drawing, which at small sizes in one bit squeeze some letters inside their
// room and leave a gap after them.
enum class FontHinting { Own, Automatic };

// A typeface, installed on the system or in a file. It is drawn at whole sizes, one glyph pixel to a canvas unit.
// Characters that it lacks come from the fallback fonts.
class Font : public Asset {
public:
    Font();
    ~Font() override;

    // The asset "fonts/default".
    static Ref<Font> Default();

    // None if the file holds no such face. With atlas settings its glyphs go onto pages of their own, made and padded
    // as those say; without, onto the shared pages.
    static Ref<Font> FromFile(const std::string& path, int faceIndex = 0, bool monochrome = true,
                              std::optional<AtlasSettings> atlas = std::nullopt);

    // For <font="name" material="name">; case is ignored. A name that is not registered is looked for in fonts/.
    // Destroyed and freed entries count as absent.
    static void Register(const Ref<Font>& font);
    static void Unregister(std::string_view name);
    static Ref<Font> Find(std::string_view name);
    static void RegisterMaterial(std::string_view name, const Ref<Material>& material);
    static void UnregisterMaterial(std::string_view name);
    static Ref<Material> FindMaterial(std::string_view name);

    // The size of labels that set none.
    int DefaultSize() const { return size; }
    void SetDefaultSize(int value) { size = value; }

    FontMetrics MetricsAt(int pixelSize);
    void OverrideMetrics(const FontMetrics& value) { metrics = value; }
    bool HasOverriddenMetrics() const { return metrics.has_value(); }

    // Takes effect for the sizes not drawn yet, so it is set before the font is used.
    void SetHinting(FontHinting value) { hinting = value; }

    // The same face and atlas, named apart, whose labels that set no size are drawn at `pixelSize`.
    Ref<Font> SizedCopy(int pixelSize) const;

    // Whether it or a fallback can draw the character.
    bool HasCharacter(char32_t character);
    // Draws the glyphs into the atlas ahead of their use, at the default size.
    void Prewarm(std::string_view characters);
    // None while its glyphs go onto the shared pages.
    const Ref<AtlasPacker>& OwnAtlas() const { return ownAtlas; }

    // For the text layout: its own face if that has the character, else the first fallback that has.
    FontFace& FaceFor(char32_t character, int pixelSize);

private:
    REFLECTED(Font);

    FontFace& OwnFace(int pixelSize);

    std::string family = "DejaVu Sans";
    std::string style = "Book";
    std::string file;  // takes the place of family and style
    int faceIndex = 0;
    int size = 10;
    bool monochrome = true;
    FontHinting hinting = FontHinting::Own;
    std::optional<FontMetrics> metrics;
    Ref<AtlasPacker> ownAtlas;

    std::vector<std::shared_ptr<FontFace>> faces;  // by pixel size
};

}  // namespace engine
