/*
 * Checks how the fogs of several weathers are blended into the single global one and how zones
 * around the player thin it out. Each weather carries a fade weight, GlobalFogUpdate combines the
 * weighted fogs into its own fields, and the result goes to the shader globals. Settled weathers
 * are averaged, while one fading out and one fading in are mixed by the progress of the change.
 * The zone tests call the trigger callbacks directly, so no physics step is needed.
 */
#include "engine/render/Shader.h"
#include "game/environment/VerticalFog.h"
#include "game/environment/WeatherComponent.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// A global fog and two weathers with fogs of their own: a white one of 1 and a black one of 0.5.
class VerticalFogTest : public PlayerDataTest {
protected:
    // The direction has to be set first, as StepFade only moves the fade along. With a length of
    // 1, the step is also the share of the fade that is covered.
    static void Fade(const Ref<WeatherComponent>& weather, bool in, float share) {
        if (in) weather->FadeIn();
        if (!in) weather->FadeOut();
        weather->StepFade(share, 1);
    }

    static float PublishedIntensity() { return Shader::Globals().GetFloat("_FogIntensity"); }

    // Members are initialised in the order they are declared, and the three below look themselves
    // up in sky, so it must stay above them.
    Ref<SceneObject> sky = Spawn(R"(
children:
  Global: {VerticalFog: {isGlobalController: true}}
  White:
    VerticalFog: {fogEnabled: true, color: "#ffffff", intensity: 1, height: 1}
    WeatherComponent: {}
  Black:
    VerticalFog: {fogEnabled: true, color: "#000000", intensity: 0.5, height: 4}
    WeatherComponent: {}
)");
    Ref<VerticalFog> global = At<VerticalFog>(sky, "Global");
    Ref<WeatherComponent> white = At<WeatherComponent>(sky, "White");
    Ref<WeatherComponent> black = At<WeatherComponent>(sky, "Black");
};

TEST_F(VerticalFogTest, SettledWeathersAverageTheirFogsByWeight) {
    Fade(white, true, 1);
    Fade(black, true, 1);
    global->GlobalFogUpdate();
    EXPECT_TRUE(global->fogEnabled);
    EXPECT_FLOAT_EQ(global->intensity, 1) << "the weights add up to 1.5, held at 1";
    // White weighs 1 and black 0.5, their intensities at full fade. White alone adds red, giving 1
    // / 1.5, and the height is (1 × 1 + 0.5 × 4) / 1.5 = 2.
    EXPECT_NEAR(global->color.r, 1 / 1.5f, 1e-4f);
    EXPECT_NEAR(global->height, (1 + 0.5f * 4) / 1.5f, 1e-4f);
    EXPECT_NEAR(PublishedIntensity(), 1, 1e-4f);
}

TEST_F(VerticalFogTest, WhileOneWeatherGivesWayToAnotherTheFogsCrossFade) {
    Fade(white, true, 1);
    Fade(white, false, 0.3f);
    Fade(black, true, 0.3f);
    global->GlobalFogUpdate();
    // Every value is mixed by the 0.3 already covered: red 0.7, height 1.9 and intensity 0.85. The
    // average by weight used for settled weathers would give a red of 0.7 / 0.85, about 0.82.
    EXPECT_NEAR(global->color.r, 0.7f, 1e-4f);
    EXPECT_NEAR(global->height, 1 + 3 * 0.3f, 1e-4f);
    EXPECT_NEAR(global->intensity, 1 - 0.5f * 0.3f, 1e-4f);
}

TEST_F(VerticalFogTest, WithoutAnyFogTheGlobalOneIsSwitchedOff) {
    global->GlobalFogUpdate();
    EXPECT_FALSE(global->fogEnabled);
    EXPECT_EQ(PublishedIntensity(), 0);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("VERT_FOG"));
    // The expected error is announced before the call that logs it. The fog of a single weather
    // may not run the global update.
    log.ExpectError("Calling GlobalFogUpdate() for a non-global controller.");
    At<VerticalFog>(sky, "White")->GlobalFogUpdate();
}

// Two overlapping zones round the player, who stands 2 units inside the first.
class VerticalFogZoneTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // West begins at x 0, so the player is 2 units deep in it. Middle begins at x 2, which
        // puts the player right on its edge.
        player->position.SetValue({2, 0, 10});
        zones = Spawn(R"(
children:
  West: {position: [10, 0, 10], BoxCollider: {size: [20, 4, 20], isTrigger: true}, VerticalFogDisableZone: {}}
  Middle: {position: [10, 0, 10], BoxCollider: {size: [16, 4, 16], isTrigger: true}, VerticalFogDisableZone: {}}
)");
    }

    Ref<SceneObject> zones;
};

TEST_F(VerticalFogZoneTest, TheFogThinsInsideAZoneAndLeavingAnotherZoneKeepsItThin) {
    const Ref<Collider> body = game->playerController->GetComponentInChildren<Collider>(Inactive::Include);
    ASSERT_TRUE(body);
    auto* west = static_cast<ITriggerListener*>(At<VerticalFogDisableZone>(zones, "West").Get());
    auto* middle = static_cast<ITriggerListener*>(At<VerticalFogDisableZone>(zones, "Middle").Get());
    // Middle is entered first and left first, so its exit comes while West still holds the player.
    // That exit must not clear the amount West gives.
    middle->OnTriggerEnter(body);
    west->OnTriggerEnter(body);
    EXPECT_NEAR(VerticalFogDisableZone::GetFogDisableAmount(), 0.4f, 1e-4f);
    // The coefficient is what is left of the fog: 1 - 0.4 = 0.6.
    EXPECT_NEAR(VerticalFogGlobalK::GlobalFogCoefficient(), 0.6f, 1e-4f);

    middle->OnTriggerExit(body);
    EXPECT_NEAR(VerticalFogDisableZone::GetFogDisableAmount(), 0.4f, 1e-4f) << "the player is still in the west zone";
    west->OnTriggerExit(body);
    EXPECT_EQ(VerticalFogDisableZone::GetFogDisableAmount(), 0);
}

}  // namespace
}  // namespace hollowmere
