#pragma once

#include "game/player/customization/PlayerCustomizationData.h"

namespace hollowmere {

class SkinPresetHM2;

// Turns a customization record into the look of the player.
class PlayerSkinHelper {
public:
    static const List<PlayerCustomizationPartData>& DefaultCustomizationParts();
    static Ref<PlayerColorCustomizationData> CharacterCustomizationData();
    // One record for the whole run: a new game takes a `Copy` of it.
    static Ref<PlayerCustomizationData> PlayerStandardCustomizationData();

    static Ref<SkinPresetHM2> CurrentPreset();
    static Ref<SkinPresetHM2> ArmorPreset();
    static Ref<SkinPresetHM2> GetArmorNoHelmetPreset();
    static void ApplyArmorColorsByIndex(int index, bool includeHead);

    static void ApplySkin(const Ref<PlayerCustomizationData>& customization, bool onlyCustomizationCharacter = false);
    static void ApplyPlayerColorsByData(const Ref<PlayerCustomizationData>& customization,
                                        bool onlyCustomizationCharacter = false);
};

}  // namespace hollowmere
