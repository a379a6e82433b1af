#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/player/customization/CustomizationTypes.h"

namespace hollowmere {

class SkinPresetPartHM2;

// A hairstyle, beard, body or pair of arms that the player can wear. The asset's name is the part id.
class CustomizablePart : public Asset {
public:
    static constexpr char LABEL[] = "player_skins";

    int orderIndex = 0;  // in the customization window
    CustomizablePartType type = CustomizablePartType::Hair;
    Ref<SkinPresetPartHM2> skinPart;

    static List<Ref<CustomizablePart>> LoadAll();
};

}  // namespace hollowmere
