#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// The pointer with which the player lays conveyor elements.
class ConveyorBuildPointer {
public:
    // Connects a conveyor element that was put down outside building mode to its neighbours, and runs the
    // automatic builds that follow from that.
    static void TryMakeConnectionsOutsideBuildSystem(const Ref<Wgo>& builtWgo);
};

}  // namespace hollowmere
