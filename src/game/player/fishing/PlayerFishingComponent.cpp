#include "game/player/fishing/PlayerFishingComponent.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PlayerFishingComponent, Behaviour) {}

}  // namespace hollowmere
