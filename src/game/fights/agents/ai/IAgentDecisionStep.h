#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class MobCommand;

// One step of an AI's decision: a command, or nothing to let the next step decide. The steps share the decision's
// context, which holds the candidate targets, rather than each taking a copy of it.
template <class TContext>
class IAgentDecisionStep {
public:
    virtual ~IAgentDecisionStep() = default;

    virtual Ref<MobCommand> TryCreateCommand(const TContext& context) = 0;
};

}  // namespace hollowmere
