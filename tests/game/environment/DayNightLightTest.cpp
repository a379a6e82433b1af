/*
 * Checks how lamps follow the sun and how shadow presets change the render settings. The sun is
 * one global shader value, _SunLight; a test sets it, steps a frame and reads what DayNightLight
 * has written into the Light beside it. The preset tests look up settings by enum value, and one
 * applies them to the light and to the static RenderSettings, which it has to put back afterwards.
 */
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "game/environment/lights/DayNightLight.h"
#include "game/environment/lights/EngineShadowPresets.h"
#include "game/environment/lights/SoftShadows.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using LightMode = DayNightLightBase::LightMode;

class DayNightLightTest : public SceneTest {
protected:
    // Shader globals outlive the scene, so the sun goes back to full for whichever test runs next.
    void TearDown() override {
        SetSun(1);
        SceneTest::TearDown();
    }

    static void SetSun(float amount) { Shader::Globals().SetFloat("_SunLight", amount); }

    // Sets the sun and lets the lamp follow it for a frame.
    float IntensityAt(float sun) {
        // The lamp picks up the new sun during the frame, so reading the intensity before the step
        // would give the previous value.
        SetSun(sun);
        StepFrames();
        return light->intensity;
    }

    Ref<SceneObject> lamp = Spawn(R"(
Light: {type: Point, color: [1, 0.5, 0, 1], intensity: 2}
DayNightLight: {mode: Night, intensity: 2}
)");
    Ref<Light> light = lamp->GetComponent<Light>();
    Ref<DayNightLight> dayNight = lamp->GetComponent<DayNightLight>();
};

// Night gives 2 x (1 - sun) and Day gives 2 x sun, with the sun held between 0 and 1: 1.3 counts
// as 1 and -0.5 as 0. A tiny rest such as 2 x 0.0004 = 0.0008 already switches the light off. All
// cases share one lamp, so it also has to come back on after a case that switched it off.
TEST_F(DayNightLightTest, EachModeFollowsTheSunAndALightThatFadesOutIsSwitchedOff) {
    struct Case {
        LightMode mode;
        float sun;
        float intensity;
        bool enabled;
    };
    const Case cases[] = {
        {LightMode::Night, 0, 2, true},      {LightMode::Night, 0.5f, 1, true},
        {LightMode::Night, 1, 0, false},     {LightMode::Night, 0.9996f, 0.0008f, false},
        {LightMode::Night, 1.3f, 0, false},  {LightMode::Night, -0.5f, 2, true},
        {LightMode::Day, 0.25f, 0.5f, true}, {LightMode::Day, 0, 0, false},
        {LightMode::Static, 0, 2, true},     {LightMode::Static, 1, 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("mode {0}, sun {1}", static_cast<int>(test.mode), test.sun));
        dayNight->ApplyLightMode(test.mode);
        EXPECT_NEAR(IntensityAt(test.sun), test.intensity, 1e-4f);
        EXPECT_EQ(light->IsEnabled(), test.enabled);
    }
}

TEST_F(DayNightLightTest, ACustomLightFollowsItsCurveAndKeepsItsOwnColourUnderAWhiteGradient) {
    // The curve runs from 1 at no sun to -1 at full sun and multiplies the configured intensity.
    // At 0.25 it stands at 0.5, which gives 2 x 0.5 = 1.
    dayNight->intensityOverSun = Curve::Linear(0, 1, 1, -1);
    dayNight->ApplyLightMode(LightMode::Custom);
    EXPECT_NEAR(IntensityAt(0.25f), 1, 1e-3f);
    EXPECT_NEAR(IntensityAt(1), 0, 1e-4f) << "a curve below zero gives no light";
    EXPECT_EQ(light->color, Color(1, 0.5f, 0, 1));

    // The step before left the light at 0, so the 2 expected here is the configured intensity and
    // not the last one shown.
    dayNight->intensityOverSun = Curve();
    EXPECT_NEAR(IntensityAt(0.5f), 2, 1e-4f) << "a curve without keys leaves the intensity alone";

    // A coloured gradient replaces the light's colour. Multiplying blue into (1, 0.5, 0) would
    // give black.
    dayNight->colorOverSun = Gradient::Between(Color::BLUE, Color::BLUE);
    IntensityAt(0.5f);
    EXPECT_EQ(light->color, Color::BLUE);
    // The colour is back as soon as the mode changes, with no frame in between.
    dayNight->ApplyLightMode(LightMode::Night);
    EXPECT_EQ(light->color, Color(1, 0.5f, 0, 1)) << "leaving the custom mode gives the light its colour back";
}

TEST_F(DayNightLightTest, ItReportsItsShareOfTheConfiguredIntensity) {
    List<float> shares;
    dayNight->OnLightIntensityChanged.Add(lamp, [&shares](float share) { shares.Add(share); });
    // At night a sun of 0.75 leaves 2 x 0.25 = 0.5, and 0.5 of the configured 2 is a share of
    // 0.25. Only the last report is compared, as there may be several.
    IntensityAt(0.75f);
    ASSERT_FALSE(shares.IsEmpty());
    EXPECT_NEAR(shares.Last(), 0.25f, 1e-4f);
}

TEST(ShadowPresetTest, EachPresetGivesItsShadowsAndAnUnknownOneTheBalancedOnes) {
    EXPECT_EQ(PlatformEngineShadowPresets::Get(PlatformEngineShadowPreset::Console).localLightShadows,
              LightShadows::None);
    EXPECT_TRUE(PlatformEngineShadowPresets::Get(PlatformEngineShadowPreset::Off).IsDisabled());
    // 42 names no preset, so the lookup has to fall back to a default instead of failing. The 9
    // below does the same for the soft shadow quality.
    EXPECT_FLOAT_EQ(PlatformEngineShadowPresets::Get(static_cast<PlatformEngineShadowPreset>(42)).shadowDistance, 120);
    EXPECT_FALSE(PlatformEngineShadowPresets::Get(PlatformEngineShadowPreset::DesktopLike).localLightShadows);

    const SoftShadowQualitySettings low = SoftShadowQualityPresets::Get(SoftShadowQualityPreset::Low);
    EXPECT_EQ(low.directionalSamplingFilter, 16);
    EXPECT_FALSE(low.directionalPcssEnabled);
    EXPECT_EQ(SoftShadowQualityPresets::Get(static_cast<SoftShadowQualityPreset>(9)).directionalSamplingFilter, 48);

    EXPECT_EQ(PlatformEngineShadowPresets::GetDisplayName(PlatformEngineShadowPreset::DesktopLike),
              "Shadow Preset: Desktop");
    EXPECT_EQ(PlatformEngineShadowPresets::IndexOf(PlatformEngineShadowPreset::Console), 6);
}

TEST_F(DayNightLightTest, TheOffPresetTakesTheSunsShadowsAndLeavesTheRestAlone) {
    // Apply writes to static settings that outlive the scene, so the old values are kept for the
    // end. The checks are EXPECT and not ASSERT, which lets the restoring lines run even when one
    // of them fails.
    const float distance = RenderSettings::shadowDistance;
    const ShadowResolution resolution = RenderSettings::shadowResolution;
    const int pixelLights = RenderSettings::pixelLightCount;
    light->shadows = LightShadows::Soft;
    PlatformEngineShadowPresets::Get(PlatformEngineShadowPreset::Off).Apply(light);
    EXPECT_EQ(RenderSettings::shadowQuality, ShadowQuality::Disable);
    EXPECT_EQ(light->shadows, LightShadows::None);
    EXPECT_FLOAT_EQ(RenderSettings::shadowDistance, distance);
    // The light has no shadows at this point, so the soft ones must come from this preset.
    PlatformEngineShadowPresets::Get(PlatformEngineShadowPreset::DesktopLike).Apply(light);
    EXPECT_EQ(light->shadows, LightShadows::Soft);
    EXPECT_FLOAT_EQ(RenderSettings::shadowDistance, 3000);
    RenderSettings::shadowDistance = distance;
    RenderSettings::shadowResolution = resolution;
    RenderSettings::pixelLightCount = pixelLights;
    RenderSettings::shadowQuality = ShadowQuality::All;
}

}  // namespace
}  // namespace hollowmere
