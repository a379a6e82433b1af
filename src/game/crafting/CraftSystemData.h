#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved list of running crafts.
class CraftSystemData : public Object {};

}  // namespace hollowmere
