/*
 * Tests which of three looks the clouds take and what each one feeds to the shaders. Graphics tier
 * and platform are read again as frames pass, so a test changes one of them, steps and then checks
 * the quads, the global shader keyword and the property block. On desktop one of two quads is
 * shown; on a console both are hidden and the default one is captured into a texture from above.
 * The drift rule is a pure function and is checked by numbers alone.
 */
#include "engine/platform/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/CloudsController.h"
#include "game/gameflow/GameSettings.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class CloudsControllerTest : public SceneTest {
protected:
    // High keeps the quad itself, Low swaps in the cheap one; no desktop tier draws the texture.
    static void SetTier(GraphicsTier tier) { GameSettings::Instance()->graphicsTier = tier; }

    // The controller's fields are a parameter so that a test can leave one out. In the text below
    // doubled braces come out as single ones and {0} takes these fields. Both quads measure 40 by
    // 20 around the origin, which the capture test relies on.
    static Ref<SceneObject> SpawnClouds(std::string_view controller =
                                            "defaultCloudsQuad: Default, replacedCloudsQuad: "
                                            "Replaced, rtShadowMaterial: clouds_rt") {
        return Spawn(Format(R"(
CloudsController: {{{0}}}
children:
  Default:
    MeshFilter: {{mesh: {{shapes: [{{kind: Ground, size: [40, 0, 20]}}]}}}}
    MeshRenderer: {{material: clouds}}
  Replaced:
    active: false
    MeshFilter: {{mesh: {{shapes: [{{kind: Ground, size: [40, 0, 20]}}]}}}}
    MeshRenderer: {{material: clouds_cheap}}
)",
                            controller));
    }

    // Asks for the state in the hierarchy, so a quad below a hidden parent does not count as
    // shown.
    static bool Shown(const Ref<SceneObject>& clouds, std::string_view quad) {
        return clouds->GetTransform()->Find(quad)->GetSceneObject()->IsActiveInHierarchy();
    }

    static bool KeywordOn() { return Shader::Globals().IsKeywordEnabled(CloudsController::KEYWORD); }

    TemporaryHome home;  // the tier lives in the game settings
};

TEST_F(CloudsControllerTest, EachLookShowsItsOwnQuadAndOnlyTheTextureLookPublishesTheCapture) {
    const Ref<SceneObject> clouds = SpawnClouds();
    // The tier is set after spawning but before the first frame, and nothing is checked until a
    // frame has passed.
    SetTier(GraphicsTier::High);
    StepFrames();
    EXPECT_TRUE(Shown(clouds, "Default"));
    EXPECT_FALSE(Shown(clouds, "Replaced"));
    EXPECT_FALSE(KeywordOn());

    SetTier(GraphicsTier::Low);
    StepFrames();
    EXPECT_FALSE(Shown(clouds, "Default"));
    EXPECT_TRUE(Shown(clouds, "Replaced"));
    const Ref<MeshRenderer> replaced = clouds->GetTransform()->Find("Replaced")->GetComponent<MeshRenderer>();
    // Only the presence of the wind offset is checked, as its value depends on the time that has
    // passed.
    EXPECT_NE(replaced->PropertyBlock().Find("_CloudWindOffset"), nullptr) << "fed the drift";

    SetTier(GraphicsTier::High);
    StepFrames();
    EXPECT_TRUE(Shown(clouds, "Default"));
    EXPECT_TRUE(replaced->PropertyBlock().IsEmpty()) << "the cheap quad forgets what it was fed";
}

TEST_F(CloudsControllerTest, OnAConsoleTheCloudsAreCapturedFromAboveAndTheKeywordFollowsTheLook) {
    // Set before the clouds are spawned, so they already start on a console.
    Application::SetPlatformKind(PlatformKind::Switch);
    const Ref<SceneObject> clouds = SpawnClouds();
    const Ref<CloudsController> controller = clouds->GetComponent<CloudsController>();
    // A resolution of zero would ask for a texture without any pixels; each side is raised to 1
    // instead.
    controller->resolution = 0;
    StepFrames();
    EXPECT_FALSE(Shown(clouds, "Default"));
    EXPECT_FALSE(Shown(clouds, "Replaced"));
    EXPECT_TRUE(KeywordOn());
    ASSERT_TRUE(controller->CloudsRT());
    EXPECT_EQ(controller->CloudsRT()->Size(), Vector2Int(1, 1)) << "never smaller than a pixel";
    EXPECT_EQ(Shader::Globals().GetTexture("_CloudsRT"), controller->CloudsRT());
    EXPECT_FLOAT_EQ(Shader::Globals().GetFloat("_CloudsShadowStrength"), 0.35f);

    // The capture maps the quad's corners onto the texture's, with the world's forward up.
    const Matrix4& capture = controller->ViewProjMatrix();
    // Half of 40 by 20 is 20 and 10, so the far right corner lands on (1, 1) and the near left one
    // on (-1, -1). The texture's y comes from the world's z because the view looks straight down.
    const Vector3 farRight = capture.MultiplyPoint(Vector3(20, 0, 10));
    const Vector3 nearLeft = capture.MultiplyPoint(Vector3(-20, 0, -10));
    EXPECT_NEAR(farRight.x, 1, 1e-4f);
    EXPECT_NEAR(farRight.y, 1, 1e-4f);
    EXPECT_NEAR(nearLeft.x, -1, 1e-4f);
    EXPECT_NEAR(nearLeft.y, -1, 1e-4f);

    // Leaving the console must also clear the global keyword, or shaders would go on sampling a
    // capture that is no longer drawn.
    Application::SetPlatformKind(PlatformKind::Desktop);
    StepFrames();
    EXPECT_FALSE(KeywordOn()) << "cleared on the next frame";
    EXPECT_TRUE(Shown(clouds, "Default"));
}

TEST_F(CloudsControllerTest, TheDriftStepsAtMostATenthOfASecondAndNeverBackwards) {
    // The step is time × (speed + gain × wind), with time held between 0 and 0.1 and wind at 1 at
    // most. So 0.5 s counts as 0.1 × 2 = 0.2, then 0.05 × (1 + 2 × 0.5) = 0.1, and a wind of 3
    // gives 0.05 × (1 + 2 × 1) = 0.15. A negative time gives 0.
    EXPECT_FLOAT_EQ(CloudsController::DriftStep(0.5f, 2, 0, 0), 0.2f);
    EXPECT_FLOAT_EQ(CloudsController::DriftStep(0.05f, 1, 2, 0.5f), 0.1f);
    EXPECT_FLOAT_EQ(CloudsController::DriftStep(0.05f, 1, 2, 3), 0.15f) << "the wind counts up to 1";
    EXPECT_FLOAT_EQ(CloudsController::DriftStep(-1, 1, 2, 1), 0);
}

TEST_F(CloudsControllerTest, AMissingQuadIsReportedOnceAndTheDefaultLookStays) {
    SetTier(GraphicsTier::Low);
    // The Replaced child still exists in the scene but is not assigned: the controller does not
    // look for it by name.
    const Ref<SceneObject> clouds = SpawnClouds("defaultCloudsQuad: Default");
    log.ExpectError("Replaced mode requires replacedCloudsQuad assigned on World Clouds.");
    // Three frames, because the missing quad is met again on each of them and the error must still
    // be written only once.
    StepFrames(3);
    EXPECT_TRUE(Shown(clouds, "Default"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.ToString();
}

}  // namespace
}  // namespace hollowmere
