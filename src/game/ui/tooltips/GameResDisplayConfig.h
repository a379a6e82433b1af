#pragma once

#include "game/foundation/MireSingletonSO.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {

// The picture of a resource at one size.
struct GameResIconConfig {
    std::string iconName;  // the sprite put into the text
    GameResIconType iconType;
};

// The pictures of one resource type, one for each size.
struct GameResDisplayData {
    std::string atomType;
    List<GameResIconConfig> iconConfigs;
};

// How each resource is shown.
class GameResDisplayConfig : public MireSingletonSO<GameResDisplayConfig> {
public:
    List<GameResDisplayData> datas;

    // None for a resource without a picture of that size.
    static std::optional<GameResIconConfig> GetConfigForRes(std::string_view res, GameResIconType iconType);
};

}  // namespace hollowmere
