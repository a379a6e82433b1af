#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class AchievementsSystem : public Object {
public:
    void Unlock(std::string achievementId);

    void VerifyAndSetMissedAchievements();
};

}  // namespace hollowmere
