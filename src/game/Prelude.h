#pragma once

#include "engine/core/Core.h"

// The developer library: what Mirelight's games share.
namespace MirelightTechnology {
using namespace engine;
}

namespace hollowmere {
using namespace engine;
using namespace MirelightTechnology;
}  // namespace hollowmere
