#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A stand that the keeper has planted a squad flag in during a fight.
class FlagStandComponent : public Behaviour {
public:
    // Removes the stand's world object from its scene.
    void DestroyStandWgo();

private:
    REFLECTED(FlagStandComponent);
};

}  // namespace hollowmere
