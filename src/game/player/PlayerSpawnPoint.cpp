/*
 * Registers `PlayerSpawnPoint` for reflection, with `environmentPreset` as its one field.
 */
#include "game/player/PlayerSpawnPoint.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PlayerSpawnPoint, Behaviour) { FIELD(environmentPreset); }

}  // namespace hollowmere
