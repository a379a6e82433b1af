#pragma once

#include "game/environment/lights/DayNightLightBase.h"

namespace engine {
class Light;
}

namespace hollowmere {

// A point light drawn as a flat circle into the light texture, on platforms that fake point lights.
class LightFaker : public DayNightLightBase {
public:
    static constexpr const char* CIRCLE_SHADER = "Custom/Light Faker Circle";
    static constexpr float DEFAULT_INTENSITY_MULTIPLIER = 0.1f;

    bool SupportsCustomMode() const override { return true; }
    void ApplyLightMode(LightMode newMode) override;
    // For fires and flickering lights, which drive the circle themselves.
    void ApplyExternalState(Color color, float intensity, float range);
    void SetLocalVisualOffset(Vector3 offset);
    void RefreshPolicyState();
    Ref<Light> SourceLight();

    bool ignoreRangeScale = false;
    float rangeMultiplier = 1;
    float intensityMultiplier = DEFAULT_INTENSITY_MULTIPLIER;

private:
    REFLECTED(LightFaker);
};

}  // namespace hollowmere
