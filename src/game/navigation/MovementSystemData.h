#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved list of objects that are walking.
class MovementSystemData : public Object {};

}  // namespace hollowmere
