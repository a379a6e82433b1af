#include "game/rendering/palettes/ColorReplacePalette.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace hollowmere {
namespace {

const ShaderProperty PALETTE = "_Palette";
const ShaderProperty REPLACE_LUT = "_ReplaceLUT";
const ShaderProperty LUT_KEYWORD = "USE_LUT_COLOR_REPLACE";
const ShaderProperty PALETTE_KEYWORD = "USE_PALETTE_COLOR_REPLACE";
const ShaderProperty PARAMETER_KEYWORD = "USE_PARAMETER_COLOR_REPLACE";
constexpr int PALETTE_HEIGHT = 2;

// "_RColor1A" to "_RColor20A" and "_RColor1B" to "_RColor20B", resolved once.
const std::vector<ShaderProperty>& SlotNames(char side) {
    static const auto make = [](char which) {
        std::vector<ShaderProperty> names;
        for (int slot = 1; slot <= ColorReplacePalette::MAX_PARAMETER_COLORS; ++slot) {
            names.emplace_back(Format("_RColor{0}{1}", slot, std::string(1, which)));
        }
        return names;
    };
    static const std::vector<ShaderProperty> A = make('A');
    static const std::vector<ShaderProperty> B = make('B');
    return side == 'A' ? A : B;
}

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
    if (palette->Height() != PALETTE_HEIGHT) {
        Log::Error(
            Format("Palette \"{0}\" should be of height = 2 (currently: {1}).", palette->Name(), palette->Height()));
        return;
    }
    colors.Clear();
    colorsNew.Clear();
    for (int x = 0; x < palette->Width(); ++x) {
        colors.Add(palette->GetPixel(x, 1));
        colorsNew.Add(palette->GetPixel(x, 0));
    }
}

void ColorReplacePalette::ApplyToMaterial(ShaderValues& material) const {
    if (isLut) {
        material.SetKeyword(PALETTE_KEYWORD, false);
        material.SetKeyword(PARAMETER_KEYWORD, false);
        material.SetKeyword(LUT_KEYWORD, static_cast<bool>(palette));
        if (palette) material.SetTexture(REPLACE_LUT, palette);
        return;
    }
    if (colors.Count() <= MAX_PARAMETER_COLORS) {
        material.SetKeyword(PALETTE_KEYWORD, false);
        material.SetKeyword(PARAMETER_KEYWORD, true);
        for (int slot = 0; slot < MAX_PARAMETER_COLORS; ++slot) {
            material.SetColor(SlotNames('A')[slot], ColorOrBlack(colors, slot));
            material.SetColor(SlotNames('B')[slot], ColorOrBlack(colorsNew, slot));
        }
        return;
    }
    material.SetKeyword(PALETTE_KEYWORD, true);
    material.SetTexture(PALETTE, palette);
}

}  // namespace hollowmere
