#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/conveyors/ConveyorSystem.h"

namespace hollowmere {

bool ConveyorPickupOrder::IsStale() const {
    PENDING();
    return {};
}

Ref<WorldZoneData> ConveyorSystem::ConveyorWorldZone() const {
    PENDING();
    return {};
}

void ConveyorSystem::CustomUpdate(float) { PENDING(); }

}  // namespace hollowmere
