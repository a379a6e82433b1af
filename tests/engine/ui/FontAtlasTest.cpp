/*
 * Packs glyphs of real fonts onto atlas pages and checks where they land, how far apart they are
 * and whether their pixels survive. The helpers lead from a font and a character to its glyph and
 * on to its sprite, whose texture is the page. A font with atlas settings gets pages of its own,
 * here as small as 64 by 40 so that a few capitals fill them, while one without them uses the
 * engine's shared pages. The last tests look at outlines and at the bounds put on the settings.
 */
#include <gtest/gtest.h>

#include "engine/render/AtlasPacker.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/SystemFonts.h"

namespace engine {
namespace {

constexpr char32_t CAPITALS[] = U"HIKLMNTEFZ";
constexpr int GLYPH_SIZE = 16;

std::string SansFile() { return SystemFonts::Locate("DejaVu Sans", "Book").path; }

Glyph& GlyphOf(Font& font, char32_t character, int pixelSize = GLYPH_SIZE) {
    FontFace& face = font.FaceFor(character, pixelSize);
    return face.GetGlyph(face.GlyphId(character));
}

Sprite& SpriteOf(Font& font, char32_t character, int pixelSize = GLYPH_SIZE) {
    // Zero steps of outline: the plain glyph.
    return GlyphOf(font, character, pixelSize).SpriteOf(0, false);
}

Ref<Font> SansWithPagesOf64By40() {
    const Ref<Font> font = Font::FromFile(SansFile(), 0, true, AtlasSettings{.width = 64, .height = 40, .padding = 3});
    // Font::FromFile can give back null, which is passed on for the test to assert on.
    if (font) font->SetDefaultSize(GLYPH_SIZE);
    return font;
}

// The room between the ink of each capital and the next one, for those that went onto one row of one page.
std::vector<float> GapsBetweenNeighbours(Font& font) {
    std::vector<float> gaps;
    // The array ends in a zero that std::size counts, so its 10 letters give a size of 11, and the
    // last index is 9, the Z.
    for (size_t index = 1; index < std::size(CAPITALS) - 1; ++index) {
        Sprite& previous = SpriteOf(font, CAPITALS[index - 1]);
        Sprite& next = SpriteOf(font, CAPITALS[index]);
        const Rect left = previous.TextureRect();
        const Rect right = next.TextureRect();
        // Expects the capitals to have been packed in this order, which is why the tests prewarm
        // the font with the same string first. A pair split between two rows or pages is left out,
        // as its distance means nothing.
        if (previous.GetTexture() == next.GetTexture() && left.y == right.y) gaps.push_back(right.x - left.XMax());
    }
    return gaps;
}

TEST(FontAtlas, AFontWithAtlasSettingsPacksItsGlyphsOnPagesOfItsOwnThatFarApart) {
    const Ref<Font> font = SansWithPagesOf64By40();
    ASSERT_TRUE(font);
    font->Prewarm("HIKLMNTEFZ");

    const std::vector<float> gaps = GapsBetweenNeighbours(*font);
    // Needed before all_of, which is true for an empty list.
    ASSERT_GE(gaps.size(), 2u) << "a 64 pixel row holds a few capitals";
    EXPECT_TRUE(std::ranges::all_of(gaps, [](float gap) { return gap == 6; }))
        << "three pixels on either side of each glyph";

    OrderedSet<Ref<Texture>> pages;
    for (const char32_t character : std::u32string_view(CAPITALS)) {
        Sprite& sprite = SpriteOf(*font, character);
        pages.Add(sprite.GetTexture());
        // The sprite's picture is compared with the glyph as it was drawn, so a neighbour that ran
        // into it on the page would be noticed.
        EXPECT_EQ(sprite.GetPicture().pixels, GlyphOf(*font, character).picture.pixels)
            << "neighbours and padding leave each glyph whole";
    }
    EXPECT_GT(pages.Count(), 1) << "a full page is followed by another";
    for (const Ref<Texture>& page : pages) {
        EXPECT_EQ(page->Size(), Vector2Int(64, 40));
        EXPECT_NE(page, SpriteOf(*Font::Default(), U'H').GetTexture());
    }
}

TEST(FontAtlas, AGlyphTooBigForTheFontsPagesGetsATextureOfItsOwn) {
    const Ref<Font> font = SansWithPagesOf64By40();
    Sprite& large = SpriteOf(*font, U'H', 60);
    // Three pixels of padding above and below are added to the glyph, so one taller than 34 pixels
    // does not fit a page 40 high.
    ASSERT_GT(large.Size().y + 6, 40);

    // The texture is exactly the glyph's size, with no padding round it.
    EXPECT_EQ(large.GetTexture()->Size(), Vector2Int::RoundToInt(large.Size()));
    EXPECT_EQ(SpriteOf(*font, U'H').GetTexture()->Size(), Vector2Int(64, 40)) << "the small one still goes on a page";
}

TEST(FontAtlas, FontsWithoutSettingsShareTheEnginesPages) {
    const Ref<Font> font = Font::FromFile(SansFile());
    ASSERT_TRUE(font);
    font->SetDefaultSize(GLYPH_SIZE);
    EXPECT_FALSE(font->OwnAtlas());
    EXPECT_EQ(AtlasPacker::Shared()->Settings(), AtlasSettings{});
    font->Prewarm("HIKLMNTEFZ");

    const std::vector<float> gaps = GapsBetweenNeighbours(*font);
    ASSERT_FALSE(gaps.empty());
    // The default padding is one pixel on either side, so two lie between neighbours.
    EXPECT_TRUE(std::ranges::all_of(gaps, [](float gap) { return gap == 2; }));
    EXPECT_EQ(SpriteOf(*font, U'H').GetTexture(), SpriteOf(*Font::Default(), U'H').GetTexture());
    EXPECT_EQ(SpriteOf(*font, U'H').GetTexture()->Width(), 2048);
}

// An outline is the glyph grown by a pixel a step: every pixel of the glyph inks its four neighbours, and with eight
// sides its corners too, so that the outline stands a pixel clear of the letter all round.
TEST(FontAtlas, AnOutlineInksEveryNeighbourOfTheGlyphsPixels) {
    const Picture& face = GlyphOf(*Font::Default(), U'H').picture;
    ASSERT_GT(face.width, 0);
    for (const bool eightSide : {false, true}) {
        SCOPED_TRACE(eightSide ? "eight sides" : "four sides");
        const Picture grown = GlyphOf(*Font::Default(), U'H').SpriteOf(1, eightSide).GetPicture();
        // One step adds a pixel on both sides, so the glyph's pixel (x, y) lies at (x + 1, y + 1)
        // in the outline.
        ASSERT_EQ(grown.width, face.width + 2);
        ASSERT_EQ(grown.height, face.height + 2);
        int thinner = 0;
        for (int y = 0; y < face.height; ++y) {
            for (int x = 0; x < face.width; ++x) {
                const uint8_t ink = face.At(x, y).a;
                for (const int dy : {-1, 0, 1}) {
                    for (const int dx : {-1, 0, 1}) {
                        // The pixel itself and its four neighbours are tested for both kinds, the
                        // corners for eight sides alone. With four sides nothing is claimed about
                        // the corners.
                        const bool reached = (dx == 0 || dy == 0) || eightSide;
                        // The border keeps this inside the picture: x + 1 + dx runs from 0 to
                        // width + 1. Pixels at the edge of a letter may be half inked, so the
                        // outline must be at least as strong as the strongest pixel that reaches
                        // it.
                        if (reached && grown.At(x + 1 + dx, y + 1 + dy).a < ink) ++thinner;
                    }
                }
            }
        }
        EXPECT_EQ(thinner, 0);
    }
}

TEST(FontAtlas, PagesStayWithinBounds) {
    const std::pair<AtlasSettings, AtlasSettings> cases[] = {
        {{.width = 100000, .height = 0, .padding = 99}, {.width = 4096, .height = 1, .padding = 16}},
        {{.width = -5, .height = 300, .padding = -1}, {.width = 1, .height = 300, .padding = 0}},
        {{.width = 512, .height = 512, .padding = 3}, {.width = 512, .height = 512, .padding = 3}},
    };
    for (const auto& [asked, made] : cases) EXPECT_EQ(New<AtlasPacker>(asked)->Settings(), made);
}

}  // namespace
}  // namespace engine
