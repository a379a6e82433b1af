#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class MovementComponent;
class WorldData;

// The movers that are walking. The list is not written to disk: a loaded game rebuilds it from the world.
class MovementSystemData : public Object {
public:
    List<Ref<MovementComponent>> movingObjects;

    void RestoreMovingObjects(const Ref<WorldData>& worldData);
};

}  // namespace hollowmere
