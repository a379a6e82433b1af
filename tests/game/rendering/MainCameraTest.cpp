/*
 * Checks how MainCamera picks and sizes its render target, limits the upscale scroll, converts
 * points between screen and target, and combines bloom thresholds. The camera takes its pixel size
 * from the global ResolutionConfig, which the fixture replaces before it notifies the camera. Some
 * tests skip the notification to see whether the camera notices the new value by itself.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/post/PostProcessing.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class MainCameraTest : public SceneTest {
protected:
    void SetUp() override {
        const Ref<SceneObject> object = Spawn(R"(
            Camera: {}
            PostProcessVolume:
              sharedProfile: {name: Day, effects: [{type: Bloom, threshold: 1}]}
            MainCamera:
              cameraComponent: .
              postProcessProfiles: [{name: Night, effects: [{type: Bloom, threshold: 3}]}]
        )");
        camera = object->GetComponent<MainCamera>();
    }

    void UseResolution(int width, int height, int pixelSize) {
        // The config must be replaced first, because the notification carries the width and height
        // but not the pixel size.
        SetPixelSize(width, height, pixelSize);
        camera->OnResolutionChanged(width, height);
    }

    // Behind the camera's back, as a change of settings would be before the camera hears of it.
    static void SetPixelSize(int width, int height, int pixelSize) {
        ResolutionConfig::currentResolution = New<ResolutionConfig>(width, height, pixelSize, std::string());
    }

    TemporaryHome home;
    Ref<MainCamera> camera;
};

TEST(MainCameraSizes, TheUpscaledTargetHoldsTwoTexelsPerArtPixelAndAMargin) {
    // For 1366 x 768 at pixel size 3, 1366 / 3 rounds up to 456 art pixels; twice that plus a
    // margin of 4 texels is 916. The margin is one art pixel on each side, 3 screen pixels. The
    // 456 art pixels cover 1368, 2 more than the screen, which adds 1 to the horizontal offset and
    // makes it 4.
    const struct {
        int width, height, pixelSize, targetWidth, targetHeight, offsetX, offsetY;
    } CASES[] = {{1920, 1080, 3, 1284, 724, 3, 3}, {1366, 768, 3, 916, 516, 4, 3}, {3840, 2160, 5, 1540, 868, 5, 5}};
    for (const auto& screen : CASES) {
        int width = 0;
        int height = 0;
        IntVector2 offset;
        MainCamera::GetUpscaledRenderTarget(screen.width, screen.height, screen.pixelSize, width, height, offset);
        EXPECT_EQ(width, screen.targetWidth) << screen.width;
        EXPECT_EQ(height, screen.targetHeight) << screen.width;
        EXPECT_EQ(offset, IntVector2(screen.offsetX, screen.offsetY)) << screen.width;
    }
    EXPECT_FALSE(MainCamera::ShouldUpscale(RenderMode::Native, 2));
    // Pixel size 3 is upscaled in the default mode further down, so here it is the mode that rules
    // upscaling out.
    EXPECT_FALSE(MainCamera::ShouldUpscale(RenderMode::Lightweight, 3));
}

TEST_F(MainCameraTest, TheTargetFollowsTheModeAndThePixelSize) {
    UseResolution(1280, 720, 2);
    // At pixel size 2 the camera draws straight to the screen and holds no target.
    EXPECT_FALSE(camera->GetRenderTexture());

    UseResolution(2560, 1440, 3);
    ASSERT_TRUE(camera->GetRenderTexture());
    EXPECT_TRUE(camera->IsUpscaled());
    EXPECT_EQ(camera->GetCamera()->targetTexture, camera->GetRenderTexture());

    SetPixelSize(2560, 1440, 4);
    const Ref<RenderTexture> before = camera->GetRenderTexture();
    // Nobody called OnResolutionChanged, so the camera must find the new pixel size during its
    // frame update and replace the target.
    StepFrames();
    EXPECT_NE(camera->GetRenderTexture(), before);

    camera->SetRenderType(RenderMode::Lightweight);
    EXPECT_FALSE(camera->IsUpscaled());
    // The lightweight target has one texel per art pixel and no margin: 2560 / 4 = 640 and 1440 /
    // 4 = 360.
    EXPECT_EQ(camera->GetRenderTexture()->Size(), Vector2Int(640, 360));
}

TEST_F(MainCameraTest, TheScrollStaysWithinOneArtPixel) {
    UseResolution(2560, 1440, 3);
    camera->SetUpscaleScroll({7, -9});
    // Each axis is clamped to the pixel size in both directions, so 7 becomes 3 and -9 becomes -3.
    EXPECT_EQ(camera->UpscaleScroll(), IntVector2(3, -3));
    SetPixelSize(1000, 600, 1);
    // The limit is read from the current config at the time of the call, so the same scroll now
    // stops at 1 without a resolution notification.
    camera->SetUpscaleScroll({7, -9});
    EXPECT_EQ(camera->UpscaleScroll(), IntVector2(1, -1));
}

TEST_F(MainCameraTest, ScreenAndTargetPointsMapBothWays) {
    const auto expectRoundTrip = [&](const char* mode) {
        const Vector3 point{123.5f, 45.25f, 7};
        const Vector3 back = camera->ScreenToRenderTarget(camera->RenderTargetToScreen(point));
        EXPECT_NEAR(back.x, point.x, 1e-3f) << mode;
        EXPECT_NEAR(back.y, point.y, 1e-3f) << mode;
        EXPECT_EQ(back.z, point.z) << mode;
    };
    UseResolution(1280, 720, 2);
    expectRoundTrip("direct");
    UseResolution(2560, 1440, 3);
    // A scroll other than zero shifts the picture, so both conversions have to account for it for
    // the point to return to its place.
    camera->SetUpscaleScroll({2, -1});
    expectRoundTrip("upscaled");
    camera->SetRenderType(RenderMode::Lightweight);
    expectRoundTrip("lightweight");
}

TEST_F(MainCameraTest, BloomThresholdIsTheBasePlusEveryTerm) {
    camera->AddAdditionalBloomThresholdGetter([] { return 0.2f; });
    camera->AddAdditionalBloomThresholdGetter([] { return -0.1f; });
    camera->UpdateBloomThreshold();
    // The two terms add up to 0.1, so the base here is 1.08 and not the profile's own threshold of
    // 1.
    EXPECT_NEAR(camera->CachedBloom()->threshold, 1.18f, 1e-5f);

    camera->SetPostProcessProfile("Night");
    EXPECT_EQ(camera->GetPostProcessVolume()->sharedProfile->Name(), "Night");
    // Night brings a threshold of 3, yet the computed value holds: switching profiles must refresh
    // the cached bloom and apply base and terms again.
    EXPECT_NEAR(camera->CachedBloom()->threshold, 1.18f, 1e-5f);
    camera->SetPostProcessProfile("");
    EXPECT_EQ(camera->GetPostProcessVolume()->sharedProfile->Name(), "Day");
    camera->SetPostProcessProfile("Dusk");
    EXPECT_TRUE(log.Contains("Post process profile [Dusk] wasn't found"));
}

}  // namespace
}  // namespace hollowmere
