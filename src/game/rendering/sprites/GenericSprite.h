#pragma once

#include "game/rendering/sprites/CachedSpriteRenderer.h"

namespace hollowmere {

// A world sprite that sets up its own shadows.
class GenericSprite : public CachedSpriteRenderer {
public:
    int Layer() const { return layer; }
    virtual void ApplyMaterial();

protected:
    void OnCreate() override;

    bool castShadows = false;
    bool invisibleSprite = false;  // only its shadow is drawn

private:
    REFLECTED(GenericSprite);

    int layer = 0;
    int prevLayer = 0;
};

}  // namespace hollowmere
