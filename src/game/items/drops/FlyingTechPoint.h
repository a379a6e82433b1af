#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A collected tech point on its way to the counter.
class FlyingTechPoint : public Behaviour {
public:
    static void Drop(Vector3 position, std::string techPointName, Callback<> onReachedDestination = {});

    static void Clear();
};

}  // namespace hollowmere
