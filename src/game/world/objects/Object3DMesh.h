#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// One mesh of a world model.
class Object3DMesh : public Behaviour {
public:
    static void SetDestructionTweenPauseState(bool isPaused);
};

}  // namespace hollowmere
