#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// The models of structure pieces.
class ConstructorPartPool : public MireSingleton<ConstructorPartPool> {
public:
    Task<> InitAsync();
    float LocalProgress() const;
};

}  // namespace hollowmere
