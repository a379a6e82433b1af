/*
 * Turns a palette asset into shader keywords, textures and colour values. UpdateColorsFromPalette
 * fills the two colour lists from the texture, and ApplyToMaterial chooses among three ways by
 * isLut and by the number of colours. It reads the lists as they stand, so they must be filled
 * first.
 */
#include "game/rendering/palettes/ColorReplacePalette.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace hollowmere {
namespace {

const ShaderProperty idPalette = "_Palette";
const ShaderProperty idReplaceLut = "_ReplaceLUT";
const ShaderProperty LUT_KEYWORD = "USE_LUT_COLOR_REPLACE";
const ShaderProperty PALETTE_KEYWORD = "USE_PALETTE_COLOR_REPLACE";
const ShaderProperty PARAMETER_KEYWORD = "USE_PARAMETER_COLOR_REPLACE";
constexpr int PALETTE_HEIGHT = 2;

// "_RColor1A" to "_RColor20A", or the same names ending in B.
std::vector<ShaderProperty> SlotNames(std::string_view side) {
    std::vector<ShaderProperty> names;
    // Shader names count from 1 and the vector from 0, so idColorsA[0] is "_RColor1A".
    for (int slot = 1; slot <= ColorReplacePalette::MAX_PARAMETER_COLORS; ++slot) {
        names.emplace_back(Format("_RColor{0}{1}", slot, side));
    }
    return names;
}

const std::vector<ShaderProperty> idColorsA = SlotNames("A");
const std::vector<ShaderProperty> idColorsB = SlotNames("B");

// Pads short lists: with 3 colours, slots 3 to 19 are written black, so no pair of an earlier
// palette stays in the material.
Color ColorOrBlack(const List<Color>& colors, int index) {
    return colors.HasIndex(index) ? colors[index] : Color::BLACK;
}

}  // namespace

REFLECT(ColorReplacePalette, Asset) {
    FIELD(isLut);
    FIELD(palette);
    FIELD(colors);
    FIELD(colorsNew);
}

void ColorReplacePalette::UpdateColorsFromPalette() {
    if (!palette || isLut) {
        colors.Clear();
        colorsNew.Clear();
        return;
    }
    // A texture of the wrong height leaves the lists as they were, whereas a missing palette or a
    // lookup texture empties them.
    if (palette->Height() != PALETTE_HEIGHT) {
        Log::Error(
            Format("Palette \"{0}\" should be of height = 2 (currently: {1}).", palette->Name(), palette->Height()));
        return;
    }
    colors.Clear();
    colorsNew.Clear();
    for (int x = 0; x < palette->Width(); ++x) {
        // Pixel rows count from the bottom, so y = 1 is the upper row.
        colors.Add(palette->GetPixel(x, 1));
        colorsNew.Add(palette->GetPixel(x, 0));
    }
}

void ColorReplacePalette::ApplyToMaterial(ShaderValues& material) const {
    if (isLut) {
        material.SetKeyword(PALETTE_KEYWORD, false);
        material.SetKeyword(PARAMETER_KEYWORD, false);
        material.SetKeyword(LUT_KEYWORD, static_cast<bool>(palette));
        if (palette) material.SetTexture(idReplaceLut, palette);
        return;
    }
    // Exactly 20 colours still go as values; from 21 on the texture is bound instead.
    if (colors.Count() <= MAX_PARAMETER_COLORS) {
        material.SetKeyword(PALETTE_KEYWORD, false);
        material.SetKeyword(PARAMETER_KEYWORD, true);
        for (int slot = 0; slot < MAX_PARAMETER_COLORS; ++slot) {
            material.SetColor(idColorsA[slot], ColorOrBlack(colors, slot));
            material.SetColor(idColorsB[slot], ColorOrBlack(colorsNew, slot));
        }
        return;
    }
    material.SetKeyword(PALETTE_KEYWORD, true);
    material.SetTexture(idPalette, palette);
}

}  // namespace hollowmere
