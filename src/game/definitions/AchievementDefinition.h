#pragma once

#include "engine/reflect/Reflected.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

enum class AchievementType { Common = 0, Countable = 1 };

class AchievementDefinition : public BalanceBaseObject {
public:
    std::string countTrigger;  // the event that advances it
    int counter = 1;           // the count to reach
    int xboxId = -1;
    int playStation4Id = -1;
    int playStation5Id = -1;

    AchievementType GetAchievementType() const { return achievementType; }
    // "-1" from either means that the platform is not told.
    const std::string& GetIdForPlatformUnlock() const { return id; }
    const std::string& GetPlatformCounterTrigger() const { return countTrigger; }
    bool IsAvailableOnCurrentPlatform() const { return true; }

private:
    REFLECTED(AchievementDefinition);

    void FillDerivedFields();

    AchievementType achievementType = AchievementType::Common;
};

}  // namespace hollowmere
