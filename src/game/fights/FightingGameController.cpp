#include "game/fights/FightingGameController.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(FightState);

REFLECT(FightingGameController, Behaviour) {}

}  // namespace hollowmere
