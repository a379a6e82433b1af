#pragma once

#include "engine/render/ShaderValues.h"
#include "game/environment/lights/DayNightLightBase.h"

namespace engine {
class Light;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace hollowmere {

class DayNightLight;

// A point light drawn as a flat circle into the light texture, on platforms that fake point lights. The engine light
// beside it gives the colour, range and intensity; the circle lies on the layer that only the light camera sees.
class LightFaker : public DayNightLightBase {
public:
    static constexpr const char* CIRCLE_SHADER = "Custom/Light Faker Circle";
    static constexpr const char* CIRCLE_NAME = "LightFakerCircle";
    static constexpr float DEFAULT_INTENSITY_MULTIPLIER = 0.1f;
    static constexpr float MIN_CIRCLE_SCALE = 0.01f;
    // Lying flat, facing up.
    static Quaternion WorldFlatRotation() { return Quaternion::Euler(90, 0, 0); }

    bool SupportsCustomMode() const override { return true; }
    void ApplyLightMode(LightMode newMode) override;
    // For fires and flickering lights, which drive the circle themselves.
    void ApplyExternalState(Color color, float intensity, float range);
    void SetLocalVisualOffset(Vector3 offset);
    // After the platform's features changed.
    void RefreshPolicyState();
    Ref<Light> SourceLight();

    // What the circle shows now.
    float EffectiveIntensity();
    Color DisplayColor() const;
    Ref<MeshRenderer> CircleRenderer() const { return circleRenderer; }

    Weak<MeshRenderer> circleRenderer;
    bool ignoreRangeScale = false;  // keeps the circle's own scale
    float rangeMultiplier = 1;      // circle radius over light range
    float intensityMultiplier = DEFAULT_INTENSITY_MULTIPLIER;
    Ref<Texture> mask;  // the circle's cookie
    bool keptObjectsActiveState = false;
    List<Weak<SceneObject>> keepObjectsActiveAccordingToLightingPolicy;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    REFLECTED(LightFaker);

    Ref<DayNightLight> SiblingDayNightLight() const;
    void EnsureCircleRenderer();
    void CreateCircle();
    void CaptureAuthoredColor();
    void SyncFromSourceLight();
    float BaseIntensity();
    void ApplyCustomSourceColor();
    Ref<Texture> Cookie();
    void ApplyVisual();
    void ApplyPolicyObjects();
    void PassModeToSprites();

    Weak<Light> sourceLight;
    float syncedIntensity = 0;
    Color syncedColor = Color::WHITE;
    float syncedRange = 8;  // already multiplied
    Vector3 localVisualOffset;
    Color authoredColor = Color::WHITE;
    Color externalColor = Color::WHITE;
    bool authoredColorCaptured = false;
    bool hasExternalColor = false;
};

}  // namespace hollowmere
