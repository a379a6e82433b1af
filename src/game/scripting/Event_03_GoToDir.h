#pragma once

#include "game/fights/agents/AgentAI.h"

namespace hollowmere {

// A scripted fighter that walks a set distance in a set direction from where it stands, whatever its targets.
class Event_03_GoToDir final : public AgentAI {
public:
    Vector3 Direction;
    float Distance = 0;

    Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override;

private:
    REFLECTED(Event_03_GoToDir);
};

}  // namespace hollowmere
