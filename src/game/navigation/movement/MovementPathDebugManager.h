#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Draws the movers' paths while scenes are edited; in the game it removes itself.
class MovementPathDebugManager : public Behaviour {
protected:
    void OnCreate() override;

private:
    REFLECTED(MovementPathDebugManager);
};

}  // namespace hollowmere
