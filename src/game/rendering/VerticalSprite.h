#pragma once

#include "game/rendering/sprites/GenericSprite.h"

namespace hollowmere {

// A sprite that stands upright in the world.
class VerticalSprite : public GenericSprite {
private:
    REFLECTED(VerticalSprite);
};

}  // namespace hollowmere
