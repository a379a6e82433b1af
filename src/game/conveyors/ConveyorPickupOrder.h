#pragma once

#include "game/crafting/Orders.h"

namespace hollowmere {

// Carry the output of a conveyor cell to the storage.
class ConveyorPickupOrder : public OrderBase {
public:
    int GetPriority() const override { return 1; }
    // The target is gone, or no longer holds the items.
    bool IsStale() const;
};

}  // namespace hollowmere
