#include "game/fights/flow/EnemySpawnZone.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(EnemySpawnZone, Behaviour) {
    FIELD(id);
    FIELD(useYFromGO);
    FIELD(colliders);
    FIELD(setWalkPenaltyTag);
    FIELD(pathfindingPenalties);
    FIELD(hasCustomEnemyDataSet);
    FIELD(customEnemyData);
}

}  // namespace hollowmere
