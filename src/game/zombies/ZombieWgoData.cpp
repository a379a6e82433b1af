#include "game/zombies/ZombieWgoData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ZombieWgoData, WgoData) {}

}  // namespace hollowmere
