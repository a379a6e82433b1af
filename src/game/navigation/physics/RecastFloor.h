#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A flat slab to walk on where a navigation mesh has no ground of its own.
class RecastFloor : public Behaviour {
public:
    void UpdateParameters(Vector3 position, Vector2 size);

private:
    REFLECTED(RecastFloor);
};

}  // namespace hollowmere
