#pragma once

#include "game/Prelude.h"

namespace engine {
class Texture;
}

namespace hollowmere {

enum class ColorReplaceType { USE_LUT_COLOR_REPLACE = 0, USE_PALETTE_COLOR_REPLACE = 1 };

// The skin and the tint of one body part.
class SkinPresetPartHM2 : public Object {
public:
    int id = 0;  // 0 hides the part, -1 keeps the base sprite
    Color color{1, 1, 1, 1};
    float hue = 0;
    float saturation = 1;
    float velocity = 1;  // brightness
    Ref<Texture> palette;
    ColorReplaceType colorReplaceType = ColorReplaceType::USE_LUT_COLOR_REPLACE;
};

}  // namespace hollowmere
