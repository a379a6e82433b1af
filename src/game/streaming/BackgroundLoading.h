#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// While this is on, the pools spread their filling over frames.
namespace BackgroundLoading {

void SetIsActive(bool value);

}  // namespace BackgroundLoading

}  // namespace hollowmere
