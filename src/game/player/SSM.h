#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// One state of the player.
class SSMState : public Object {};

// Marks the states in which stamina comes back at the slower stance rate.
class IStaminaConsumingStance {
public:
    virtual ~IStaminaConsumingStance() = default;
};

// The player's state machine.
class SSM : public Object {
public:
    Ref<SSMState> CurState() const { return curState; }

private:
    Ref<SSMState> curState;
};

}  // namespace hollowmere
