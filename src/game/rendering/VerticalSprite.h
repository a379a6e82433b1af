#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A sprite that stands upright in the world.
class VerticalSprite : public Behaviour {};

}  // namespace hollowmere
