#pragma once

#include "game/scripting/GameLogicsSystemData.h"

namespace hollowmere {

class EnvironmentData;

// A logic made by code, such as the restocking of a pond: it runs its action once a period, counted from its last
// firing. It lives only while the game runs.
class CustomGameLogicData : public GameLogicData {
public:
    bool destroyAfterExecute = false;
    float periodTime = 0;  // game days
    Callback<> executionLogic;

    void Construct(std::string logicId, float periodInDays, Callback<> logicAction) {
        id = std::move(logicId);
        periodTime = periodInDays;
        executionLogic = std::move(logicAction);
    }

    void Init() override;
    void UpdateTimer() override;
    void TryExecute() override;

protected:
    float PeriodTime() const override { return periodTime; }

private:
    REFLECTED(CustomGameLogicData);

    void ScheduleFromNow();

    Ref<EnvironmentData> envData;
};

}  // namespace hollowmere
