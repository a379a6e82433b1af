#pragma once

#include "game/Prelude.h"

namespace hollowmere {

namespace SteamWorkshopCreatorConfig {

void Tick();
// Reads "workshop.json", writing a fresh one when it is missing.
void EnsureAndReload();

}  // namespace SteamWorkshopCreatorConfig

}  // namespace hollowmere
