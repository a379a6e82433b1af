/*
 * Checks how the deform camera builds its texture, shares it and measures its own movement. A
 * rebuild makes a texture, sets it as the camera's target and publishes it under a global shader
 * property that others may overwrite. TakeCameraOffset tells how far the older picture has to
 * shift, counted from the position it last saw.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/DeformTextureCamera.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class DeformTextureCameraTest : public SceneTest {
protected:
    Ref<SceneObject> object = Spawn("{Camera: {enabled: false}, DeformTextureCamera: {}}");
    Ref<DeformTextureCamera> deform = object->GetComponent<DeformTextureCamera>();
};

TEST_F(DeformTextureCameraTest, TheHistoryShiftsByTheArtPixelsTheCameraMovedAndStartsAgainAfterARebuild) {
    deform->ChangeRenderTargetSize(64, 36, 3.6f);
    EXPECT_EQ(deform->TakeCameraOffset(), Vector2(0, 0)) << "nothing to shift on the first picture";
    // The shift runs against the movement and comes in whole pixels. 0.1 along x gives -5, or 50
    // pixels per unit; 0.05 along z would be 2.5 at that scale, and -2 is expected.
    object->GetTransform()->SetPosition({0.1f, 0, 0.05f});
    const Vector2 moved = deform->TakeCameraOffset();
    EXPECT_NEAR(moved.x, -5, 1e-3f);
    EXPECT_NEAR(moved.y, -2, 1e-3f);

    deform->ChangeRenderTargetSize(64, 36, 3.6f);
    EXPECT_EQ(deform->TakeCameraOffset(), Vector2(0, 0));
}

TEST_F(DeformTextureCameraTest, ARebuildPublishesItsTextureAndLeavesAnotherOneAlone) {
    deform->ChangeRenderTargetSize(64, 36, 4.2f);
    const Ref<RenderTexture> first = deform->GetRenderTexture();
    EXPECT_EQ(first->Size(), Vector2Int(64, 36));
    EXPECT_EQ(Shader::Globals().GetTexture(DeformTextureCamera::TEXTURE_PROPERTY), first);
    EXPECT_EQ(deform->GetCamera()->targetTexture, first);
    EXPECT_FLOAT_EQ(deform->GetCamera()->orthographicSize, 4.2f);

    const Ref<RenderTexture> other = New<RenderTexture>(8, 8);
    Shader::Globals().SetTexture(DeformTextureCamera::TEXTURE_PROPERTY, other);
    // The texture size is the screen size divided by pixelSize, so this has to be set before the
    // rebuild: 1920 / 3 = 640 and 1080 / 3 = 360.
    deform->pixelSize = 3;
    deform->ChangeOrthographicSize(1920, 1080, 4.2f);
    EXPECT_EQ(deform->GetRenderTexture()->Size(), Vector2Int(640, 360));
    EXPECT_EQ(Shader::Globals().GetTexture(DeformTextureCamera::TEXTURE_PROPERTY), deform->GetRenderTexture())
        << "the rebuild publishes its own";

    // Another texture now holds the global property. The camera may clear it on its way out only
    // while its own texture is still there.
    Shader::Globals().SetTexture(DeformTextureCamera::TEXTURE_PROPERTY, other);
    Destroy(object);
    StepFrames();
    EXPECT_EQ(Shader::Globals().GetTexture(DeformTextureCamera::TEXTURE_PROPERTY), other) << "not its own to clear";
}

}  // namespace
}  // namespace hollowmere
