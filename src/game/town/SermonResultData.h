#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// What a finished sermon has earned.
class SermonResultData : public Object {
public:
    std::string sermonConfigId;  // the reward box that the pray window named
    int parishionersCount = 0;
    bool success = false;
    int churchQuality = 0;
    int zezovivezQuality = 0;  // of the graveyard

    int Money() const;
};

}  // namespace hollowmere
