#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace hollowmere {

// The four palettes of one armour colour variant, by name in the palette atlas or as textures of their own. The
// palettes are joined in this order into one replacement row.
class ArmorColorPalette : public Asset {
public:
    std::string goldPaletteName;
    std::string steelePaletteName;
    std::string bluePaletteName;
    std::string redPaletteName;
    Ref<Texture> goldPalette;
    Ref<Texture> steelePalette;
    Ref<Texture> bluePalette;
    Ref<Texture> redPalette;

    // Always four: gold, steel, blue and red; an entry may be empty.
    List<std::string> GetPaletteNames() const;
    List<Ref<Texture>> GetPalettes() const;
    // The name, or else the texture's name, or else empty.
    static std::string ResolveName(const std::string& paletteName, const Ref<Texture>& palette);

private:
    REFLECTED(ArmorColorPalette);
};

// Paints the pure blue pixels of an interface image in the image's own colour.
class BlueColorReplaceComponent : public Behaviour {
public:
    void SetColor();

protected:
    void OnEnable() override { SetColor(); }

private:
    REFLECTED(BlueColorReplaceComponent);

    Weak<Image> image;  // the image on this object when left empty
};

}  // namespace hollowmere
