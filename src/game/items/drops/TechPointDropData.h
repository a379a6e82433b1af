#pragma once

#include "game/items/drops/TechPointsSpawner.h"

namespace hollowmere {

// The saved record of one tech point on the ground.
class TechPointDropData : public Object {
public:
    Vector3 pos;
    TechPointsSpawner::Type type = TechPointsSpawner::Type::R;
    std::string worldId;

    void Construct(Vector3 position, TechPointsSpawner::Type pointType, std::string sceneId);

private:
    REFLECTED(TechPointDropData);
};

}  // namespace hollowmere
