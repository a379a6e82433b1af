#pragma once

#include "game/items/drops/TechPointDropData.h"

namespace hollowmere {

class TechPointDropData;

// Shows one tech point on the ground.
class TechPointDrop : public Behaviour {
public:
    static void CollectAllToPlayer(const Ref<Transform>& target, float duration);
    static bool IsTracked(const Ref<TechPointDropData>& data);

    static Ref<TechPointDrop> Spawn(const Ref<TechPointDropData>& data, const Ref<Transform>& parent);
};

}  // namespace hollowmere
