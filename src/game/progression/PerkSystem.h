#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

// Runs the active perks down.
class PerkSystem : public Object, public ICustomUpdatable {
public:
    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
