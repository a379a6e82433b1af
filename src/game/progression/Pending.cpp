#include "game/progression/AchievementsSystem.h"

namespace hollowmere {

void AchievementsSystem::Unlock(std::string) { PENDING(); }

}  // namespace hollowmere
