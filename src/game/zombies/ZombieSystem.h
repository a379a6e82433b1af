#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

// Steps the zombies at work.
class ZombieSystem : public Object, public ICustomUpdatable {
public:
    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
