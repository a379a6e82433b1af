#pragma once

#include "game/Prelude.h"

namespace hollowmere {

namespace SteamWorkshopCreatorConfig {

void Tick();

}  // namespace SteamWorkshopCreatorConfig

}  // namespace hollowmere
