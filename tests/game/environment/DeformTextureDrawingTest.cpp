/*
 * Draws real frames to check when the deform texture is drawn again and when it is kept. A drawn
 * frame leaves GetRenderTexture with a different texture and a kept one leaves the same, so the
 * helpers compare the texture before and after Draw. Each change to the scene is made from a
 * settled state, reached through DrawUntilKept.
 */
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/DeformTextureCamera.h"
#include "support/DrawingTest.h"

namespace hollowmere {
namespace {

// The mask 1073741824 is 1 << 30, so this camera sees only layer 30, the layer the footprint below
// is put on. The two have to change together.
constexpr std::string_view DEFORM_CAMERA = R"(
Camera: {orthographic: true, nearClipPlane: 0.3, farClipPlane: 130, cullingMask: 1073741824, depth: -50, clear: Nothing}
DeformTextureCamera: {blitMaterial: deform_history}
)";

constexpr std::string_view FOOTPRINT = R"(
layer: 30
MeshFilter: {mesh: {shapes: [{kind: Ground, size: [0.6, 0, 0.5]}]}}
MeshRenderer: {material: grass_deformer, shadowCasting: Off, receiveShadows: false}
)";

// A limit for DrawUntilKept, so that a texture that never settles fails the test instead of
// hanging it.
constexpr int MOST_FRAMES = 1000;

class DeformTextureDrawingTest : public engine::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        deform = Spawn(DEFORM_CAMERA)->GetComponent<DeformTextureCamera>();
        // The deform camera takes the place and rotation of the test's own camera, so both look at
        // the same piece of ground.
        deform->GetTransform()->SetPositionAndRotation(camera->GetTransform()->Position(),
                                                       camera->GetTransform()->Rotation());
        deform->ChangeRenderTargetSize(160, 90, 3.6f);
        footprint = Spawn(FOOTPRINT);
    }

    // Draws until the texture is kept from one frame to the next; false if it never is.
    bool DrawUntilKept() {
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            const Ref<RenderTexture> shown = deform->GetRenderTexture();
            Draw();
            if (deform->GetRenderTexture() == shown) return true;
        }
        return false;
    }

    // Whether the next frame draws the texture again.
    bool NextFrameDraws() {
        const Ref<RenderTexture> shown = deform->GetRenderTexture();
        Draw();
        return deform->GetRenderTexture() != shown;
    }

    // Finds the pixel that shows a point of the world by asking the deform camera itself. The
    // fractions are cut off, and the point has to lie within the camera's view.
    Color32 DeformAt(const Picture& texture, Vector3 worldPoint) const {
        const Vector3 point = deform->GetCamera()->WorldToScreenPoint(worldPoint);
        return texture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Ref<DeformTextureCamera> deform;
    Ref<SceneObject> footprint;
};

TEST_F(DeformTextureDrawingTest, AStillFootprintIsDrawnUntilTheGrassStopsRisingAndThenKeptUntilSomethingMoves) {
    ASSERT_TRUE(DrawUntilKept()) << "a still footprint settles";
    const Picture kept = deform->GetRenderTexture()->ReadPixels();
    // The colour of ground that nothing presses on; any other colour at a point means it is
    // deformed.
    const Color32 neutral(128, 128, 0, 255);
    EXPECT_NE(DeformAt(kept, {0.2f, 0, 0}), neutral) << "the footprint is in the kept texture";
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(NextFrameDraws()) << "kept, frame " << frame;
    EXPECT_EQ(deform->GetRenderTexture()->ReadPixels().pixels, kept.pixels);

    footprint->GetTransform()->SetPosition({2, 0, 1});
    EXPECT_TRUE(NextFrameDraws()) << "the footprint moved";
    EXPECT_NE(DeformAt(deform->GetRenderTexture()->ReadPixels(), {2.2f, 0, 1}), neutral) << "in its new place";
    // Without settling first, the next frame would be drawn anyway and would say nothing about the
    // moved view.
    ASSERT_TRUE(DrawUntilKept());

    deform->GetTransform()->SetPosition(deform->GetTransform()->Position() + Vector3(0.5f, 0, 0));
    EXPECT_TRUE(NextFrameDraws()) << "the view moved";
    ASSERT_TRUE(DrawUntilKept());

    footprint->SetActive(false);
    EXPECT_TRUE(NextFrameDraws()) << "the footprint went";
    deform->ChangeRenderTargetSize(160, 90, 3.6f);
    EXPECT_TRUE(NextFrameDraws()) << "a new texture";
}

}  // namespace
}  // namespace hollowmere
