#pragma once

#include "game/items/drops/TechPointDropData.h"

namespace hollowmere {

// Shows one tech point on the ground.
class TechPointDrop : public Behaviour {
public:
    static void CollectAllToPlayer(const Ref<Transform>& target, float duration);
    static bool IsTracked(const Ref<TechPointDropData>& data);
};

}  // namespace hollowmere
