#include "game/progression/AchievementsSystem.h"
#include "game/progression/GlobalEventsSystem.h"

namespace hollowmere {

void AchievementsSystem::Unlock(std::string) { PENDING(); }

void GlobalEventsSystem::FireTrigger(Event::Type, std::string) { PENDING(); }

}  // namespace hollowmere
