#pragma once

#include "engine/reflect/Reflected.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

enum class AchievementType { Common = 0, Countable = 1 };

class AchievementDefinition : public BalanceBaseObject {
public:
    std::string countTrigger;  // the event that advances it
    int counter = 0;           // the count to reach
    int xboxId = 0;
    int playStation4Id = 0;
    int playStation5Id = 0;

    AchievementType GetAchievementType() const { return achievementType; }

private:
    REFLECTED(AchievementDefinition);

    void FillDerivedFields();

    AchievementType achievementType = AchievementType::Common;
};

}  // namespace hollowmere
