#pragma once

#include "game/conveyors/ConveyorComponent.h"

namespace hollowmere {

// A cell from which transporters pick items up.
class ConveyorCellStationComponent : public ConveyorComponent {
public:
    void RemoveConveyorPickupOrders();
};

}  // namespace hollowmere
