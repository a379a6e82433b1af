#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

// How each resource is shown.
class GameResDisplayConfig : public MireSingletonSO<GameResDisplayConfig> {};

}  // namespace hollowmere
