#include "game/fights/flow/AlliesSpawn.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(AlliesSpawn, Behaviour) {
    FIELD(flagStandPosition);
    FIELD(alliesSpawnPositions);
    FIELD(fighters);
    FIELD(squadSlotIndex);
}

}  // namespace hollowmere
