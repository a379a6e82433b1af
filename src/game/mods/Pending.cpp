/*
 * Each of these two creator-mode functions consists of one PENDING() call.
 */
#include "game/mods/SteamWorkshopCreatorConfig.h"

namespace hollowmere {

void SteamWorkshopCreatorConfig::Tick() { PENDING(); }

void SteamWorkshopCreatorConfig::EnsureAndReload() { PENDING(); }

}  // namespace hollowmere
