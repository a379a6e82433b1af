/*
 * Draws real frames with one faked lamp and checks when the light texture is rendered and how
 * large it is kept. The fixture counts the pictures taken by the light manager's camera, and
 * LightAtTheLamp reads the texture back at the lamp's place on screen. One test follows the lamp
 * from lit to dark to lit again, since the texture is given up in the dark and has to come back.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/environment/lights/LightFaker.h"
#include "game/environment/lights/LightRTManager.h"
#include "game/gameflow/GameSettings.h"
#include "support/DrawingTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

// A faked lamp in front of the world camera, on the desktop tier that fakes point lights.
class LightTextureDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        GameSettings::Instance()->graphicsTier = GraphicsTier::Low;
        camera->GetSceneObject()->SetTag("MainCamera");
        camera->targetTexture = New<RenderTexture>(320, 180);
        lamp = Spawn(R"(
Light: {type: Point, color: [1, 0.5, 0, 1], intensity: 2, range: 4}
LightFaker: {mode: Static, intensityMultiplier: 0.5}
)");
        // The callback runs for whichever camera is about to draw, so it picks out the light
        // camera. The manager is looked up on each call, as it need not exist yet when the
        // callback is added.
        Camera::OnAnyPreRender.Add(camera, [this](Ref<Camera> drawn) {
            const Ref<LightRTManager> manager = LightRTManager::Existing();
            if (manager && drawn == manager->LightCamera()) ++lightTexturePictures;
        });
    }

    Color32 LightAtTheLamp() const {
        const Picture lights = LightRTManager::Existing()->LightRT()->ReadPixels();
        // Viewport coordinates run from 0 to 1 across the world picture. Multiplying them by the
        // texture's own size finds the lamp's pixel whatever size the texture has.
        const Vector3 at = camera->WorldToViewportPoint(lamp->GetTransform()->Position());
        return lights.At(Math::ToInt(at.x * lights.width), Math::ToInt(at.y * lights.height));
    }

    TemporaryHome home;  // the tier lives in the game settings
    Ref<SceneObject> lamp;
    int lightTexturePictures = 0;
};

TEST_F(LightTextureDrawingTest, TheLightTextureIsDrawnAndHeldOnlyWhileACircleShows) {
    Draw();
    Draw();
    EXPECT_EQ(lightTexturePictures, 2);
    EXPECT_GT(LightAtTheLamp().r, 0) << "the lamp's circle";
    EXPECT_EQ(LightRTManager::Existing()->LightRT()->Size(), Vector2Int(320, 180));

    // Two frames are drawn before the count is noted, so that a last picture taken while the lamp
    // goes out is not held against the dark frames.
    lamp->GetComponent<Light>()->intensity = 0;
    Draw();
    Draw();
    EXPECT_FALSE(lamp->GetComponent<LightFaker>()->CircleRenderer()->IsEnabled());
    const int whenOut = lightTexturePictures;
    for (int frame = 0; frame < 3; ++frame) Draw();
    EXPECT_EQ(lightTexturePictures, whenOut) << "not drawn while no circle shows";
    // Opaque black adds no light, so a shader that still samples the texture gets nothing from it.
    EXPECT_EQ(LightAtTheLamp(), Color32(0, 0, 0, 255));
    EXPECT_LT(LightRTManager::Existing()->LightRT()->Size().x, 8) << "a few clear pixels in place of the texture";

    lamp->GetComponent<Light>()->intensity = 2;
    Draw();
    Draw();
    EXPECT_GT(lightTexturePictures, whenOut);
    EXPECT_GT(LightAtTheLamp().r, 0) << "lit again";
    EXPECT_EQ(LightRTManager::Existing()->LightRT()->Size(), Vector2Int(320, 180));
}

}  // namespace
}  // namespace hollowmere
