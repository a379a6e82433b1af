#include "game/zombies/ZombieWgoData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(ZombieType);
REFLECT_ENUM(ZombieGardenerState);
REFLECT_ENUM(ZombieCaretakerState);
REFLECT_ENUM(ZombieConveyorTransporterState);
REFLECT_ENUM(ZombieQuarrymanState);

}  // namespace hollowmere
