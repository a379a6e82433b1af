/*
 * Opens a font file at one pixel size through FreeType and turns its glyphs into pictures and
 * sprites. Open sets the size, and the constructor then takes over the FreeType face, builds the
 * HarfBuzz font on it and measures it. GetGlyph draws a glyph once and caches it, and SpriteOf
 * makes the sprites from its picture on demand. All faces share one FreeType library, which is
 * started on first use and kept until the program ends.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include <hb-ft.h>
#include FT_FREETYPE_H

#include "engine/ui/text/LetterFit.h"

namespace engine {
namespace {

constexpr float SUBPIXELS = 64;
constexpr unsigned MAX_GLYPH_SIDE = 1024;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw InvalidOperationException("FreeType could not be started");
        return created;
    }();
    return library;
}

uint8_t CoverageAt(const FT_Bitmap& bitmap, int x, int rowFromTop) {
    // Rows are `pitch` bytes apart, which can be more than the width needs because of padding.
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(rowFromTop) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return row[x];
    // One bit for each pixel, the highest bit leftmost: column 10 is in byte 1 under the mask
    // 0x20.
    return (row[x / 8] & (0x80 >> (x % 8))) != 0 ? 255 : 0;
}

Picture ToPicture(const FT_Bitmap& bitmap) {
    const bool isKnownFormat = bitmap.pixel_mode == FT_PIXEL_MODE_MONO || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    if (!isKnownFormat || bitmap.pitch < 0 || Math::Max(bitmap.width, bitmap.rows) > MAX_GLYPH_SIDE) return {};

    Picture picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    bool hasInk = false;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // FreeType's rows run from the top down and the picture's from the bottom up, so row 0
            // reads the last bitmap row.
            const uint8_t coverage = CoverageAt(bitmap, x, picture.height - 1 - y);
            picture.pixels[y * picture.width + x] = {255, 255, 255, coverage};
            hasInk |= coverage > 0;
        }
    }
    // A bitmap without ink becomes an empty picture, so that HasInk is false and no sprite is
    // prepared for it.
    return hasInk ? picture : Picture();
}

// Lays the picture over itself, moved by one pixel in each direction.
Picture Grown(const Picture& source, bool eightSide) {
    Picture grown(source.width + 2, source.height + 2, {255, 255, 255, 0});
    // The nine shifts encode a column (shift % 3) and a row (shift / 3) from 0 to 2. Shift 4 is
    // the centre, and 0, 2, 6 and 8 are the diagonals. The strongest alpha wins where copies
    // overlap.
    for (int shift = 0; shift < 9; ++shift) {
        const bool isDiagonal = shift % 3 != 1 && shift / 3 != 1;
        if (isDiagonal && !eightSide) continue;
        for (int y = 0; y < source.height; ++y) {
            for (int x = 0; x < source.width; ++x) {
                uint8_t& alpha = grown.pixels[(y + shift / 3) * grown.width + x + shift % 3].a;
                alpha = Math::Max(alpha, source.At(x, y).a);
            }
        }
    }
    return grown;
}

}  // namespace

Sprite& Glyph::SpriteOf(int spread, bool eightSide) {
    // `spread` is used as an index unchecked and must be from 0 to MAX_SPREAD. With no spread both
    // values of `eightSide` share one sprite.
    Ref<Sprite>& sprite = sprites[spread][spread > 0 && eightSide];
    if (!sprite) {
        Picture content = picture;
        // Growing a single pixel twice gives a diamond of 13 pixels with four sides and a square
        // of 25 with eight.
        for (int step = 0; step < spread; ++step) content = Grown(content, eightSide);
        sprite = New<Sprite>(std::move(content), SpriteSettings{}, pages);
    }
    return *sprite;
}

std::shared_ptr<FontFace> FontFace::Open(const FontSource& source, int pixelSize, bool monochrome,
                                         Ref<AtlasPacker> pages, bool autoHinted) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), source.path.c_str(), source.faceIndex, &face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::make_shared<FontFace>(face, monochrome, std::move(pages), autoHinted);
}

// Takes ownership of the face, whose pixel size must already be set, since HarfBuzz reads its
// scale from it here.
FontFace::FontFace(FT_FaceRec_* face, bool monochrome, Ref<AtlasPacker> pages, bool autoHinted)
    : face(face),
      shaper(hb_ft_font_create(face, nullptr)),
      loadFlags(FT_LOAD_RENDER | (monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT) |
                (autoHinted ? FT_LOAD_FORCE_AUTOHINT : 0)),
      pages(std::move(pages)) {
    metrics.size = face->size->metrics.y_ppem;
    const float scale = metrics.size / static_cast<float>(Math::Max(1, face->units_per_EM));
    metrics.lineHeight = Math::Max(1, Math::Round(static_cast<float>(face->ascender - face->descender) * scale));
    metrics.descent = Math::Round(static_cast<float>(face->descender) * scale);
    // Derived instead of rounded by itself, so that ascent minus descent is exactly the line
    // height. At size 16, an ascender of 800 and a descender of -200 in 1000 units give a line
    // height of 16, a descent of -3 and an ascent of 13.
    metrics.ascent = metrics.lineHeight + metrics.descent;
    // Measured on the drawn letter, so it counts the pixels that hinting really leaves.
    metrics.capHeight = static_cast<float>(GetGlyph(GlyphId(U'H')).picture.height);
}

FontFace::~FontFace() {
    // The HarfBuzz font uses the face without owning it, so it goes first.
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

unsigned FontFace::GlyphId(char32_t character) const { return FT_Get_Char_Index(face, character); }

Glyph& FontFace::GetGlyph(unsigned id) {
    // References to glyphs stay valid as more are added, because an unordered_map doesn't move its
    // elements.
    const auto [entry, isNew] = glyphs.try_emplace(id);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;
    glyph.pages = pages;
    // A glyph that fails to load stays cached, empty and without advance, and is not tried again.
    if (FT_Load_Glyph(face, id, loadFlags) != 0) return glyph;

    const FT_GlyphSlot slot = face->glyph;
    // FreeType counts in 64ths of a pixel: 448 is an advance of 7.
    glyph.advance = Math::Round(static_cast<float>(slot->advance.x) / SUBPIXELS);
    glyph.picture = ToPicture(slot->bitmap);
    // `bitmap_top` is the height of the top edge above the baseline. A top of 7 with 9 rows puts
    // the bottom at -2, below the baseline.
    glyph.bearing = {static_cast<float>(slot->bitmap_left),
                     static_cast<float>(slot->bitmap_top - glyph.picture.height)};
    return glyph;
}

std::optional<int> FontFace::UsualLetterGap() {
    // The outer optional says whether the gap has been measured and the inner one whether there is
    // any, so a face without the letters is measured only once.
    if (!usualLetterGap) usualLetterGap = LetterFit::UsualLowerCaseGap(*this);
    return *usualLetterGap;
}

}  // namespace engine
