#pragma once

#include "game/scripting/GameLogicsSystemData.h"

namespace hollowmere {

// A logic made by code, such as the restocking of a pond: it runs its action once a period.
class CustomGameLogicData : public GameLogicData {
public:
    void Construct(std::string logicId, float periodInDays, Callback<> logicAction) {
        id = std::move(logicId);
        period = periodInDays;
        action = std::move(logicAction);
    }
    void Init();

private:
    REFLECTED(CustomGameLogicData);

    float period = 0;  // game days
    Callback<> action;
};

}  // namespace hollowmere
