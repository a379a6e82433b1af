#include "game/progression/AchievementsSystem.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(AchievementsSystem, Object) {}

}  // namespace hollowmere
