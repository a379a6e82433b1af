#pragma once

#include "game/fights/agents/AgentAI.h"

namespace hollowmere {

// The developers' test AI: walk up to the player and bite.
class DevTestPlayerAttackAI : public AgentAI {
public:
    static constexpr float TINY_EPSILON = 0.0001f;

    float attackDistance = 1;
    int meleeDamage = 10;

    Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override;

private:
    REFLECTED(DevTestPlayerAttackAI);
};

}  // namespace hollowmere
