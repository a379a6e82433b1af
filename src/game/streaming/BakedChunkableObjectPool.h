#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// The views of baked decoration.
class BakedChunkableObjectPool : public MireSingleton<BakedChunkableObjectPool> {
public:
    Task<> InitAsync();
    float LocalProgress() const;
};

}  // namespace hollowmere
