#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

class FightingAgent;
class ICombatEntity;
class MobCommand;

// What a fighter does next in a fight, as an asset that fighters of one kind share.
class AgentAI : public Asset {
public:
    // Asked anew every time, so that the candidates are those of the moment.
    using PotentialTargets = std::function<List<Ref<ICombatEntity>>()>;

    virtual Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) = 0;

private:
    REFLECTED(AgentAI);
};

}  // namespace hollowmere
