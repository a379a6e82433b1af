#pragma once

#include "game/rendering/sprites/GenericSprite.h"

namespace hollowmere {

// A sprite that lies flat on the ground.
class HorizontalSprite : public GenericSprite {
private:
    REFLECTED(HorizontalSprite);

    bool forceVerticalLight = false;
};

}  // namespace hollowmere
