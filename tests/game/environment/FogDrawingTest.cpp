/*
 * Draws a lit cube while a weather's fog fades in, and checks that the fog stays hidden until the
 * draw states it needs are built. GlobalFogUpdate gathers the weather's fog and publishes it to
 * the shader globals, where the test reads it back. Each turn of the loop pairs one update with
 * one Draw, as a running game would.
 */
#include "engine/render/DrawState.h"
#include "engine/render/Shader.h"
#include "game/environment/VerticalFog.h"
#include "game/environment/WeatherComponent.h"
#include "support/DrawingTest.h"

namespace hollowmere {
namespace {

constexpr int MOST_FRAMES = 30;

// A lit cube under a global fog, with a weather whose fog is about to come.
class FogDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Spawn("{MeshFilter: {mesh: {shapes: [{center: [0, 0.5, 0]}]}}, MeshRenderer: {}}");
        sky = Spawn(R"(
children:
  Global: {VerticalFog: {isGlobalController: true}}
  Mist:
    VerticalFog: {fogEnabled: true, color: "#ffffff", intensity: 1, height: 4}
    WeatherComponent: {}
)");
        global = sky->GetTransform()->Find("Global")->GetSceneObject()->GetComponent<VerticalFog>();
        mist = sky->GetTransform()->Find("Mist")->GetSceneObject()->GetComponent<WeatherComponent>();
    }

    static bool IsFogShown() { return Shader::Globals().IsKeywordEnabled(VerticalFog::KEYWORD); }

    Ref<SceneObject> sky;
    Ref<VerticalFog> global;
    Ref<WeatherComponent> mist;
};

TEST_F(FogDrawingTest, AComingFogWaitsForTheStatesItBringsAndTheFrameThatShowsItBuildsNone) {
    global->GlobalFogUpdate();
    Draw();
    ASSERT_FALSE(IsFogShown());
    mist->FadeIn();
    mist->StepFade(0.01f, 1);
    // The frame drawn above had first draws of its own; resetting here keeps them out of the count
    // checked at the end.
    DrawStates::ResetFirstDraws();

    int framesWaited = 0;
    // The update comes before the keyword is tested, so the loop ends with the fog switched on but
    // not yet drawn. The Draw after the loop is then the first frame that shows it.
    for (global->GlobalFogUpdate(); !IsFogShown(); global->GlobalFogUpdate()) {
        // This has to be an ASSERT, which leaves the test; an EXPECT would let the loop run on if
        // the keyword never came.
        ASSERT_LT(framesWaited, MOST_FRAMES) << "the fog never showed";
        EXPECT_TRUE(global->fogEnabled);
        EXPECT_EQ(Shader::Globals().GetFloat("_FogIntensity"), 0) << "nothing of it shows while it waits";
        Draw();
        ++framesWaited;
    }
    EXPECT_GT(framesWaited, 0) << "the lit cube's state with the fog was still to draw";
    Draw();
    EXPECT_GT(Shader::Globals().GetFloat("_FogIntensity"), 0);
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 0) << "the frame that shows the fog builds nothing";
}

}  // namespace
}  // namespace hollowmere
