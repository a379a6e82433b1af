#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

class ConstructorPartBoundsConfig : public MireSingletonSO<ConstructorPartBoundsConfig> {};

}  // namespace hollowmere
