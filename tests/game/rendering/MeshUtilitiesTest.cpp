/*
 * Covers the mesh helpers: cutting out a submesh, baking a transform into vertices, passing bounds
 * to a shader, storing texture coordinates, and merging or cloning mesh data. A trigger component
 * that fires on entering and leaving an area is tested alongside them. Most mesh tests share a
 * ten-vertex mesh whose positions reveal the original vertex index, so a reordered or moved vertex
 * can be recognised by its x.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/rendering/meshes/ColliderTriggerComponentBase.h"
#include "game/rendering/meshes/MeshBoundsUvToShader.h"
#include "game/rendering/meshes/MeshUtils.h"
#include "game/rendering/meshes/MireMesh.h"
#include "game/rendering/meshes/SerializedMesh.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using MeshUtilitiesTest = SceneTest;

// Vertex i sits at x = i. Submesh 0 is fixed, and the caller's indices become submesh 1, which is
// the one the tests look at.
Ref<Mesh> TenVertices(std::vector<int> triangles) {
    MeshData data;
    for (int i = 0; i < 10; ++i) {
        data.positions.push_back({static_cast<float>(i), 0, 0});
        data.normals.push_back(Vector3::UP);
    }
    data.subMeshes = {{0, 1, 2}, std::move(triangles)};
    return New<Mesh>(std::move(data));
}

TEST_F(MeshUtilitiesTest, ASubMeshKeepsOnlyItsVerticesInTheOrderItUsesThem) {
    // Vertices are renumbered at first use: 7 becomes 0, 3 becomes 1 and 9 becomes 2, so 7, 3, 7,
    // 9, 3, 7 turns into 0, 1, 0, 2, 1, 0. The seven vertices not used are dropped.
    const Ref<Mesh> part = MeshUtils::GenerateMeshFromSubMesh(TenVertices({7, 3, 7, 9, 3, 7}), 1);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Data().positions, (std::vector<Vector3>{{7, 0, 0}, {3, 0, 0}, {9, 0, 0}}));
    EXPECT_EQ(part->Data().subMeshes, (std::vector<std::vector<int>>{{0, 1, 0, 2, 1, 0}}));

    log.ExpectError("Submesh index 2 is out of range for the specified mesh.");
    // The mesh has submeshes 0 and 1, so 2 is the first index out of range. The result is an empty
    // reference along with the logged error.
    EXPECT_FALSE(MeshUtils::GenerateMeshFromSubMesh(TenVertices({}), 2));
}

TEST_F(MeshUtilitiesTest, BakingAMirroringScaleTurnsTheFaces) {
    const Ref<Transform> mirrored = New<SceneObject>("Mirrored")->GetTransform();
    mirrored->SetLocalScale({-1, 1, 1});
    const Ref<Mesh> once = MeshUtils::ApplyRotationAndScale(TenVertices({4, 5, 6}), mirrored);
    EXPECT_EQ(once->Data().positions[4], Vector3(-4, 0, 0));
    // Mirroring one axis reverses the winding, which would turn the faces inside out. Swapping the
    // first two corners of the triangle, 4 and 5, turns it back.
    EXPECT_EQ(once->Data().subMeshes[1], (std::vector<int>{5, 4, 6}));

    // Two mirrored axes amount to a rotation: the product of the scales is (-1) * (-1) * 1 = 1, so
    // the corners must keep their order.
    mirrored->SetLocalScale({-1, -1, 1});
    EXPECT_EQ(MeshUtils::ApplyRotationAndScale(TenVertices({4, 5, 6}), mirrored)->Data().subMeshes[1],
              (std::vector<int>{4, 5, 6}));

    // A fresh transform has no offset, rotation or scale, so converting to its local space must
    // leave positions and normals as they are.
    const Ref<Transform> origin = New<SceneObject>("Origin")->GetTransform();
    const Ref<Mesh> local = MeshUtils::ConvertWorldMeshToLocalSpace(TenVertices({1, 2, 3}), origin, {});
    EXPECT_EQ(local->Data().positions[9], Vector3(9, 0, 0));
    EXPECT_EQ(local->Data().normals[9], Vector3::UP);
}

TEST_F(MeshUtilitiesTest, BoundsGoToTheShaderInThePlaneAsked) {
    const Ref<SceneObject> cube = Spawn(R"(
        scale: [2, 3, 4]
        MeshFilter: {mesh: {shapes: [{kind: Box}]}}
        MeshRenderer: {}
        MeshBoundsUvToShader: {meshUvPlane: XY}
    )");
    const Vector4 uv = cube->GetComponent<MeshRenderer>()->PropertyBlock().GetVector("_MeshWorldSizeUV");
    // The scale differs on each axis, so 2 and 3 can only come from x and y; a wrong plane would
    // bring in the 4.
    EXPECT_EQ(Vector2(uv.x, uv.y), Vector2(2, 3));
}

TEST_F(MeshUtilitiesTest, StoredTextureCoordinatesOnlyHaveEightChannels) {
    const Ref<SerializedMesh> stored = Spawn("MeshFilter: {}\nSerializedMesh: {}")->GetComponent<SerializedMesh>();
    stored->SerializeFrom(TenVertices({}));
    // Channels run from 0 to 7, so 8 is the first one refused.
    EXPECT_THROW(stored->SetUVs(8, {}), std::out_of_range);
    stored->SetUVs(3, List<Vector4>(10, Vector4(1, 2, 3, 4)));
    List<Vector4> read;
    stored->GetUVs(3, read);
    EXPECT_EQ(read.Count(), 10);
    EXPECT_EQ(read[9], Vector4(1, 2, 3, 4));
}

// Counts the actions and leaves chance and delay to the base class, so a test can tell a
// suppressed trigger from one that fired.
class CountingTrigger : public ColliderTriggerDataBase {
public:
    int sets = 0;
    int resets = 0;
    void TriggerSetAction() override { ++sets; }
    void TriggerResetAction() override { ++resets; }
};

TEST_F(MeshUtilitiesTest, ATriggerFiresByChanceAndRestsAfterwards) {
    const Ref<CountingTrigger> enter = New<CountingTrigger>();
    const Ref<CountingTrigger> exit = New<CountingTrigger>();
    const Ref<ColliderTriggerComponentBase> area =
        Spawn("BoxCollider: {}\nColliderTriggerComponentBase: {}")->GetComponent<ColliderTriggerComponentBase>();
    area->Init(enter, exit);

    // Equal bounds remove the randomness from the rest period and make it exactly 2 seconds.
    enter->delayFrom = enter->delayTo = 2;
    area->OnTriggerEnter(nullptr);
    // Entering a second time without leaving neither fires the enter trigger nor resets the exit
    // trigger again.
    area->OnTriggerEnter(nullptr);
    EXPECT_EQ(enter->sets, 1);
    EXPECT_EQ(exit->resets, 1);
    area->OnTriggerExit(nullptr);
    EXPECT_EQ(exit->sets, 1);
    area->OnTriggerEnter(nullptr);
    EXPECT_EQ(enter->sets, 1);  // still resting
    // This goes just past the 2 second rest. Leaving and entering again then fires the trigger a
    // second time.
    StepSeconds(2.1f);
    area->OnTriggerExit(nullptr);
    area->OnTriggerEnter(nullptr);
    EXPECT_EQ(enter->sets, 2);

    const Ref<CountingTrigger> never = New<CountingTrigger>();
    // A negative chance rules firing out altogether, so a single attempt is enough to check it.
    never->chance = -1;
    never->TrySetTrigger();
    EXPECT_EQ(never->sets, 0);
}

TEST(MireMeshCopies, MergedListsKeepTheirOrderAndAClonedMeshItsData) {
    EXPECT_EQ(MireMesh::MergeArrays(List<int>{}, List<int>{4, 5, 6}), (List<int>{4, 5, 6}));
    EXPECT_EQ(MireMesh::MergeArrays(List<int>{1}, List<int>{2}), (List<int>{1, 2}));

    MeshData quad;
    quad.AddQuad({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0)});
    // Four different components in one corner show that whole vectors are copied, and channel 3
    // that the copy goes beyond the first set.
    quad.uvs[3] = {Vector4(1, 2, 3, 4), Vector4(), Vector4(), Vector4()};
    // The mesh gets a copy of the data, as quad is still needed below as the expected value.
    const Ref<Mesh> source = New<Mesh>(quad);
    source->SetName("sign");
    const Ref<Mesh> copy = MireMesh::CloneMesh(source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->Name(), "sign");
    EXPECT_EQ(copy->Data().positions, quad.positions);
    EXPECT_EQ(copy->Data().uvs[3], quad.uvs[3]);
    EXPECT_EQ(copy->Data().Triangles(), quad.Triangles());
}

}  // namespace
}  // namespace hollowmere
