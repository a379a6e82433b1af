#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Texture;
}

namespace hollowmere {

// The colours of zombies: the body palette of each flag a fighter serves, and the arms of each armour.
class ZombieCustomizationConfig : public MireSingletonSO<ZombieCustomizationConfig> {
public:
    // None for an unknown flag look or armour.
    Ref<Texture> GetBodyReplacePalette(std::string_view flagVariationId) const;
    Ref<Texture> GetArmsArmorReplacePalette(std::string_view armorItemId) const;
};

}  // namespace hollowmere
