#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Bobs a leaf, a boat or driftwood on the water, out of step with its neighbours. Its parent stays at the surface.
class WaterFloatingObject : public Behaviour {
public:
    // Smooth noise of a point, about -1 to 1.
    static float Snoise(Vector2 point);

    float amplitude = 0.04f;
    float waveFrequency = 1;
    float waveSpeed = 1;
    float startPhase = 0;

protected:
    void OnCreate() override;

private:
    REFLECTED(WaterFloatingObject);

    void OnFrame() override;
};

}  // namespace hollowmere
