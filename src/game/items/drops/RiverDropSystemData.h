#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved drops that float down the rivers.
class RiverDropSystemData : public Object {};

}  // namespace hollowmere
