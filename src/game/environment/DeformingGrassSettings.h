#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

class DeformingGrassSettings : public MireSingletonSO<DeformingGrassSettings> {};

}  // namespace hollowmere
