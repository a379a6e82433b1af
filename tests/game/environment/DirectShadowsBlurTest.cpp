/*
 * Checks how weathers blur the sun's shadows. Each CPDirectShadowsBlur keeps its own strength from
 * UpdateParameter, and the static ApplyParameters then picks the strongest and writes the result
 * into both the soft shadows component and the light. The sun's own softness has to survive this,
 * so that it can be given back.
 */
#include "engine/render/Light.h"
#include "game/environment/CPDirectShadowsBlur.h"
#include "game/environment/lights/SoftShadows.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class DirectShadowsBlurTest : public SceneTest {
protected:
    Ref<SceneObject> sun = Spawn(R"(
Light: {type: Directional, shadows: Soft, shadowSoftness: 1}
DirectionalSoftShadows: {nearSoftness: 1.5}
)");
};

TEST_F(DirectShadowsBlurTest, TheStrongestWeatherAddsItsBlurToTheSunsOwnSoftness) {
    const Ref<CPDirectShadowsBlur> rain = New<CPDirectShadowsBlur>();
    const Ref<CPDirectShadowsBlur> mist = New<CPDirectShadowsBlur>();
    mist->additionalBlur = 3;
    // The blurs do not add up: rain brings 2 x 0.5 = 1 and mist 3 x 0.1 = 0.3, and only rain's 1
    // joins the sun's 1.5.
    rain->UpdateParameter(0.5f, nullptr);
    mist->UpdateParameter(0.1f, nullptr);
    CPDirectShadowsBlur::ApplyParameters();
    EXPECT_FLOAT_EQ(sun->GetComponent<DirectionalSoftShadows>()->nearSoftness, 2.5f) << "1.5 of its own and 2 x 0.5";
    EXPECT_FLOAT_EQ(sun->GetComponent<Light>()->shadowSoftness, 2.5f);

    // nearSoftness itself was overwritten with 2.5, so getting 1.5 back shows that the sun's own
    // value is remembered apart from it.
    rain->UpdateParameter(0, nullptr);
    mist->UpdateParameter(0, nullptr);
    CPDirectShadowsBlur::ApplyParameters();
    EXPECT_FLOAT_EQ(sun->GetComponent<Light>()->shadowSoftness, 1.5f) << "clear skies give it back";
}

// A weather leaves with its scene, as when the player goes back to the menu.
TEST_F(DirectShadowsBlurTest, AWeatherThatIsGoneNoLongerBlursTheSun) {
    Ref<CPDirectShadowsBlur> mist = New<CPDirectShadowsBlur>();
    mist->UpdateParameter(1, nullptr);
    CPDirectShadowsBlur::ApplyParameters();
    ASSERT_FLOAT_EQ(sun->GetComponent<Light>()->shadowSoftness, 3.5f);

    // This is the last reference the test holds. Once the object is freed, its full blur of 2 has
    // to be gone from the next ApplyParameters.
    mist = nullptr;
    FreeUnreferenced();
    CPDirectShadowsBlur::ApplyParameters();
    EXPECT_FLOAT_EQ(sun->GetComponent<Light>()->shadowSoftness, 1.5f);
}

}  // namespace
}  // namespace hollowmere
