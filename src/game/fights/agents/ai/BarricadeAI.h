#pragma once

#include "game/fights/agents/AgentAI.h"

namespace hollowmere {

// A barricade stands, takes hits and falls like any fighter, but never acts.
class BarricadeAI : public AgentAI {
public:
    Ref<MobCommand> GetCommand(const Ref<FightingAgent>&, const PotentialTargets&) override { return nullptr; }

private:
    REFLECTED(BarricadeAI);
};

}  // namespace hollowmere
