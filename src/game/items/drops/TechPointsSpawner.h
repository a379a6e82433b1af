#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Sprays tech points into the world.
class TechPointsSpawner : public Behaviour {
public:
    static void CreateSpawner(Vector3 position, int r, int g, int b, int h);
    static void FlushPendingAsWorldDrops();
    enum class Type { R, G, B, H };
};

}  // namespace hollowmere
