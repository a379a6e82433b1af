#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The part of a conveyor element that links it to its neighbours and passes items on.
class ConveyorComponent : public Object {};

}  // namespace hollowmere
