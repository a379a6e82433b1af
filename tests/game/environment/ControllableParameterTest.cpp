/*
 * Checks how weather parameters reach the clouds, the rain and wind-blown particles. Cloud density
 * is shared static state: weathers that fade in or out supply the entries, and ApplyParameters
 * turns them into one AppliedDensity, so a test has to fade first and apply again before it reads.
 * The particle parameters need no such second step and write straight into the particle system
 * they are given.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "game/environment/CPWParticleWind.h"
#include "game/environment/ControllableParameters.h"
#include "game/environment/WeatherComponent.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// Two weathers with clouds: thick ones of 0.8 and thin ones of 0.3.
class ControllableParameterTest : public SceneTest {
protected:
    // The density table is static, so entries left by another test would compete with the two
    // weathers of this one. Both weathers exist already at this point, because the fixture's
    // fields are built before SetUp runs.
    void SetUp() override { CPCloudsDensity::ClearTable(); }

    void TearDown() override {
        CPCloudsDensity::ClearTable();
        SceneTest::TearDown();
    }

    // Fades a weather by a share of a whole fade.
    static void Fade(const Ref<WeatherComponent>& weather, bool in, float share) {
        // The direction has to be chosen before the step, since StepFade only moves the fade along
        // the way it was last told to go.
        if (in) weather->FadeIn();
        if (!in) weather->FadeOut();
        weather->StepFade(share, 1);
    }

    Ref<SceneObject> sky = Spawn(R"(
children:
  Storm: {WeatherComponent: {parameters: {parameters: [{type: CPCloudsDensity, density: 0.8}]}}}
  Drizzle: {WeatherComponent: {parameters: {parameters: [{type: CPCloudsDensity, density: 0.3}]}}}
)");
    // At looks inside sky, so sky has to stay declared above these two fields.
    Ref<WeatherComponent> storm = At<WeatherComponent>(sky, "Storm");
    Ref<WeatherComponent> drizzle = At<WeatherComponent>(sky, "Drizzle");
};

TEST_F(ControllableParameterTest, CloudsTakeTheThickestWeatherAndCrossFadeWhileOneLeavesForAnother) {
    Fade(storm, true, 1);
    Fade(drizzle, false, 1);
    CPCloudsDensity::ApplyParameters();
    EXPECT_NEAR(CPCloudsDensity::AppliedDensity, 0.8f, 1e-5f);

    // The storm falls to 0.6 and the drizzle rises to 0.4, which blends to 0.8 x 0.6 + 0.3 x 0.4 =
    // 0.6. The larger product alone would be 0.48.
    Fade(storm, false, 0.4f);
    Fade(drizzle, true, 0.4f);
    CPCloudsDensity::ApplyParameters();
    EXPECT_NEAR(CPCloudsDensity::AppliedDensity, 0.6f, 1e-5f) << "a blend of the two weathers' own densities";

    // The storm is still fading out, so the remaining 0.6 brings it to zero without another
    // FadeOut.
    storm->StepFade(0.6f, 1);
    CPCloudsDensity::ApplyParameters();
    EXPECT_NEAR(CPCloudsDensity::AppliedDensity, 0.3f * 0.4f, 1e-5f) << "with the storm gone, the largest entry";
    EXPECT_NEAR(CPCloudsDensity::ResolveDensityForClouds(), 0.12f, 1e-5f);
}

// A weather leaves with its scene, as when the player goes back to the menu; the next game's sky is its own.
TEST_F(ControllableParameterTest, AWeatherThatIsGoneNoLongerHoldsTheClouds) {
    Fade(storm, true, 1);
    Fade(drizzle, true, 1);
    // Both weathers are fully in and neither is leaving, so the larger density wins: 0.8, not a
    // sum of 1.1 or a mean of 0.55.
    CPCloudsDensity::ApplyParameters();
    ASSERT_NEAR(CPCloudsDensity::AppliedDensity, 0.8f, 1e-5f);

    DestroyNow(storm->GetSceneObject());
    CPCloudsDensity::ApplyParameters();
    EXPECT_NEAR(CPCloudsDensity::AppliedDensity, 0.3f, 1e-5f);
}

TEST_F(ControllableParameterTest, RainParticlesComeAsThickAsTheWeatherAndGoWithIt) {
    const Ref<SceneObject> rain = Spawn("ParticleSystem: {}");
    const Ref<CPParticleEmission> emission = New<CPParticleEmission>();
    emission->defaultValue = 40;
    emission->particleSystem = rain->GetComponent<ParticleSystem>();
    // The rate is a share of defaultValue: 40 x 0.5 = 20. A share of zero switches off the whole
    // object, so a later share above zero has to switch it on again.
    emission->UpdateParameter(0.5f, storm);
    EXPECT_FLOAT_EQ(rain->GetComponent<ParticleSystem>()->rateOverTime.constant, 20);
    emission->UpdateParameter(0, storm);
    EXPECT_FALSE(rain->IsActiveSelf());
    emission->UpdateParameter(1, storm);
    EXPECT_TRUE(rain->IsActiveSelf());
}

TEST_F(ControllableParameterTest, WindChangesTheAuthoredParticleValues) {
    const Ref<SceneObject> leaves = Spawn("ParticleSystem: {startColor: [1, 1, 1, 0.8], rateOverTime: 10}");
    const Ref<ParticleSystem> particles = leaves->GetComponent<ParticleSystem>();
    const std::pair<float, float> alphaCases[] = {{-1, 0.8f}, {0.5f, 0.2f}};
    for (const auto& [affected, expected] : alphaCases) {
        // The wind writes into the particle system itself, so the authored alpha is put back
        // before each case.
        particles->startColor = ParticleColor(Color(1, 1, 1, 0.8f));
        const Ref<CPWParticleWindAlpha> alpha = New<CPWParticleWindAlpha>();
        alpha->particleSystem = particles;
        alpha->alphaAffectedByWind = affected;
        EXPECT_TRUE(alpha->DoWindAffection(0.5f));
        EXPECT_NEAR(particles->startColor.color.a, expected, 1e-5f) << affected;
    }

    const Ref<CPWParticleWindRateOverTime> rate = New<CPWParticleWindRateOverTime>();
    rate->particleSystem = particles;
    // A negative setting makes the wind raise the rate: 10 + 4 x 0.5 = 12.
    rate->rateOverTimeAffectedByWind = -4;
    rate->DoWindAffection(0.5f);
    EXPECT_FLOAT_EQ(particles->rateOverTime.constant, 12);

    log.ExpectError("CPWParticleWind null particle system");
    EXPECT_FALSE(New<CPWParticleWindSize>()->DoWindAffection(1));
}

}  // namespace
}  // namespace hollowmere
