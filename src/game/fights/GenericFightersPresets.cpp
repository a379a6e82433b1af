/*
 * Loads the squad presets from their fixed address and picks the one whose tier equals the number
 * asked for exactly; empty list entries are skipped, and no neighbouring tier is tried instead.
 */
#include "game/fights/GenericFightersPresets.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(GenericFightersPreset, Object) {
    FIELD(tier);
    FIELD(weaponsIds);
    FIELD(armorsIds);
}

REFLECT(GenericFightersPresets, Asset) { FIELD(genericFightersPresets); }

Ref<GenericFightersPresets> GenericFightersPresets::TryLoad() { return Assets::Load<GenericFightersPresets>(ADDRESS); }

Ref<GenericFightersPreset> GenericFightersPresets::ForTier(int tier) const {
    return genericFightersPresets.Find(
        [tier](const Ref<GenericFightersPreset>& preset) { return preset && preset->tier == tier; });
}

}  // namespace hollowmere
