/*
 * Draws one sprite with the palette swap shader three times, without a palette, with colour pairs
 * and with a palette strip, and reads a pixel back after each draw. The palettes reach the shader
 * through the renderer's property block, which has to be cleared between the two ways.
 */
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "support/DrawingTest.h"

namespace hollowmere {
namespace {

using PaletteSwapDrawingTest = engine::DrawingTest;

// The two colours have red and green exchanged, so comparing those channels tells them apart
// without relying on exact pixel values.
constexpr Color32 CLOTH(200, 40, 40);
constexpr Color32 DYED(40, 200, 40);

TEST_F(PaletteSwapDrawingTest, TheShaderSwapsEachWayOfGivingThePalette) {
    const Ref<SpriteRenderer> renderer = Spawn("SpriteRenderer: {}")->GetComponent<SpriteRenderer>();
    // The pivot is at the bottom centre, so the sprite rises from the origin and the sampled point
    // must lie above it.
    renderer->sprite = New<Sprite>(Picture(32, 32, CLOTH), SpriteSettings{.pivot = {0.5f, 0}});
    renderer->SetSharedMaterial(New<Material>("palette_swap"));
    const Vector3 middle{0, 0.3f, 0};

    Draw();
    const Color32 plain = PixelAt(middle);
    EXPECT_GT(plain.r, plain.g);

    ColorReplacePalette pairs;
    pairs.isLut = false;
    pairs.colors = {Color(CLOTH)};
    pairs.colorsNew = {Color(DYED)};
    pairs.ApplyToMaterial(renderer->PropertyBlock());
    Draw();
    const Color32 byPairs = PixelAt(middle);
    EXPECT_GT(byPairs.g, byPairs.r);

    // Pairs left in the block could produce the same green and hide a strip that has no effect.
    renderer->PropertyBlock().Clear();
    ColorReplacePalette strip;
    strip.isLut = false;
    strip.palette = New<Texture>(24, 3);
    for (int x = 0; x < 24; ++x) {
        // Column 17 alone holds the cloth colour, so the shader has to find the matching column in
        // the top row and read the replacement below it.
        strip.palette->SetPixel(x, 2, x == 17 ? CLOTH : Color32(1, 2, 3));
        strip.palette->SetPixel(x, 0, x == 17 ? DYED : Color32(1, 2, 3));
    }
    // These are default colours and colorsNew stays empty, so the dyed colour can come from the
    // strip alone.
    strip.colors = List<Color>(24, Color());
    strip.ApplyToMaterial(renderer->PropertyBlock());
    Draw();
    const Color32 byStrip = PixelAt(middle);
    EXPECT_GT(byStrip.g, byStrip.r);
}

}  // namespace
}  // namespace hollowmere
