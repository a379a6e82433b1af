#pragma once

#include "game/conveyors/components/ConveyorComponent.h"

namespace hollowmere {

// A power source takes no part in moving items: the zombies on its docks give its object the quality that the
// conveyor zone's power test sums.
class ConveyorPowerSourceComponent : public ConveyorComponent {
public:
    ConveyorElementType ElementType() const override { return ConveyorElementType::PowerSource; }

private:
    REFLECTED(ConveyorPowerSourceComponent);
};

}  // namespace hollowmere
