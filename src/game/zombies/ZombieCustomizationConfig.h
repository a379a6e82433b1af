#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

class ZombieCustomizationConfig : public MireSingletonSO<ZombieCustomizationConfig> {};

}  // namespace hollowmere
