#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

// Looks its sprite renderer up once.
class CachedSpriteRenderer : public Behaviour {
public:
    Ref<SpriteRenderer> GetSpriteRenderer();

private:
    REFLECTED(CachedSpriteRenderer);

    Weak<SpriteRenderer> spriteRenderer;
    bool isLookedUp = false;
};

}  // namespace hollowmere
