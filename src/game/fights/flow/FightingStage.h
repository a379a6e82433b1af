#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The stages that a fight sets on its level.
namespace FightingStageIds {
constexpr int PLAYABLE = 2;  // after a defeat, a death or a cancelled pre-fight
constexpr int PRE_FIGHT = 3;
constexpr int FIGHT = 4;
constexpr int WON = 5;
}  // namespace FightingStageIds

// Scenery that a fighting level shows in some of its stages.
class FightingStage : public Behaviour {
public:
    void ForceUnregisterBakingContext();
};

}  // namespace hollowmere
