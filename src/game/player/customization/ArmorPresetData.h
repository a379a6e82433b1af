#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/player/customization/CustomizationTypes.h"

namespace engine {
class Texture;
}

namespace hollowmere {

class ColorReplacePalette;
class PaletteAtlas;

// The palettes that colour the armour in one of its colours: by name in the atlas, or as textures.
class ArmorColorPaletteSet : public Object {
public:
    List<std::string> paletteNames;
    List<Ref<Texture>> palettes;
};

// How the armour look is coloured, one palette set per armour colour.
class ArmorPresetData : public Asset {
public:
    List<Ref<ArmorColorPaletteSet>> colorPalettes;  // by the armour's colour index
    List<CustomizablePartType> affectedPartTypes;
    Ref<Texture> sourcePalette;
    std::string sourcePaletteName;
    Ref<PaletteAtlas> paletteAtlas;

    std::string ResolvedSourcePaletteName() const;
    // None for an index without a palette set.
    Ref<ColorReplacePalette> GetColorReplacePalette(int index) const;

private:
    REFLECTED(ArmorPresetData);
};

}  // namespace hollowmere
