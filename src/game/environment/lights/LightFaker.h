#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A point light drawn as a flat circle into the light texture, on platforms that fake point lights.
class LightFaker : public Behaviour {
public:
    void RefreshPolicyState();

private:
    REFLECTED(LightFaker);
};

}  // namespace hollowmere
