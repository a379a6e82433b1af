#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Keeps the graph of GD points scanned.
class GraphHelper : public Behaviour {
public:
    void ScanGDPointGraph();
};

}  // namespace hollowmere
