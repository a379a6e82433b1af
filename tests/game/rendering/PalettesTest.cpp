/*
 * Checks how palettes are combined from an atlas or from separate strips, and how a palette hands
 * its colours to a material. The fixture fills a small atlas with colours that encode their own
 * row and column, so a pixel in the result shows where it came from. Combining puts replacement
 * palettes side by side until they match the width of the source, and valid results are cached.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/rendering/palettes/PaletteAtlas.h"
#include "game/rendering/palettes/PaletteReplaceHelper.h"
#include "support/LogWatcher.h"

namespace hollowmere {
namespace {

// Red carries the row and green the column. The highest values used, 3 * 40 = 120 and 7 * 20 =
// 140, fit into a byte.
Color32 Shade(int row, int x) { return {static_cast<uint8_t>(row * 40), static_cast<uint8_t>(x * 20), 100}; }

// Rows: the source of 8 colours, palettes of 5, 3 and 2.
class PalettesTest : public testing::Test {
protected:
    void SetUp() override {
        atlas = New<PaletteAtlas>();
        atlas->atlas = New<Texture>(PaletteAtlas::AtlasWidth, 4);
        const std::pair<const char*, int> ROWS[] = {{"skin", 8}, {"red", 5}, {"blue", 3}, {"tiny", 2}};
        for (int row = 0; row < 4; ++row) {
            atlas->entries.Add({ROWS[row].first, row, ROWS[row].second});
            // Texels are written up to the entry's own width; the rest of the row belongs to no
            // palette.
            for (int x = 0; x < ROWS[row].second; ++x) atlas->atlas->SetPixel(x, row, Shade(row, x));
        }
    }

    Ref<ColorReplacePalette> Combine(List<std::string> names) {
        return PaletteReplaceHelper::CombinePalettes(atlas, names, "skin", {}, {});
    }

    static Ref<Texture> Strip(int width, int row) {
        const Ref<Texture> texture = New<Texture>(width, 1);
        for (int x = 0; x < width; ++x) texture->SetPixel(x, 0, Shade(row, x));
        return texture;
    }

    LogWatcher log;
    Ref<PaletteAtlas> atlas;
};

TEST_F(PalettesTest, ACombinedPaletteHoldsTheSourceOverItsReplacementsAndIsKept) {
    const Ref<ColorReplacePalette> palette = Combine({"red", "blue"});
    ASSERT_TRUE(palette);
    EXPECT_FALSE(palette->isLut);
    // Red with 5 and blue with 3 colours fill the 8 columns of the source.
    EXPECT_EQ(palette->palette->Size(), Vector2Int(8, 3));
    // The top row, y = 2, holds the source; the rows at 0 and 1 hold the replacements. Blue starts
    // right after red, so its first colour is in column 5.
    EXPECT_EQ(palette->palette->GetPixel(3, 2), Shade(0, 3));
    EXPECT_EQ(palette->palette->GetPixel(4, 0), Shade(1, 4));
    EXPECT_EQ(palette->palette->GetPixel(5, 1), Shade(2, 0));
    EXPECT_EQ(palette->colorsNew.Count(), 8);

    EXPECT_EQ(Combine({"red", "blue"}), palette);
    // The order of names is part of the cache key, because it decides which source colour each
    // replacement falls on.
    EXPECT_NE(Combine({"blue", "red"}), palette);
}

TEST_F(PalettesTest, PalettesOfTheWrongWidthGiveAnEmptyPaletteThatIsNotKept) {
    // Red and tiny give 5 + 2 = 7 columns, one short of the source.
    log.ExpectError("Incorrect palettesWidth! source:[8] all others:[7]");
    const Ref<ColorReplacePalette> palette = Combine({"red", "tiny"});
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->colors.IsEmpty());
    // A failed combination is built anew each time, so an empty palette is never served from the
    // cache.
    EXPECT_NE(Combine({"red", "tiny"}), palette);
}

TEST_F(PalettesTest, OldSinglePaletteTexturesStandInForTheAtlas) {
    const Ref<ColorReplacePalette> legacy = PaletteReplaceHelper::CombinePalettes(
        atlas, {"old_red", "old_blue"}, "old_skin", {Strip(5, 1), Strip(3, 2)}, Strip(8, 0));
    ASSERT_TRUE(legacy);
    // Column 6 is past the 5 colours of the first strip, so it shows colour 6 - 5 = 1 of the
    // second.
    EXPECT_EQ(legacy->palette->GetPixel(6, 0), Shade(2, 1));

    log.ExpectError("Cannot combine palettes. Source [old_skin] is missing from the atlas and from legacy textures.");
    // A null among the strips is enough to give up. Unlike a wrong width, this returns no palette
    // at all.
    EXPECT_FALSE(PaletteReplaceHelper::CombinePalettes(atlas, {"x"}, "old_skin", {Strip(5, 1), nullptr}, Strip(8, 0)));
}

TEST_F(PalettesTest, AFewColoursGoToTheMaterialAsPairsPaddedWithBlack) {
    ColorReplacePalette palette;
    palette.isLut = false;
    for (int i = 0; i < 5; ++i) {
        palette.colors.Add(Color(0.1f * i, 0, 0));
        palette.colorsNew.Add(Color(0, 0.1f * i, 0));
    }
    const Ref<Material> material = New<Material>("unlit");
    palette.ApplyToMaterial(*material);
    EXPECT_TRUE(material->IsKeywordEnabled("USE_PARAMETER_COLOR_REPLACE"));
    // Property names count from 1, so the fifth pair holds index 4, whose replacement green is 0.1
    // * 4 = 0.4. The A names hold source colours and the B names replacements.
    EXPECT_EQ(material->GetColor("_RColor5B"), Color(0, 0.4f, 0));
    // Pairs beyond the five in use are written as black up to number 20, so a material does not
    // keep colours from a longer palette.
    EXPECT_EQ(material->GetColor("_RColor6A"), Color::BLACK);
    EXPECT_EQ(material->GetColor("_RColor20B"), Color::BLACK);
}

TEST_F(PalettesTest, APaletteTextureMustBeTwoRowsHigh) {
    ColorReplacePalette palette;
    palette.isLut = false;
    palette.palette = New<Texture>(4, 3);
    palette.palette->SetName("boots");
    log.ExpectError("Palette \"boots\" should be of height = 2 (currently: 3).");
    palette.UpdateColorsFromPalette();

    palette.palette = New<Texture>(4, 2);
    // In a two-row texture the source colours are in the upper row, y = 1, and the column becomes
    // the index in colors.
    palette.palette->SetPixel(2, 1, Color32(255, 0, 0));
    palette.UpdateColorsFromPalette();
    EXPECT_EQ(palette.colors[2], Color(1, 0, 0));
}

}  // namespace
}  // namespace hollowmere
