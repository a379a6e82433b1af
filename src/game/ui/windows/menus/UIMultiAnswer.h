#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The answers from which the player chooses in a dialogue.
class UIMultiAnswer : public Behaviour {
public:
    static void ForceDisableAll();
};

}  // namespace hollowmere
