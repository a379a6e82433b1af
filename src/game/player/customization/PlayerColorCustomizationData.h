#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/player/customization/CustomizationTypes.h"

namespace engine {
class Texture;
}

namespace hollowmere {

class ArmorPresetData;
class PaletteAtlas;

// The palettes that one skin offers in one colour slot: by name if any name is given, else as textures.
class PlayerColorCustomizationSkinElementData : public Object {
public:
    int skinId = 0;
    List<std::string> paletteNames;
    List<Ref<Texture>> palettes;

    int PaletteCount() const;
    // These two give none for a bad index.
    std::string GetPaletteName(int index) const;
    Ref<Texture> GetPaletteByIndex(int index) const;
    bool HasPaletteName(std::string_view name) const;

private:
    bool UsesNames() const;
};

// The palettes of one colour slot.
class PlayerColorCustomizationElementData : public Asset {
public:
    using SkinElement = Ref<PlayerColorCustomizationSkinElementData>;

    PlayerColorCustomizationType playerColorCustomizationType = PlayerColorCustomizationType::Hed;
    List<SkinElement> skinElements;  // a lone one serves every skin
    std::string emptyPaletteName;
    Ref<Texture> emptyTexture;

    const List<SkinElement>& SkinElements() const { return skinElements; }
    // Warns and gives none for an unknown skin.
    SkinElement GetSkinElement(int skin) const;
    int GetPalettesCountForSkin(int skin) const;
    int GetMaxPaletteCount() const;
    // These two fall back on the first skin's palette, and then on the empty one.
    std::string GetPaletteName(int index, int skin) const;
    Ref<Texture> GetPaletteByIndex(int index, int skin) const;

private:
    SkinElement FindSkinElement(int skin) const;
};

// Which palettes exist for the player character.
class PlayerColorCustomizationData : public Asset {
public:
    List<Ref<PlayerColorCustomizationElementData>> customizationElements;  // in the order of the combined palette
    List<CustomizablePartType> affectedPartTypes;
    Ref<Texture> sourcePalette;  // what the combined palette replaces
    std::string sourcePaletteName;
    Ref<PaletteAtlas> paletteAtlas;
    Ref<ArmorPresetData> armorPresetData;

    std::string ResolvedSourcePaletteName() const;
    Ref<PlayerColorCustomizationElementData> FindElement(PlayerColorCustomizationType slot) const;
};

}  // namespace hollowmere
