#pragma once

#include "game/Prelude.h"

namespace engine {
class Texture;
}

namespace hollowmere {

class ColorReplacePalette;
class PaletteAtlas;

// Joins a source palette and the palettes that replace it, part by part, into one recolouring palette. The result's
// texture has the replacement colours in its two lower rows and the source colours in the top one.
namespace PaletteReplaceHelper {

inline constexpr int CombinedHeight = 3;

// Cached for the whole run, by the source and the names in their order.
Ref<ColorReplacePalette> CombinePalettes(const Ref<PaletteAtlas>& atlas, const List<std::string>& paletteNames,
                                         const std::string& sourcePaletteName, const List<Ref<Texture>>& legacyPalettes,
                                         const Ref<Texture>& legacySource);
// From single-palette textures alone; never cached.
Ref<ColorReplacePalette> CombinePalettes(const List<Ref<Texture>>& palettes, const Ref<Texture>& sourcePalette);

}  // namespace PaletteReplaceHelper

}  // namespace hollowmere
