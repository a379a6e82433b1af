#pragma once

#include "game/rendering/VerticalSprite.h"

namespace hollowmere {

// An upright sprite whose shader needs its world position, as for a sprite seen side on.
class PerpendicularVerticalSprite : public VerticalSprite {
public:
    void ApplyMaterial() override;

protected:
    void OnFrame() override;

private:
    REFLECTED(PerpendicularVerticalSprite);

    float shadowDepthCorrection = 0;
    Vector3 lastPosition;
    Vector3 depthOffset;
};

}  // namespace hollowmere
