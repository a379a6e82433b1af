#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

// Fires scheduled game logic.
class GameLogicsSystem : public Object, public ICustomUpdatable {
public:
    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
