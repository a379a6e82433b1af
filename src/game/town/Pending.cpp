#include "game/town/TownSystem.h"

namespace hollowmere {

void TownSystem::SetQuality(int) { PENDING(); }

}  // namespace hollowmere
