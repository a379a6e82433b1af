#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// One state of the player.
class SSMState : public Object {};

// The player's state machine.
class SSM : public Object {
public:
    Ref<SSMState> CurState() const { return curState; }

private:
    Ref<SSMState> curState;
};

}  // namespace hollowmere
