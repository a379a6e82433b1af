#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a conveyor transporter station.
class ConveyorTransporterStationInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
