#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The player's fishing: the cast, the bite and the pull, with the rod's visuals.
class PlayerFishingComponent : public Behaviour {
private:
    REFLECTED(PlayerFishingComponent);
};

}  // namespace hollowmere
