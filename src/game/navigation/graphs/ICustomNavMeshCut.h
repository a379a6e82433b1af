#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;
class WgoPartData;

// Told when a custom cut shape has been spawned for a world object's part.
class ICustomNavMeshCut {
public:
    virtual ~ICustomNavMeshCut() = default;
    virtual void OnCustomNavMeshCutSpawn(Ref<WgoData> wgoData, Ref<WgoPartData> wgoPartData) = 0;
};

}  // namespace hollowmere
