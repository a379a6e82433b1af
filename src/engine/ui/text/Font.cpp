/*
 * Gives a typeface its faces, one for each pixel size, and keeps fonts and materials findable by
 * name. OwnFace opens a face on first use and keeps it in `faces`; metrics, character checks and
 * prewarming all reach their glyphs through it. FaceFor adds the system's fallback fonts for
 * characters that the own face lacks. The two registries are shared by the whole program and hold
 * weak references, so whoever registers an entry must keep it alive.
 */
#include "engine/ui/text/Font.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/text/SystemFonts.h"

namespace engine {
namespace {

// Bounds the length of `faces`, which has a slot for every size up to the largest one asked for.
constexpr int MAX_PIXEL_SIZE = 256;

// Things by name, whatever its case.
template <class T>
class Registry {
public:
    // Names that differ only in case share one entry, and the later one replaces the earlier.
    void Set(std::string_view name, const Ref<T>& entry) { entries[Strings::ToLower(name)] = entry; }
    void Remove(std::string_view name) { entries.erase(Strings::ToLower(name)); }

    Ref<T> Find(std::string_view name) const {
        const auto found = entries.find(Strings::ToLower(name));
        // An entry whose object is gone stays in the map but is reported as absent.
        return found != entries.end() && found->second ? Ref<T>(found->second) : nullptr;
    }

private:
    std::unordered_map<std::string, Weak<T>> entries;
};

Registry<Font> fontsByName;
Registry<Material> materialsByName;

}  // namespace

REFLECT(FontMetrics) {
    FIELD(size);
    FIELD(lineHeight);
    FIELD(ascent);
    FIELD(capHeight);
    FIELD(descent);
    FIELD(baseline);
}

REFLECT(Font, Asset) {
    FIELD(family);
    FIELD(style);
    FIELD(size);
    FIELD(monochrome);
    FIELD(metrics);
}

Font::Font() = default;

Font::~Font() = default;

Ref<Font> Font::Default() {
    static Ref<Font> font;
    if (!font) font = Assets::Load<Font>("fonts/default");
    // Without the asset, a font with the member defaults stands in, and its family is looked up on
    // the system at first use.
    if (!font) font = New<Font>();
    return font;
}

Ref<Font> Font::FromFile(const std::string& path, int faceIndex, bool monochrome, std::optional<AtlasSettings> atlas) {
    const Ref<Font> font = New<Font>();
    font->SetName(std::filesystem::path(path).stem().string());
    font->file = path;
    // FreeType takes a negative index as a question about the file instead of a face to open.
    font->faceIndex = Math::Max(0, faceIndex);
    font->monochrome = monochrome;
    if (atlas) font->ownAtlas = New<AtlasPacker>(*atlas);
    // This face is opened as a test of the file and dropped again; OwnFace opens the ones that are
    // drawn with, when their size is first needed.
    return FontFace::Open({path, font->faceIndex}, font->size, monochrome) ? font : nullptr;
}

void Font::Register(const Ref<Font>& font) { fontsByName.Set(font->Name(), font); }

void Font::Unregister(std::string_view name) { fontsByName.Remove(name); }

// The name comes from a text, perhaps a mod's, so it is compared with the fonts there are and never made a path.
Ref<Font> Font::Find(std::string_view name) {
    if (const Ref<Font> registered = fontsByName.Find(name)) return registered;
    for (const Ref<Font>& font : Assets::LoadAll<Font>("fonts")) {
        // A living font already registered under the name keeps its place, so a font file in the
        // folder can't displace it.
        if (!fontsByName.Find(font->Name())) Register(font);
    }
    return fontsByName.Find(name);
}

void Font::RegisterMaterial(std::string_view name, const Ref<Material>& material) {
    materialsByName.Set(name, material);
}

void Font::UnregisterMaterial(std::string_view name) { materialsByName.Remove(name); }

Ref<Material> Font::FindMaterial(std::string_view name) { return materialsByName.Find(name); }

FontMetrics Font::MetricsAt(int pixelSize) {
    const FontMetrics& own = OwnFace(pixelSize).Metrics();
    // A size of zero or less can't be scaled from, so the face's own metrics are used.
    if (!metrics || metrics->size <= 0) return own;
    // Metrics given for size 16 with a line height of 20 give 40 at size 32. Each length is
    // rounded to whole pixels.
    const auto scaled = [&](float length) { return Math::Round(length * own.size / metrics->size); };
    return {own.size,
            scaled(metrics->lineHeight),
            scaled(metrics->ascent),
            scaled(metrics->capHeight),
            scaled(metrics->descent),
            scaled(metrics->baseline)};
}

Ref<Font> Font::SizedCopy(int pixelSize) const {
    const Ref<Font> copy = New<Font>();
    copy->SetName(Format("{0}-{1}", Name(), pixelSize));
    copy->family = family;
    copy->style = style;
    copy->file = file;
    copy->faceIndex = faceIndex;
    copy->size = pixelSize;
    copy->monochrome = monochrome;
    copy->hinting = hinting;
    copy->metrics = metrics;
    copy->ownAtlas = ownAtlas;
    // Shares the faces opened so far, glyphs included. Sizes opened later belong to the font that
    // opened them.
    copy->faces = faces;
    return copy;
}

bool Font::HasCharacter(char32_t character) { return FaceFor(character, size).GlyphId(character) != 0; }

void Font::Prewarm(std::string_view characters) {
    for (const char32_t character : Unicode::ToUtf32(characters)) {
        FontFace& face = FaceFor(character, size);
        Glyph& glyph = face.GetGlyph(face.GlyphId(character));
        // Prepares the plain sprite; the widened ones for outlines are still made when first asked
        // for.
        if (glyph.HasInk()) glyph.SpriteOf(0, false).GetTexture();
    }
}

FontFace& Font::FaceFor(char32_t character, int pixelSize) {
    FontFace& own = OwnFace(pixelSize);
    if (own.GlyphId(character) != 0) return own;
    // Asks for the size the own face really has, so that a request beyond the limit gives both
    // faces the same clamped size.
    FontFace* fallback = SystemFonts::FallbackFor(character, Math::ToInt(own.Metrics().size), monochrome);
    return fallback ? *fallback : own;
}

FontFace& Font::OwnFace(int pixelSize) {
    pixelSize = Math::Clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    // Size 10 needs 11 slots, as the size is the index. The resize comes before the reference
    // below is taken, because it may move the slots.
    if (std::ssize(faces) <= pixelSize) faces.resize(pixelSize + 1);
    std::shared_ptr<FontFace>& face = faces[pixelSize];
    const bool autoHinted = hinting == FontHinting::Automatic;
    if (!face && !file.empty()) face = FontFace::Open({file, faceIndex}, pixelSize, monochrome, ownAtlas, autoHinted);
    // Also reached when a file is named but can't be opened, so the family and style serve as its
    // fallback.
    if (!face) face = FontFace::Open(SystemFonts::Locate(family, style), pixelSize, monochrome, ownAtlas, autoHinted);
    // The slot stays empty, so the next call tries again.
    if (!face) throw IOException(Format("There is no font for '{0}'", family));
    return *face;
}

}  // namespace engine
