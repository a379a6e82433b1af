/*
 * Hangs a rope between two points, moves the far end and reads back what the renderer hands to its
 * mesh. Changes to a point or a setting are checked after stepping frames, which is when the
 * renderer gets to act on them.
 */
#include "engine/render/MeshRenderer.h"
#include "game/rendering/rope/RopeRenderer.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class RopeRendererTest : public SceneTest {
protected:
    void SetUp() override {
        rope = Spawn(R"(
            RopeRenderer: {startPoint: Start, endPoint: End, meshView: Mesh}
            children:
              Start: {RopePoint: {}}
              End: {position: [3, -1, 0], RopePoint: {isStartPoint: false}}
              Mesh: {MeshFilter: {mesh: {shapes: [{kind: Quad}]}}, MeshRenderer: {}, RopeMeshView: {}}
        )");
        StepFrames();
    }

    void MoveEnd(Vector3 position) {
        At(rope, "End")->GetTransform()->SetLocalPosition(position);
        StepFrames();
    }

    Vector4 ShaderEnd() const { return At<MeshRenderer>(rope, "Mesh")->PropertyBlock().GetVector("_EndPoint"); }
    float MeshYaw() const { return At(rope, "Mesh")->GetTransform()->LocalEulerAngles().y; }

    Ref<SceneObject> rope;
};

TEST_F(RopeRendererTest, TheMeshTurnsToTheEndAndTheShaderGetsItInMeshSpace) {
    MoveEnd({0, 0, 3});
    MoveEnd({0, -1, 3});
    EXPECT_NEAR(MeshYaw(), 90, 1e-3f);
    // The end lies 3 across and 1 down. In mesh space both distances double and the one across
    // runs along negative x, giving -6 and -2.
    EXPECT_NEAR(ShaderEnd().x, -6, 1e-4f);
    EXPECT_NEAR(ShaderEnd().y, -2, 1e-4f);
    EXPECT_NEAR(rope->GetComponent<RopeRenderer>()->RopeLength(), Math::Sqrt(10), 1e-4f);

    MoveEnd({0, 2, 0});
    // An end straight above has no horizontal direction; the yaw returns to 0 and does not keep
    // the 90.
    EXPECT_NEAR(MeshYaw(), 0, 1e-3f);
    EXPECT_NEAR(ShaderEnd().y, 4, 1e-4f);
}

TEST_F(RopeRendererTest, TinyMovesAreIgnoredAndSettersClamp) {
    const Vector4 before = ShaderEnd();
    // A shift of 0.0005 is too small to count, so the old vector must remain exactly as it was.
    MoveEnd({3.0005f, -1, 0});
    EXPECT_EQ(ShaderEnd(), before);

    const Ref<RopeRenderer> renderer = rope->GetComponent<RopeRenderer>();
    renderer->SetThickness(0.5f);
    renderer->SetGravityStrength(0);
    StepFrames();
    const MaterialPropertyBlock& block = At<MeshRenderer>(rope, "Mesh")->PropertyBlock();
    // The thickness of 0.5 is cut to 0.1, and the gravity of 0 is raised to 1.
    EXPECT_FLOAT_EQ(block.GetFloat("_Thickness"), 0.1f);
    EXPECT_FLOAT_EQ(block.GetFloat("_GravityStrength"), 1);
}

TEST_F(RopeRendererTest, ARopeNeedsTwoPoints) {
    log.ExpectError("RopeRenderer requires two RopePoint child objects!");
    Spawn(R"(
        RopeRenderer: {}
        children:
          Only: {RopePoint: {}}
    )");
    // The lone point is taken as the start, which leaves none for the end and brings the error.
    EXPECT_TRUE(log.Contains("Start point was null, automatically assigned first found RopePoint child."));
}

}  // namespace
}  // namespace hollowmere
