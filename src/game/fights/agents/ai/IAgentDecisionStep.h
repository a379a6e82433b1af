#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class MobCommand;

// One step of an AI's decision: a command, or nothing to let the next step decide.
template <class TContext>
class IAgentDecisionStep {
public:
    virtual ~IAgentDecisionStep() = default;

    virtual Ref<MobCommand> TryCreateCommand(TContext context) = 0;
};

}  // namespace hollowmere
