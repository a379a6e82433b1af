#pragma once

#include "game/player/customization/PlayerCustomizationData.h"

namespace hollowmere {

class ColorReplacePalette;
class CustomizablePart;
class SkinPresetHM2;
class SkinPresetPartHM2;

// Turns a customization record into the look of the player.
class PlayerSkinHelper {
public:
    static const List<PlayerCustomizationPartData>& DefaultCustomizationParts();
    static Ref<PlayerColorCustomizationData> CharacterCustomizationData();
    // One record for the whole run: a new game takes a `Copy` of it.
    static Ref<PlayerCustomizationData> PlayerStandardCustomizationData();

    static constexpr std::string_view DEFAULT_PRESET_ID = "9003_main_character";
    static constexpr std::string_view ARMOR_PRESET_ID = "9019_main_character_armor";

    static Ref<SkinPresetHM2> CurrentPreset();
    // What the customization window's preview wears, or the player's own look without a preview.
    static Ref<SkinPresetHM2> PreviewPreset();
    static Ref<SkinPresetHM2> DefaultPreset();
    // The player's own skin parts on the default head.
    static Ref<SkinPresetHM2> GetPresetForCustomizationData(const Ref<PlayerCustomizationData>& customization);
    static Ref<SkinPresetPartHM2> CopyPart(const Ref<SkinPresetPartHM2>& part);
    // None, with an error, for a part that has no asset.
    static Ref<SkinPresetPartHM2> LoadSkinPresetPart(std::string_view partId);
    // Waits for the part's asset; none when there is no such part.
    static Ref<CustomizablePart> LoadCustomizablePart(std::string_view partId);
    static Ref<SkinPresetHM2> ArmorPreset();
    static Ref<SkinPresetHM2> GetArmorNoHelmetPreset();
    // The armour's look with its helmet, or without one. An armour whose head, hair and beard are only those of the
    // default look has no helmet of its own, and wears the keeper's own under either.
    static Ref<SkinPresetHM2> GetArmorPreset(bool withHelmet);
    static void ApplyArmorColorsByIndex(int index, bool includeHead);

    static void ApplySkin(const Ref<PlayerCustomizationData>& customization, bool onlyCustomizationCharacter = false);
    static void ApplyPlayerColorsByData(const Ref<PlayerCustomizationData>& customization,
                                        bool onlyCustomizationCharacter = false);
    // The palettes chosen in every colour slot, joined in the order of the colour asset.
    static Ref<ColorReplacePalette> GetColorReplacementPalette(const Ref<PlayerCustomizationData>& customization);
    static Ref<ColorReplacePalette> GetColorReplacementPalette(const Ref<PlayerCustomizationData>& customization,
                                                               const Ref<SkinPresetHM2>& preset);
    static void ApplyPlayerColors(const Ref<ColorReplacePalette>& palette, const List<CustomizablePartType>& partTypes,
                                  bool onlyCustomizationCharacter = false);
    static int GetSavedColorPaletteIndex(PlayerColorCustomizationType slot,
                                         const Ref<PlayerCustomizationData>& customization);
};

}  // namespace hollowmere
