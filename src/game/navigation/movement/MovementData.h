#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// One leg of a walk: the stretch within one scene, or up to the next teleport point.
class MovementData : public Object {
public:
    List<Vector3> worldPath;
    std::string transitionWorldId;                    // the scene entered at the end of this leg; empty when none
    bool lastPointTransitToNextMovementData = false;  // the leg ends at a teleport point, and the next starts elsewhere
    // The points of worldPath that came from graph nodes; the end is exclusive.
    int graphNodesStart = 0;
    int graphNodesEnd = 0;
};

}  // namespace hollowmere
