#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class ShaderValues;
class Texture;
}  // namespace engine

namespace hollowmere {

// Tells the recolouring shader which colours of a sprite to replace by which: through a lookup texture, a palette
// texture, or up to twenty colour pairs as values.
class ColorReplacePalette : public Asset {
public:
    static constexpr int MAX_PARAMETER_COLORS = 20;

    bool isLut = true;
    Ref<Texture> palette;
    List<Color> colors;     // to find
    List<Color> colorsNew;  // their replacements, in the same order

    // From a palette texture two pixels high: the upper row is found, the lower row replaces it.
    void UpdateColorsFromPalette();
    void ApplyToMaterial(ShaderValues& material) const;

private:
    REFLECTED(ColorReplacePalette);
};

}  // namespace hollowmere
