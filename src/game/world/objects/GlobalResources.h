#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

// The materials and effect settings that the whole world shares.
class GlobalResources : public MireSingletonSO<GlobalResources> {};

}  // namespace hollowmere
