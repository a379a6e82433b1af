#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Renderer;
}

namespace hollowmere {

// Hands its renderer's shader the span over which the sprite fades out.
class AlphaGradientController : public Behaviour {
public:
    void UpdateMaterialProperties();

protected:
    void OnEnable() override;

private:
    REFLECTED(AlphaGradientController);

    Weak<Renderer> targetRenderer;
    float gradientStart = 0;
    float gradientEnd = 1;
};

}  // namespace hollowmere
