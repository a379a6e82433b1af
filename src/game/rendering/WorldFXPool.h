#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// The instances of world effects.
class WorldFXPool : public MireSingleton<WorldFXPool> {
public:
    Task<> InitAsync();
    float LocalProgress() const;
};

}  // namespace hollowmere
