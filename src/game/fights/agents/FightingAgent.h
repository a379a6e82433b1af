#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The fighting side of an object or a character: its targets, attacks and moves in a fight.
class FightingAgent : public Behaviour {
public:
    // Once set up for a fight; whether the agent can fight.
    Event<bool> OnInitialized;

    bool IsValid() const;
};

}  // namespace hollowmere
