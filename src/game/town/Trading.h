#pragma once

#include "game/Prelude.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {

// Buying and selling with the village's vendors.
class Trading {
public:
    // An amount in bronze as its gold, silver and bronze parts, each an inline picture and a number; "-" in front of a
    // loss. Nothing at all for zero unless `printZero`.
    static std::string FormatMoney(int value, bool printZero = false, std::string_view delimiter = " ",
                                   GameResIconType iconType = GameResIconType::Common);
};

}  // namespace hollowmere
