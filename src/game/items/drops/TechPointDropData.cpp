/*
 * Lists the record's position, kind and world id for reflection, and fills all three in one go
 * from the arguments of Construct.
 */
#include "game/items/drops/TechPointDropData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(TechPointsSpawner::Type);

REFLECT(TechPointDropData, Object) {
    FIELD(pos);
    FIELD(type);
    FIELD(worldId);
}

void TechPointDropData::Construct(Vector3 position, TechPointsSpawner::Type pointType, std::string sceneId) {
    pos = position;
    type = pointType;
    worldId = std::move(sceneId);
}

}  // namespace hollowmere
