#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

// Advances the crafts that are running.
class CraftSystem : public Object, public ICustomUpdatable {
public:
    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
