#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// The hand-made shapes that a world object cuts out of the navigation mesh.
class GraphCustomNavMeshCutUnit : public Behaviour {
public:
    static bool HasBakedCustomNavMeshCuts(const Ref<WgoData>& wgoData);
};

}  // namespace hollowmere
