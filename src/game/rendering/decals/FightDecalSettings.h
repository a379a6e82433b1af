#pragma once

#include "game/fights/FightingGlobal.h"

namespace hollowmere {

namespace FightDecalSettings {

// The fight settings of the global resources, or their defaults where the content gives none.
Ref<FightingGlobal> Get();

}  // namespace FightDecalSettings

}  // namespace hollowmere
