/*
 * Checks how the time of day, the weather and the graphics settings change the light, the fog and
 * the grass. The fixture starts a new game with the player in the yard and keeps the environment
 * engine as its clock. Each test sets an hour, a weather, a graphics tier or a place, lets frames
 * run where the change needs time, and reads the result from lights, shader globals or the pixels
 * of a texture. Values for clear weather or noon are stored first, since later ones are judged
 * against them.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/CloudsController.h"
#include "game/environment/DeformTextureCamera.h"
#include "game/environment/DeformingGrass.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/TimeOfDayPresets.h"
#include "game/environment/WeatherComponent.h"
#include "game/environment/WeatherSystem.h"
#include "game/environment/ZombieFog.h"
#include "game/environment/lights/GlobalShaderParameters.h"
#include "game/environment/lights/LightRTManager.h"
#include "game/environment/lights/LightsSystem.h"
#include "game/environment/lights/SoftShadows.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class EnvironmentPlayTest : public GamePlayTest {
protected:
    // The order matters: the player can be placed and the engine fetched once there is a game. The
    // fade is cleared at once so that it does not darken the pictures, and half a second lets the
    // scene settle.
    void SetUp() override {
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        clock = EnvironmentEngine::Instance();
        RunFor(0.5f);
    }

    static Vector3 PlayerPosition() { return MainGame::GetPlayerController()->View()->GetTransform()->Position(); }

    // The yard has no ground of its own yet: grass, a well, trees, graves, a lamp and a fire round the player.
    static void LayOutAYard(Vector3 centre) {
        // The tiles cover 17 by 9 places round the centre, reaching 8 * 0.96 = 7.68 to each side
        // and 4 * 1.2 = 4.8 north and south.
        constexpr float TILE_X = 0.96f;
        constexpr float TILE_Z = 1.2f;
        for (int x = -8; x <= 8; ++x) {
            for (int z = -4; z <= 4; ++z) {
                // Picks one of four grass tiles by place, so the pattern is mixed but the same in
                // each run. For x = 1, z = 0 it is 1 + 3 % 4 = 4. The absolute value comes before
                // the remainder, which would otherwise be negative for some places and name no
                // tile.
                const std::string tile = Format("ground_grass_{0}", 1 + Math::Abs(x * 3 + z) % 4);
                Place(tile, centre + Vector3(x * TILE_X, 0, z * TILE_Z), SpritePose::Ground);
            }
        }
        Place("tree_oak_green", centre + Vector3(-2.4f, 0, 1.4f), SpritePose::Upright);
        Place("tree_oak_red", centre + Vector3(2.8f, 0, 1.8f), SpritePose::Upright);
        Place("well", centre + Vector3(-1.2f, 0, -0.6f), SpritePose::Upright);
        Place("gravestone_cross", centre + Vector3(1.4f, 0, 0.4f), SpritePose::Upright);
        Place("gravestone_round", centre + Vector3(2.2f, 0, 0.3f), SpritePose::Upright);
        // The lamp and the fire are loaded as whole objects and not placed as bare sprites. The
        // light texture test counts on the lamp's offset from the centre.
        const Ref<SceneObject> lamp = Instantiate(Assets::Load<SceneObject>("decoration/lamp"));
        lamp->GetTransform()->SetPosition(centre + Vector3(0.8f, 0, -1.0f));
        const Ref<SceneObject> fire = Instantiate(Assets::Load<SceneObject>("decoration/fire"));
        fire->GetTransform()->SetPosition(centre + Vector3(-2.6f, 0, -1.6f));
    }

    // Builds an object that is nothing but a sprite, lying flat for the ground or standing upright
    // for trees, stones and the well.
    static Ref<SceneObject> Place(const std::string& spriteName, Vector3 position, SpritePose pose) {
        const Ref<SceneObject> object = New<SceneObject>(spriteName);
        object->GetTransform()->SetPosition(position);
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Find(spriteName);
        renderer->pose = pose;
        return object;
    }

    // Writing the setting is followed at once by reapplying the platform features, so the checks
    // after the call see the new tier at work.
    static void SetGraphicsTier(GraphicsTier tier) {
        GameSettings::Instance()->graphicsTier = tier;
        PlatformFeatures::ReapplyAll();
    }

    // The light texture at the screen point of a place in the world.
    static Color32 LightTextureAt(Vector3 position) {
        // Not checked for null here: a test must first make sure that the manager exists, as it
        // does on the low tier.
        const Ref<LightRTManager> manager = LightRTManager::Existing();
        const Picture picture = manager->LightRT()->ReadPixels();
        const Vector3 viewport = CameraSystem::Instance()->WorldCamera()->WorldToViewportPoint(position);
        // Viewport coordinates run from 0 to 1 across the view, so they are scaled by the
        // texture's own size: 0.5 in a picture 400 wide is column 200. The place must be in view.
        return picture.At(Math::ToInt(viewport.x * picture.width), Math::ToInt(viewport.y * picture.height));
    }

    // Set in SetUp and shared by the tests to move the time of day and the preset.
    Ref<EnvironmentEngine> clock;
};

TEST_F(EnvironmentPlayTest, InTheYardANewGameRunsTheClockUnderTheOutdoorLight) {
    ASSERT_TRUE(clock);
    ASSERT_TRUE(clock->TimesOfDay());
    EXPECT_EQ(clock->TimesOfDay()->Name(), "outdoor");
    const Ref<EnvironmentData> record = MainGame::Instance()->GetGameSave()->environmentData;
    EXPECT_EQ(clock->Data(), record) << "the clock writes into the game's record";
    EXPECT_EQ(record->Day(), 1);

    // Fifteen minutes to the day; a new game's first daylight goes at a third of that pace until Masonry is learnt,
    // and the night at the full pace.
    const float morning = record->TimeOfDay();
    // The time of day is a fraction of a day of 900 seconds. Three seconds are 3 / 900 = 0.0033 at
    // the full pace and 0.0011 at a third of it, so the tolerance of 0.0002 tells the two apart.
    RunFor(3);
    EXPECT_NEAR(record->TimeOfDay() - morning, 3.0f / 900 / 3, 0.0002f) << "the first day's daylight";
    // Set to a known hour of the night, so the advance can be measured from 0.9 itself.
    clock->SetTimeOfDay(0.9f);
    RunFor(3);
    EXPECT_NEAR(record->TimeOfDay() - 0.9f, 3.0f / 900, 0.0002f) << "the first night";

    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    // Going indoors and out again must switch the weather's pause and the sound layer both ways.
    // The short runs let the change of preset take effect.
    clock->SetTimeOfDayPreset("church");
    RunFor(0.1f);
    EXPECT_EQ(record->timeOfDayPresetName, "church");
    EXPECT_TRUE(weather->IsWeatherPaused()) << "no weather indoors";
    EXPECT_EQ(clock->ResolveIndoorAudioLayer(), AudioMixerSnapshotLayer::IndoorChurch);
    clock->SetTimeOfDayPreset("outdoor");
    RunFor(0.1f);
    EXPECT_FALSE(weather->IsWeatherPaused());
    EXPECT_EQ(clock->ResolveIndoorAudioLayer(), AudioMixerSnapshotLayer::Default);
}

TEST_F(EnvironmentPlayTest, TheYardIsBrightAtNoonAndMoonlitAtNight) {
    LayOutAYard(PlayerPosition());
    const Ref<Light> sun = LightsSystem::Instance()->SunLight();

    clock->SetTimeOfDay(0.5f);
    // Read with no frame run in between, so setting the hour must update the light at once. Noon
    // is 0.5 and midnight 0.
    EXPECT_FLOAT_EQ(GlobalShaderParameters::Instance()->sunLight, 1);
    const float noonSun = sun->intensity;
    const Color noonAmbient = RenderSettings::ambientLight;
    Screenshot("environment_yard_noon");

    clock->SetTimeOfDay(0.0f);
    EXPECT_FLOAT_EQ(GlobalShaderParameters::Instance()->sunLight, 0);
    EXPECT_LT(sun->intensity, noonSun);
    // Night must be clearly darker and not just a little: below 60 percent of the noon's grey
    // value.
    EXPECT_LT(RenderSettings::ambientLight.Grayscale(), noonAmbient.Grayscale() * 0.6f);
    Screenshot("environment_yard_night");

    clock->SetTimeOfDay(0.75f);
    Screenshot("environment_yard_dusk");
}

TEST_F(EnvironmentPlayTest, RainDimsTheNoonAndWetsTheLensUntilTheWeatherIsReset) {
    LayOutAYard(PlayerPosition());
    clock->SetTimeOfDay(0.5f);
    // Ambient light and shadow softness are noted in clear weather, as the rain and its end are
    // both measured against them.
    const float clearAmbient = RenderSettings::ambientLight.Grayscale();
    const Ref<Light> sun = Scenes::FindComponent<DirectionalSoftShadows>()->GetComponent<Light>();
    const float clearSoftness = sun->shadowSoftness;
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    weather->SetWeatherState("Rain", true);
    // The rain comes in gradually, and 4.5 seconds are enough for it to reach its full strength of
    // 1. The reset below gets the same time to bring it back to 0.
    RunFor(4.5f);
    EXPECT_FLOAT_EQ(weather->FindComponent("Rain")->Intensity(), 1);
    EXPECT_LT(RenderSettings::ambientLight.Grayscale(), clearAmbient);
    EXPECT_FLOAT_EQ(sun->shadowSoftness, clearSoftness + 2) << "the overcast sky blurs the shadows";
    Screenshot("environment_yard_rain");

    weather->ResetWeatherState();
    RunFor(4.5f);
    EXPECT_FLOAT_EQ(weather->FindComponent("Rain")->Intensity(), 0);
    // The clock has run on for nine seconds since noon was set, so the ambient light is compared
    // with a small tolerance.
    EXPECT_NEAR(RenderSettings::ambientLight.Grayscale(), clearAmbient, 0.02f);
    EXPECT_FLOAT_EQ(sun->shadowSoftness, clearSoftness);

    weather->SetWeatherState("Mist", true);
    RunFor(4.5f);
    EXPECT_GT(Shader::Globals().GetFloat("_FogIntensity"), 0.5f);
    Screenshot("environment_yard_mist");
}

TEST_F(EnvironmentPlayTest, OnLowTheLampsLightTheGroundThroughTheLightTexture) {
    const Vector3 centre = PlayerPosition();
    LayOutAYard(centre);
    SetGraphicsTier(GraphicsTier::Low);
    clock->SetTimeOfDay(0.0f);
    Screenshot("environment_yard_night_low");

    const Ref<LightRTManager> manager = LightRTManager::Existing();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled(LightRTManager::KEYWORD));
    // The lamp stands at 0.8, so this spot is 0.28 east of it, in its glow. The other is several
    // units from both lamp and fire and must stay nearly black.
    const Vector3 underTheLamp = centre + Vector3(1.08f, 0, -1.0f);
    const Vector3 farFromAnyLight = centre + Vector3(6, 0, 4);
    EXPECT_GT(LightTextureAt(underTheLamp).r, 60) << "the lantern's glow";
    EXPECT_LT(LightTextureAt(farFromAnyLight).r, 8);

    clock->SetTimeOfDay(0.5f);
    RunFor(0.1f);
    // The texture has to be drawn again for the new hour before its pixels are read.
    StepAndDraw();
    EXPECT_LT(LightTextureAt(underTheLamp).r, 8) << "out by day";

    SetGraphicsTier(GraphicsTier::High);
    StepAndDraw();
    // The keyword must also go off when the tier is raised, or the shaders would go on using the
    // light texture.
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled(LightRTManager::KEYWORD)) << "real lights again";
}

TEST_F(EnvironmentPlayTest, OnAnOlderConsoleCloudsAndLampsAreDrawnThroughTextures) {
    LayOutAYard(PlayerPosition());
    // Changing the platform kind needs the features reapplied, just as a change of graphics tier
    // does. The tier itself is not touched here, so the textures come from the platform alone.
    Application::SetPlatformKind(PlatformKind::PS4);
    PlatformFeatures::ReapplyAll();
    clock->SetTimeOfDay(0.5f);
    WeatherSystem::Instance()->SetWeatherState("Mist", true);
    RunFor(4.5f);
    Screenshot("environment_yard_noon_console");
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled(CloudsController::KEYWORD)) << "clouds from above";

    clock->SetTimeOfDay(0.0f);
    Screenshot("environment_yard_night_console");
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled(LightRTManager::KEYWORD)) << "lamps through the light texture";
}

TEST_F(EnvironmentPlayTest, TheMeadowsGrassStreamsInAndIsPressedDownUnderThePlayer) {
    const Ref<DeformTextureCamera> deform = Scenes::FindComponent<DeformTextureCamera>();
    ASSERT_TRUE(deform);
    ASSERT_TRUE(deform->GetRenderTexture()) << "made with the world camera's picture";
    EXPECT_FALSE(Scenes::FindComponents<DeformingGrass>().IsEmpty()) << "the meadow south of the yard is in view";

    PlacePlayer("RuinedTemple", {1.3f, 0, -4.5f}, "outdoor");
    RunFor(0.5f);
    Screenshot("environment_yard_meadow");
    const Vector3 feet = PlayerPosition();
    const Picture pushes = deform->GetRenderTexture()->ReadPixels();
    // Uses the deform camera and not the world camera, because the pushes are stored in that
    // camera's own view.
    const Vector3 eastOfTheFeet = deform->GetCamera()->WorldToViewportPoint(feet + Vector3(0.12f, 0, 0));
    const Color32 push =
        pushes.At(Math::ToInt(eastOfTheFeet.x * pushes.width), Math::ToInt(eastOfTheFeet.y * pushes.height));
    // Around 128 a channel means no push, so red well above it is a push to the east, away from
    // the feet.
    EXPECT_GT(push.r, 150) << "pushed away to the east of the feet";
    // A pixel by the corner, far from the player, shows that the grass is pressed just near him
    // and the rest stays at the neutral 128.
    const Color32 untouched = pushes.At(2, 2);
    EXPECT_NEAR(untouched.r, 128, 2);
    EXPECT_NEAR(untouched.g, 128, 2);
}

TEST_F(EnvironmentPlayTest, AZombieFogFadesInAndOutOverTheGround) {
    const Ref<SceneObject> bank = Instantiate(Assets::Load<SceneObject>("effects/zombie_fog"));
    bank->GetTransform()->SetPosition(PlayerPosition() + Vector3(2.5f, 0, -2.5f));
    const Ref<ZombieFog> fog = bank->GetComponent<ZombieFog>();
    fog->DoFade(true);
    RunFor(2);
    Screenshot("environment_yard_zombie_fog");
    EXPECT_TRUE(bank->IsActiveSelf());
    fog->DoFade(false);
    RunFor(2);
    // Fading out ends with the object switched off, not merely invisible. It was active after
    // fading in, so the change comes from the second fade.
    EXPECT_FALSE(bank->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
