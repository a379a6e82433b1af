#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}

namespace hollowmere {

// Marks the colliders of its object as water, on which nothing is put down.
class WaterComponentTag : public Behaviour {
public:
    static bool IsWater(const Ref<Collider>& collider);

private:
    REFLECTED(WaterComponentTag);
};

}  // namespace hollowmere
