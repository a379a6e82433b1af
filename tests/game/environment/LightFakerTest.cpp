/*
 * Checks the flat circles that stand in for real point lights on the low graphics tier, and the
 * manager that draws them into a light texture. A LightFaker reads its source light, switches that
 * light off and shows a circle whose size and strength follow the light, its mode and the sun.
 * LightRTManager holds the camera that sees only those circles and the keyword that tells shaders
 * to use the texture. The sun, the keyword and the tier are shared state, so the fixture sets the
 * tier before each test and puts the sun back after it.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/environment/lights/DayNightLight.h"
#include "game/environment/lights/LightFaker.h"
#include "game/environment/lights/LightRTManager.h"
#include "game/gameflow/GameSettings.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

using LightMode = DayNightLightBase::LightMode;

class LightFakerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        FakePointLights(true);
    }

    void TearDown() override {
        // Shader globals are shared by the whole process, so a sun left at another value would
        // reach the tests that run later.
        Shader::Globals().SetFloat("_SunLight", 1);
        SceneTest::TearDown();
    }

    // Low is the desktop tier that fakes point lights.
    static void FakePointLights(bool faked) {
        GameSettings::Instance()->graphicsTier = faked ? GraphicsTier::Low : GraphicsTier::High;
    }

    static Ref<LightFaker> SpawnFaker(std::string_view extra = "") {
        // Format reads doubled braces as literal ones, so {0} is the only place filled in. The
        // extra text lands at the top level of the lamp and adds a component beside the faker.
        const Ref<SceneObject> lamp = Spawn(Format(R"(
Light: {{type: Point, color: [1, 0.5, 0, 1], intensity: 2, range: 4}}
LightFaker: {{mode: Static, intensityMultiplier: 0.5}}
{0}
)",
                                                   extra));
        return lamp->GetComponent<LightFaker>();
    }

    static Vector3 CircleScale(const Ref<LightFaker>& faker) {
        return faker->CircleRenderer()->GetTransform()->LocalScale();
    }

    // Being a member, it is constructed before SetUp runs, so the home is already in place when
    // the tier is first written.
    TemporaryHome home;  // the tier lives in the game settings
};

TEST_F(LightFakerTest, ItsCircleLiesFlatOnTheFakeLightLayerAsWideAsTheLightReaches) {
    const Ref<LightFaker> faker = SpawnFaker();
    StepFrames();
    const Ref<MeshRenderer> circle = faker->CircleRenderer();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->GetSceneObject()->Name(), "LightFakerCircle");
    EXPECT_EQ(circle->GetSceneObject()->Layer(), 9);
    EXPECT_EQ(circle->SharedMaterial()->GetShader(), Shader::Find(LightFaker::CIRCLE_SHADER));
    EXPECT_NEAR(circle->GetTransform()->Forward().y, -1, 1e-4f)
        << "the quad's face, on its back side, turns to the sky";
    // A range of 4 reaches out both ways, which makes the circle 8 across. The strength checked
    // next is the light's intensity of 2 times the multiplier of 0.5.
    EXPECT_EQ(CircleScale(faker), Vector3(8, 8, 1));
    EXPECT_FLOAT_EQ(circle->PropertyBlock().GetFloat("_Intensity"), 1);
    EXPECT_TRUE(circle->IsEnabled());

    faker->SourceLight()->range = 0;
    StepFrames();
    EXPECT_EQ(CircleScale(faker), Vector3(0.01f, 0.01f, 1)) << "never shrinks to nothing";

    faker->ignoreRangeScale = true;
    // A range of 3 would give a circle 6 across. With ignoreRangeScale set, the scale stays where
    // the last update left it.
    faker->SourceLight()->range = 3;
    StepFrames();
    EXPECT_EQ(CircleScale(faker), Vector3(0.01f, 0.01f, 1)) << "keeps its own scale";
}

TEST_F(LightFakerTest, TheCircleFollowsTheSunByModeAndGoesOutWithIt) {
    const Ref<LightFaker> faker = SpawnFaker();
    struct Case {
        LightMode mode;
        float sun;
        float intensity;
    };
    // Night takes 1 minus the sun and is held at 0, so a sun of 1.3 gives 0 and not -0.3. Day
    // takes the sun as it is, and Static takes no notice of it. The lamp's own strength is 2 × 0.5
    // = 1, so the numbers are the bare factors.
    const Case cases[] = {
        {LightMode::Night, 0, 1},       {LightMode::Night, 0.5f, 0.5f}, {LightMode::Night, 1.3f, 0},
        {LightMode::Day, 0.25f, 0.25f}, {LightMode::Static, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("mode {0}, sun {1}", static_cast<int>(test.mode), test.sun));
        Shader::Globals().SetFloat("_SunLight", test.sun);
        // No frame passes between the change of sun and the checks, so applying the mode must
        // bring the circle up to date at once.
        faker->ApplyLightMode(test.mode);
        EXPECT_NEAR(faker->EffectiveIntensity(), test.intensity, 1e-5f);
        EXPECT_EQ(faker->CircleRenderer()->IsEnabled(), test.intensity > 0.001f);
        EXPECT_FALSE(faker->SourceLight()->IsEnabled()) << "the circle alone carries it";
    }
}

TEST_F(LightFakerTest, AFireTintsTheAuthoredColourByTheRatioOfItsOwn) {
    const Ref<LightFaker> faker = SpawnFaker();
    faker->ApplyLightMode(LightMode::Day);
    // Red and green come out at the 0.5 passed in, from authored values of 1 and 0.5. Blue is
    // authored as 0, so there is nothing to scale and it stays 0.
    faker->ApplyExternalState(Color(0.5f, 0.5f, 0.5f), 3, 2);
    const Color shown = faker->DisplayColor();
    EXPECT_NEAR(shown.r, 0.5f, 1e-5f);
    EXPECT_NEAR(shown.g, 0.5f, 1e-5f);
    EXPECT_NEAR(shown.b, 0, 1e-5f) << "an authored channel of zero carries no tint";
    // The last argument replaces the reach: 2 each way makes 4 across, where the lamp's own range
    // of 4 would give 8.
    EXPECT_EQ(CircleScale(faker), Vector3(4, 4, 1));
}

TEST_F(LightFakerTest, ACustomLightTakesItsCurveFromTheDayNightLightBesideIt) {
    const Ref<LightFaker> faker = SpawnFaker("DayNightLight: {mode: Custom, intensity: 2}");
    const Ref<DayNightLight> dayNight = faker->GetComponent<DayNightLight>();
    dayNight->intensityOverSun = Curve::Linear(0, 1, 1, 0);
    faker->ApplyLightMode(LightMode::Custom);
    EXPECT_EQ(dayNight->Mode(), LightMode::Custom) << "the two keep one mode";
    Shader::Globals().SetFloat("_SunLight", 0.25f);
    // The curve falls from 1 to 0 and stands at 0.75 for a sun of 0.25; that is multiplied by the
    // intensity of 2 and the faker's 0.5. The sun changed after the mode was applied, so the value
    // is worked out when asked for.
    EXPECT_NEAR(faker->EffectiveIntensity(), 2 * 0.75f * 0.5f, 1e-4f);
}

TEST_F(LightFakerTest, WithRealPointLightsNoCircleIsDrawnAndTheTextureIsLeftOut) {
    // This undoes the tier chosen in SetUp and must come before the spawn, so that the faker
    // starts under the real-light policy.
    FakePointLights(false);
    const Ref<LightFaker> faker = SpawnFaker();
    StepFrames();
    EXPECT_FALSE(faker->CircleRenderer()->IsEnabled());
    EXPECT_TRUE(faker->SourceLight()->IsEnabled());
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled(LightRTManager::KEYWORD));
}

TEST_F(LightFakerTest, TheManagerKeepsTheKeywordOnOnlyWhileFakeLightsAreFaked) {
    const Ref<LightFaker> faker = SpawnFaker();
    StepFrames();
    // The test spawns no manager; one exists once a faker has run for a frame.
    const Ref<LightRTManager> manager = LightRTManager::Existing();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->HasFakers());
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled(LightRTManager::KEYWORD));
    // Bit 9 is the layer the circles are put on, so this camera sees nothing of the ordinary
    // scene. The two numbers have to change together.
    EXPECT_EQ(manager->LightCamera()->cullingMask, 1 << 9);
    EXPECT_FALSE(manager->LightCamera()->IsEnabled()) << "it draws only when the world camera is about to";

    FakePointLights(false);
    // The tier is written straight into the settings, and ApplyPolicy carries the change over to
    // the keyword without waiting for a frame.
    LightRTManager::ApplyPolicy();
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled(LightRTManager::KEYWORD));
    FakePointLights(true);
    LightRTManager::ApplyPolicy();
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled(LightRTManager::KEYWORD));

    // Disabling the only faker has the same effect as changing the tier: the keyword goes off and
    // the published strength drops to 0.
    faker->SetEnabled(false);
    StepFrames();
    EXPECT_FALSE(manager->HasFakers());
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled(LightRTManager::KEYWORD));
    EXPECT_FLOAT_EQ(Shader::Globals().GetFloat("_LightRTIntensity"), 0);
}

TEST_F(LightFakerTest, TheTextureIsAsLargeAsTheWorldPictureOrFollowsItsAspect) {
    const Ref<SceneObject> cameraObject = Spawn("Camera: {}");
    const Ref<Camera> camera = cameraObject->GetComponent<Camera>();
    camera->targetTexture = New<RenderTexture>(320, 180);
    EXPECT_EQ(LightRTManager::WantedTextureSize(camera), Vector2Int(320, 180));
    camera->targetTexture = New<RenderTexture>(301, 200);
    EXPECT_EQ(LightRTManager::WantedTextureSize(camera), Vector2Int(301, 200));
    // Without a camera there is no picture to measure, and a square of 512 is used.
    EXPECT_EQ(LightRTManager::WantedTextureSize(nullptr), Vector2Int(512, 512));
}

}  // namespace
}  // namespace hollowmere
