#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A sprite that lies flat on the ground.
class HorizontalSprite : public Behaviour {};

}  // namespace hollowmere
