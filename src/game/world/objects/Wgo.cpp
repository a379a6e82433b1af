#include "game/world/objects/Wgo.h"

#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(Wgo, Behaviour) {}

Wgo::Wgo() = default;

}  // namespace hollowmere
