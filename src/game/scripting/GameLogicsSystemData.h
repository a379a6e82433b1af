#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved state of the scheduled game logics.
class GameLogicsSystemData : public Object {};

}  // namespace hollowmere
