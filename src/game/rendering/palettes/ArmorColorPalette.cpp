/*
 * Lists the four palettes of an armour variant as names and as textures, both in the order gold,
 * steel, blue, red, so that one index means the same part in either list. A second component
 * recolours an interface image each time it is enabled.
 */
#include "game/rendering/palettes/ArmorColorPalette.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/controls/ImageExtensions.h"

namespace hollowmere {

REFLECT(ArmorColorPalette, Asset) {
    FIELD(goldPaletteName);
    FIELD(steelePaletteName);
    FIELD(bluePaletteName);
    FIELD(redPaletteName);
    FIELD(goldPalette);
    FIELD(steelePalette);
    FIELD(bluePalette);
    FIELD(redPalette);
}

REFLECT(BlueColorReplaceComponent, Behaviour) { FIELD(image); }

std::string ArmorColorPalette::ResolveName(const std::string& paletteName, const Ref<Texture>& palette) {
    if (!paletteName.empty()) return paletteName;
    return palette ? palette->Name() : "";
}

List<std::string> ArmorColorPalette::GetPaletteNames() const {
    return {ResolveName(goldPaletteName, goldPalette), ResolveName(steelePaletteName, steelePalette),
            ResolveName(bluePaletteName, bluePalette), ResolveName(redPaletteName, redPalette)};
}

List<Ref<Texture>> ArmorColorPalette::GetPalettes() const {
    return {goldPalette, steelePalette, bluePalette, redPalette};
}

// The image found is kept in the field, so later calls skip the search; an object without an image
// is left alone.
void BlueColorReplaceComponent::SetColor() {
    if (!image) image = GetComponent<Image>();
    const Ref<Image> target = image.Get();
    if (target) ImageExtensions::BlueColorReplace(target, target->GetColor());
}

}  // namespace hollowmere
