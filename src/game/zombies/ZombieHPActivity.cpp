#include "game/zombies/ZombieHPActivity.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ZombieHPActivity, ZombieWorkActivity) {}

}  // namespace hollowmere
