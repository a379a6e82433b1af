/*
 * Turns an armour colour index into a replacement palette: the index picks a palette set, and the
 * set's names and textures go to the palette helper together with the atlas and the source
 * palette.
 */
#include "game/player/customization/ArmorPresetData.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/rendering/palettes/PaletteAtlas.h"
#include "game/rendering/palettes/PaletteReplaceHelper.h"

namespace hollowmere {

REFLECT(ArmorColorPaletteSet, Object) {
    FIELD(paletteNames);
    FIELD(palettes);
}

REFLECT(ArmorPresetData, Asset) {
    FIELD(colorPalettes);
    FIELD(affectedPartTypes);
    FIELD(sourcePalette);
    FIELD(sourcePaletteName);
    FIELD(paletteAtlas);
}

std::string ArmorPresetData::ResolvedSourcePaletteName() const {
    // A name that is set wins over the texture's own; with neither, the result is empty.
    if (!sourcePaletteName.empty()) return sourcePaletteName;
    return sourcePalette ? sourcePalette->Name() : std::string();
}

Ref<ColorReplacePalette> ArmorPresetData::GetColorReplacePalette(int index) const {
    // The range test must come before the element is read. With three sets, 0 to 2 pass, while -1
    // and 3 return none.
    if (index < 0 || index >= colorPalettes.Count() || !colorPalettes[index]) return {};
    const ArmorColorPaletteSet& set = *colorPalettes[index];
    return PaletteReplaceHelper::CombinePalettes(paletteAtlas, set.paletteNames, ResolvedSourcePaletteName(),
                                                 set.palettes, sourcePalette);
}

}  // namespace hollowmere
