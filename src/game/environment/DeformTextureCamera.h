#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Draws what presses the grass down, from the world camera's view.
class DeformTextureCamera : public Behaviour {
public:
    void ChangeRenderTargetSize(int width, int height, float orthographicSize);

private:
    REFLECTED(DeformTextureCamera);
};

}  // namespace hollowmere
