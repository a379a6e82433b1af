#pragma once

#include "game/rendering/sprites/CachedSpriteRenderer.h"

namespace hollowmere {

// A sprite that shows a frame to match another one, such as the same pose seen from another side.
class SyncedSprite : public CachedSpriteRenderer {
public:
    Weak<CachedSpriteRenderer> targetSprite;
    bool ignoreMe = false;

private:
    REFLECTED(SyncedSprite);
};

}  // namespace hollowmere
