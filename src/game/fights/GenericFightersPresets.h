#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// The arms of a developer's test squad of one tier.
class GenericFightersPreset : public Object {
public:
    int tier = 0;
    List<std::string> weaponsIds;
    List<std::string> armorsIds;

private:
    REFLECTED(GenericFightersPreset);
};

// Weapon and armour sets by tier, with which a developer fills an empty fighter container.
class GenericFightersPresets : public Asset {
public:
    static constexpr std::string_view PRESETS_FOLDER = "Fighting";
    static constexpr std::string_view ADDRESS = "Fighting/GenericFightersPresets.asset";

    List<Ref<GenericFightersPreset>> genericFightersPresets;

    // None when the asset is missing.
    static Ref<GenericFightersPresets> TryLoad();
    Ref<GenericFightersPreset> ForTier(int tier) const;

private:
    REFLECTED(GenericFightersPresets);
};

}  // namespace hollowmere
