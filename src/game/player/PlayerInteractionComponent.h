#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Keeps track of what the player can interact with.
class PlayerInteractionComponent : public Behaviour {
public:
    // Leaves the current targets and looks again at once.
    void ResetInteractionState();
};

}  // namespace hollowmere
