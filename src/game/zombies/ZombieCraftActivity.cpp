#include "game/zombies/ZombieCraftActivity.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ZombieCraftActivity, ZombieWorkActivity) {}

}  // namespace hollowmere
