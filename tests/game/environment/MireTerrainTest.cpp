/*
 * Checks how terrain tiles borrow their scene objects from a shared pool as they come into view
 * and give them back when they leave it. A terrain holds one record per tile;
 * UpdateChunkVisibility on a record takes a mesh view, and a grass view if the tile has grass, and
 * later releases both. The tests make those visibility reports by hand. The pool has to be filled
 * by InitAsync before a tile can be shown, and the fill takes several frames.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/environment/DeformingGrass.h"
#include "game/environment/MireTerrain.h"
#include "game/environment/MireTerrainMeshPool.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// Two tiles, the second with grass; records as the content keeps them.
constexpr std::string_view TERRAIN = R"(
position: [10, 0, 20]
MireTerrain:
  meshSize: 5
  meshesData:
    - mesh: {shapes: [{kind: Ground, size: [4.8, 0, 6]}]}
      localPosition: [2.4, -0.005, 3]
    - mesh: {shapes: [{kind: Ground, size: [4.8, 0, 6]}]}
      localPosition: [7.2, -0.005, 3]
      hasGrass: true
      deformingGrassData: {mesh: {shapes: [{kind: Quad, size: [0.3, 0.3, 0]}]}}
)";

class MireTerrainTest : public SceneTest {
protected:
    void FillPools() {
        // The fill runs as a task across frames, so it is kept in a field, stepped along and then
        // checked for completion before a test relies on the pool.
        fill = MireTerrainMeshPool::Instance()->InitAsync();
        StepFrames(4);
        ASSERT_TRUE(fill.IsCompleted());
    }

    static List<Ref<MireTerrainMeshData>> Records(const Ref<SceneObject>& terrain) {
        return terrain->GetComponent<MireTerrain>()->meshesData;
    }

    Task<> fill;
};

TEST_F(MireTerrainTest, ARecordBorrowsItsViewsOnlyWhileInViewAndTheyGoBackEmpty) {
    FillPools();
    const Ref<SceneObject> terrain = Spawn(TERRAIN);
    const Ref<MireTerrainMeshData> grassy = Records(terrain)[1];
    // The terrain stands at (10, 0, 20) and the tile at (7.2, -0.005, 3) within it, which add up
    // to this centre. The area reported is a square of 7, larger than the 4.8 by 6 mesh.
    EXPECT_EQ(grassy->GetChunkableData().center, Vector3(17.2f, -0.005f, 23));
    EXPECT_EQ(grassy->GetChunkableData().size, Vector3(7, 0, 7));

    grassy->UpdateChunkVisibility(true);
    ASSERT_TRUE(grassy->IsShown());
    const Ref<MireTerrainMesh> tile = grassy->MeshView();
    const Ref<DeformingGrass> grass = grassy->GrassView();
    ASSERT_TRUE(grass);
    EXPECT_EQ(tile->GetMesh(), grassy->mesh);
    EXPECT_EQ(tile->GetTransform()->Parent(), terrain->GetTransform());
    EXPECT_EQ(tile->GetTransform()->Position(), Vector3(17.2f, -0.005f, 23));
    EXPECT_EQ(grass->GetTransform()->Parent(), tile->GetTransform());
    EXPECT_EQ(grass->GetMesh(), grassy->deformingGrassData->mesh);
    // Showing the tile gives up the copy of the mesh in main memory, so code that needs its
    // vertices must read them before this.
    EXPECT_FALSE(grassy->mesh->IsReadable()) << "the tile lives on the graphics device only";

    grassy->UpdateChunkVisibility(true);
    EXPECT_EQ(grassy->MeshView(), tile) << "a repeat is no change";

    grassy->UpdateChunkVisibility(false);
    EXPECT_FALSE(grassy->IsShown());
    // The test still holds both views after the record has let go of them. They must be inactive
    // and without a mesh, or the next borrower would start with this tile's shape.
    EXPECT_FALSE(tile->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_FALSE(tile->GetMesh());
    EXPECT_FALSE(grass->GetMesh());
}

TEST_F(MireTerrainTest, ATileReportedBeforeThePoolsAreFilledIsShownOnTheNextReport) {
    const Ref<SceneObject> terrain = Spawn(TERRAIN);
    const Ref<MireTerrainMeshData> bare = Records(terrain)[0];
    // Hiding a tile that was never shown must do no harm.
    bare->UpdateChunkVisibility(false);
    bare->UpdateChunkVisibility(true);
    // With no view to borrow, the record must not count itself as shown. Otherwise the next report
    // would be taken for a repeat and the tile would stay missing.
    EXPECT_FALSE(bare->IsShown());

    FillPools();
    bare->UpdateChunkVisibility(true);
    EXPECT_TRUE(bare->IsShown());
    EXPECT_FALSE(bare->GrassView()) << "a tile without grass takes no grass view";
}

TEST_F(MireTerrainTest, SwitchingGrassOffHidesEveryGrassViewAndThePoolWakesThemAgain) {
    FillPools();
    const Ref<SceneObject> terrain = Spawn(TERRAIN);
    const Ref<MireTerrainMeshData> grassy = Records(terrain)[1];
    grassy->UpdateChunkVisibility(true);
    // The switch is static and outlives the test, so it is turned on again at the end. It hides
    // the grass views that are on loan at this moment.
    DeformingGrass::SetIsEnabled(false);
    EXPECT_FALSE(grassy->GrassView()->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_FALSE(DeformingGrass::IsEnabled());

    grassy->UpdateChunkVisibility(false);
    grassy->UpdateChunkVisibility(true);
    // Grass is still switched off here. The switch acted on the views in use when it was called,
    // and a view borrowed afterwards comes out of the pool awake.
    EXPECT_TRUE(grassy->GrassView()->GetSceneObject()->IsActiveInHierarchy());
    DeformingGrass::SetIsEnabled(true);
}

TEST_F(MireTerrainTest, TheFillReportsItsProgressAndMakesThePools) {
    // Progress is a share from 0 to 1, and a report beyond that is held at 1.
    MireTerrainMeshPool::Instance()->Report(3);
    EXPECT_FLOAT_EQ(MireTerrainMeshPool::Instance()->LocalProgress(), 1);
    FillPools();
    EXPECT_FLOAT_EQ(MireTerrainMeshPool::Instance()->LocalProgress(), 1);
    const Ref<MireTerrainMesh> tile = MireTerrainMeshPool::GetMesh();
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->GetComponent<MeshRenderer>());
    MireTerrainMeshPool::ReleaseMesh(tile);
    // Releasing null is allowed, so a caller need not check whether it holds a view.
    MireTerrainMeshPool::ReleaseMesh(nullptr);
}

}  // namespace
}  // namespace hollowmere
