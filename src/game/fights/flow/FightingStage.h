#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Scenery that a fighting level shows in some of its stages.
class FightingStage : public Behaviour {
public:
    void ForceUnregisterBakingContext();
};

}  // namespace hollowmere
