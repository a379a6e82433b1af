#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// What somebody says, above their head.
class UISpeechBubble : public Behaviour {
public:
    static void ForceRemoveAll();
};

}  // namespace hollowmere
