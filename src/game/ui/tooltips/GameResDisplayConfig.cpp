#include "game/ui/tooltips/GameResDisplayConfig.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUMERATION(GameResIconType);
ENUMERATION_MEMBER(GameResIconType, Common, 0);
ENUMERATION_MEMBER(GameResIconType, MoneyBig, 1);
ENUMERATION_MEMBER(GameResIconType, TechPointSmall, 2);

REFLECT(GameResIconConfig) {
    FIELD(iconName);
    FIELD(iconType);
}

REFLECT(GameResDisplayData) {
    FIELD(atomType);
    FIELD(iconConfigs);
}

REFLECT(GameResDisplayConfig, Asset) { FIELD(datas); }

// A type may be listed more than once; a later entry can hold the size an earlier one lacks.
std::optional<GameResIconConfig> GameResDisplayConfig::GetConfigForRes(std::string_view res, GameResIconType iconType) {
    const Ref<GameResDisplayConfig> config = Instance();
    if (!iconType || !config) return std::nullopt;
    for (const GameResDisplayData& entry : config->datas) {
        if (entry.atomType != res) continue;
        for (const GameResIconConfig& icon : entry.iconConfigs) {
            if (icon.iconType == iconType) return icon;
        }
    }
    return std::nullopt;
}

}  // namespace hollowmere
