#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/math/Gradient.h"
#include "engine/render/Light.h"
#include "game/environment/lights/DayNightLightBase.h"

namespace hollowmere {

// Drives an engine light from the time of day: on at night, by day, always, or along a curve and gradient of the sun.
class DayNightLight : public DayNightLightBase {
public:
    // With the intensity now shown, as a share of the configured one.
    Event<float> OnLightIntensityChanged;

    float intensity = 1;
    Gradient colorOverSun;
    Curve intensityOverSun = Curve::Linear(0, 1, 1, 1);

    bool SupportsCustomMode() const override { return true; }
    void ApplyLightMode(LightMode newMode) override;
    float EvaluateIntensity() const;
    bool TryEvaluateColor(Color& color) const;
    void ReleaseAuthoredColor();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(DayNightLight);

    void OnFrame() override { UpdateLight(); }
    void UpdateLight();
    void ApplyCustomColor();
    void SeedColorOverSun();
    void CaptureAuthoredShadows();
    void ApplyLocalShadowPolicy();

    Weak<Light> light;
    LightShadows authoredShadows = LightShadows::None;
    bool authoredShadowsCached = false;
    Color authoredColor = Color::WHITE;
    bool authoredColorCaptured = false;
    bool colorOverSunSeeded = false;
};

}  // namespace hollowmere
