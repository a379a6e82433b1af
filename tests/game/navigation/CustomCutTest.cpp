/*
 * Writes a wall-shaped navmesh cut into the content for the id gate, then checks that adding,
 * moving and removing the gate's cut unit closes and reopens the straight way across the yard.
 * SetUp writes the prefab and the baked collection before it loads the collection, and adds the
 * gate last. The test drives the unit through the manager under the gate's unique id, and
 * IsStraightWayOpen steps frames before it asks for a path, so that the mesh has taken in the
 * change.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/navigation/graphs/CustomNavMeshCutBakeSourceBase.h"
#include "game/navigation/graphs/GraphCustomNavMeshCutUnit.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

// A gate whose part carries one hand-made cut: a wall across the yard from north to south.
class CustomCutTest : public NavigationSceneTest {
protected:
    const char* BalanceRows() const override {
        return "itemDefs: [{id: empty}, {id: inventory}]\nwgoDefs: [{id: gate}]";
    }

    void SetUp() override {
        NavigationSceneTest::SetUp();
        WriteContent("gate_wall.yaml", R"(
active: false
NavMeshCut: {rectangleSize: [1, 30], height: 0.1}
NavMeshCutBoxCustom: {}
)");
        // The entry mirrors the shape on x, which gives the scale check in the test something to
        // undo.
        WriteContent("WgoPartBakedDataCollection.yaml", R"(
type: WgoPartBakedDataCollection
dataList:
  - id: gate
    customNavMeshCutPrefabsBakedData:
      - {hash: 16336, entries: [{prefabRef: gate_wall, localScale: [-1, 1, 1]}]}
)");
        WgoPartBakedDataCollection::SetReference(Assets::LoadByTypeName<WgoPartBakedDataCollection>());
        gate = Scene("temple")->AddWgoData("gate", {0, 0, 0});
    }

    // The straight way is 12 long, so the limit of 12.1 also counts a complete path as closed if
    // it goes round the wall.
    bool IsStraightWayOpen() {
        StepFrames();
        const Ref<NavPath> path = pathfinder->FindPathNow({.start = {-6, 0, 0}, .end = {6, 0, 0}});
        return path->IsComplete() && path->Length() < 12.1f;
    }

    Ref<WgoData> gate;
};

TEST_F(CustomCutTest, AnObjectsOwnCutShapesComeAndGoWithItsUnit) {
    ASSERT_TRUE(GraphCustomNavMeshCutUnit::HasBakedCustomNavMeshCuts(gate));
    const SGuid holder = gate->UniqueId();
    manager->AddCustomNavMeshCutUnit(holder, gate->Position(), Vector3::ONE, gate);
    EXPECT_FALSE(IsStraightWayOpen());
    const Ref<GraphCustomNavMeshCutUnit> unit = Scenes::FindComponent<GraphCustomNavMeshCutUnit>();
    ASSERT_EQ(unit->SpawnedCount(), 1);
    const Ref<NavMeshCutBoxCustom> shape = unit->GetComponentInChildren<NavMeshCutBoxCustom>();
    EXPECT_EQ(shape->GetTransform()->LocalScale(), Vector3::ONE) << "a mirrored shape is spawned the right way round";

    // The wall is 30 long, so about the origin it spans z -15 to 15; moved by 20 it spans 5 to 35
    // and leaves the line z = 0 free.
    manager->UpdateCustomNavMeshCutUnitTransform(holder, {0, 0, 20}, Vector3::ONE);
    EXPECT_TRUE(IsStraightWayOpen());
    manager->RemoveCustomNavMeshCutUnit(holder);
    EXPECT_FALSE(manager->HasCustomNavMeshCutUnit(holder));
    StepFrames();
    // The search takes in inactive objects, so a shape that was only switched off would fail here.
    EXPECT_FALSE(Scenes::FindComponent<NavMeshCutBoxCustom>(Inactive::Include));
}

}  // namespace
}  // namespace hollowmere
