#include "game/crafting/AutoCrafterOrderPlacer.h"

#include "game/definitions/WGODef.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

bool AutoCrafterOrderPlacer::IsOperatedByZombie(const Ref<WgoData>& station) {
    const Ref<WGODef> definition = station ? station->Definition() : nullptr;
    return definition && definition->zombieOperatorType != WGODef::ZombieOperatorType::None;
}

}  // namespace hollowmere
