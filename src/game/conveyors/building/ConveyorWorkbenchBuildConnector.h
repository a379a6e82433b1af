#pragma once

#include "game/building/BuildConnector.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

// A conveyor socket of a workbench: the side it faces and where its hint is shown.
class ConveyorWorkbenchBuildConnector : public BuildConnector {
public:
    bool TryConnect(const Ref<Wgo>& conveyorWgo) override;

    // Right and Left swap while the object is shown mirrored.
    Direction GetDirection() const;
    Ref<Transform> HintPoint() const;

private:
    REFLECTED(ConveyorWorkbenchBuildConnector);

    Direction direction = Direction::None;
    Weak<Transform> customHintPoint;
};

}  // namespace hollowmere
