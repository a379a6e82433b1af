#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// The views of terrain tiles and grass.
class MireTerrainMeshPool : public MireSingleton<MireTerrainMeshPool> {
public:
    Task<> InitAsync();
    float LocalProgress() const;
};

}  // namespace hollowmere
