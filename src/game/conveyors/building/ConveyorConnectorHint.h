#pragma once

#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/rendering/FollowingMarker.h"

namespace hollowmere {

class BuildConnector;

// The in or out marker shown at a workbench's conveyor connector while the workbench is being placed.
class ConveyorConnectorHint : public FollowingMarker {
public:
    void Display(const Ref<BuildConnector>& connector);
    static Direction GetOppositeSide(Direction direction);

private:
    REFLECTED(ConveyorConnectorHint);
};

}  // namespace hollowmere
