#include "game/zombies/ZombieSystemData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ZombieSystemData, Object) {
    FIELD(zombieDrops);
    FIELD(zombieOnSceneWgoIds);
}

}  // namespace hollowmere
