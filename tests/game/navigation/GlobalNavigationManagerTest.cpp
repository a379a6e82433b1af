/*
 * Puts cuts, update boxes and whole recast set-ups on the walkable ground through the manager and
 * judges them by their effect: the way from west to east across the origin is open or it is not.
 * The probe steps frames before it asks, so a change made just above it is in force when the path
 * is sought. Units hang on a holder's GUID, which is also the handle that changes or removes them.
 * The remaining tests check how slots turn into masks and names, and how a new graph takes over
 * another's settings.
 */
#include "engine/navigation/GraphUpdateBox.h"
#include "engine/navigation/NavMeshCut.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/navigation/graphs/AstarConfig.h"
#include "game/navigation/graphs/GraphCutUnit.h"
#include "game/navigation/graphs/GraphUpdateSceneUnit.h"
#include "game/navigation/graphs/NavigationGraphMaskUtils.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

using Graph = MireConsts::Navigation::Graph;
using namespace NavigationGraphMaskUtils;

class GlobalNavigationManagerTest : public NavigationSceneTest {
protected:
    // Whether the straight way from west to east across the origin is open.
    bool IsStraightWayOpen() {
        // Changes to the ground are carried out over frames, so asking without this step could
        // still see the old mesh. The straight way is 12 units long; the limit of 12.1 leaves room
        // for rounding but rejects a complete path that makes a detour.
        StepFrames();
        const Ref<NavPath> path = pathfinder->FindPathNow({.start = {-6, 0, 0}, .end = {6, 0, 0}});
        return path->IsComplete() && path->Length() < 12.1f;
    }

    static Ref<WgoPartBakedData::GraphUpdateSceneBoxData> BlockingBox(Vector3 size) {
        const auto box = New<WgoPartBakedData::GraphUpdateSceneBoxData>();
        box->size = size;
        box->setWalkability = false;
        box->penaltyDelta = 50;
        return box;
    }
};

TEST(NavigationGraphMaskUtilsTest, SlotsBecomeMasks) {
    // Each slot is one bit: RuinedTemple is slot 11, so 2048, and Church is slot 6, so 64. A cut
    // for Church lands in both, 64 + 2048 = 2112, whereas a plain graph mask holds just the slots
    // named: Church and WZYard give 64 + 256 = 320. None adds no bit.
    EXPECT_EQ(ToCutGraphMask(Graph::Church), 2112u);
    EXPECT_EQ(ToCutGraphMask(Graph::RuinedTemple), 2048u);
    EXPECT_EQ(ToCutGraphMask(Graph::None), 0u);
    EXPECT_EQ(ToGraphMask(List<Graph>{Graph::None}), 0u);
    EXPECT_EQ(ToGraphMask(List<Graph>{}, Graph::Mine), 32768u);
    EXPECT_EQ(ToGraphMask(List<Graph>{Graph::Church, Graph::None, Graph::WZYard}), 320u);
}

TEST_F(GlobalNavigationManagerTest, ACutBlocksTheWayUntilItsHolderIsRemoved) {
    const SGuid holder = SGuid::NewGuid();
    manager->AddCutUnit(holder, Graph::RuinedTemple, Vector3::ZERO, Vector2(2, 30));
    EXPECT_FALSE(IsStraightWayOpen());

    // A Rect starts at its least corner, so this shrinks the cut to 1 by 1 and moves it off the
    // way. The later one runs from -1 to 1 and from -15 to 15, which is the first 2 by 30 cut
    // again.
    manager->UpdateCutUnit(holder, Rect(10, 10, 1, 1), 0);
    EXPECT_TRUE(IsStraightWayOpen());
    manager->UpdateCutUnit(holder, Rect(-1, -15, 2, 30), 0);
    EXPECT_FALSE(IsStraightWayOpen());

    manager->RemoveCutUnit(holder);
    EXPECT_TRUE(IsStraightWayOpen());
    EXPECT_FALSE(manager->HasCutUnit(holder));
}

TEST_F(GlobalNavigationManagerTest, ASecondUnitOfAHolderChangesNothingAndTheFirstGoesWithIt) {
    const SGuid holder = SGuid::NewGuid();
    manager->AddCutUnit(holder, Graph::RuinedTemple, Vector3::ZERO, Vector2(2, 30));
    manager->AddCutUnit(holder, Graph::RuinedTemple, Vector3(10, 0, 10), Vector2(1, 1));
    manager->AddGraphSceneUpdateUnit(holder, Graph::RuinedTemple, Vector3(0, 0, 0), BlockingBox({2, 2, 30}));
    // Laid the other way, from x -15 to 15, this second box would also bar the way from south to
    // north, so that way is tried at the end too.
    manager->AddGraphSceneUpdateUnit(holder, Graph::RuinedTemple, Vector3(0, 0, 0), BlockingBox({30, 2, 2}));
    EXPECT_FALSE(IsStraightWayOpen());

    // One removal by the holder has to take both its cut and its update box.
    manager->RemoveCutUnit(holder);
    EXPECT_TRUE(IsStraightWayOpen()) << "nothing of either kind was left behind";
    StepFrames();
    EXPECT_TRUE(pathfinder->FindPathNow({.start = {0, 0, -6}, .end = {0, 0, 6}})->IsComplete());
}

TEST_F(GlobalNavigationManagerTest, ReleasingAnUpdateBoxGivesBackTheGroundAsItWas) {
    const SGuid wall = SGuid::NewGuid();
    const SGuid box = SGuid::NewGuid();
    manager->AddCutUnit(wall, Graph::RuinedTemple, Vector3(0, 0, 5), Vector2(4, 4));
    manager->AddGraphSceneUpdateUnit(box, Graph::RuinedTemple, Vector3::ZERO, BlockingBox({2, 2, 30}));
    EXPECT_FALSE(IsStraightWayOpen());

    manager->RemoveCutUnit(box);
    EXPECT_TRUE(IsStraightWayOpen());
    StepFrames();
    // The wall spans x -2 to 2 and z 3 to 7, partly under the box. Straight through it would be 6
    // units, round it at least about 8.5, so a length above 6.5 shows that releasing the box did
    // not reopen the wall's ground.
    const Ref<NavPath> throughWall = pathfinder->FindPathNow({.start = {0, 0, 2}, .end = {0, 0, 8}});
    EXPECT_GT(throughWall->Length(), 6.5f) << "the cut under the box stays cut";
}

TEST_F(GlobalNavigationManagerTest, AThinUpdateBoxKeepsASmallestSize) {
    const SGuid holder = SGuid::NewGuid();
    // Width and depth of 0 are raised to 0.01, while the height of 2 passes through unchanged.
    manager->AddGraphSceneUpdateUnit(holder, Graph::RuinedTemple, Vector3(1, 0, 1), BlockingBox({0, 2, 0}));
    const Ref<GraphUpdateBox> update = Scenes::FindComponent<GraphUpdateBox>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->size, Vector3(0.01f, 2, 0.01f));
}

TEST_F(GlobalNavigationManagerTest, AnOutlineWithoutATriangleKeepsThePreviousShape) {
    const SGuid holder = SGuid::NewGuid();
    manager->AddCutUnit(holder, Graph::RuinedTemple, Vector3::ZERO, Vector2(2, 30));
    const Ref<GraphCutUnit> unit = Scenes::FindComponent<GraphCutUnit>();
    const auto broken = New<WgoPartBakedData::PlannerMeshData>();
    // Two corners and two indices make no triangle, so the unit keeps its 2 by 30 shape and the
    // way stays barred.
    broken->vertices = {{0, 0, 0}, {1, 0, 0}};
    broken->triangles = {0, 1};
    unit->UpdateParameters(Vector3::ZERO, broken);
    EXPECT_FALSE(IsStraightWayOpen());

    const auto square = New<WgoPartBakedData::PlannerMeshData>();
    square->vertices = {{-1, 0, -15}, {-1, 0, 15}, {1, 0, 15}, {1, 0, -15}};
    square->triangles = {0, 1, 2, 0, 2, 3};
    // A whole outline does replace the shape; moved by 40 along z it covers z 25 to 55, clear of
    // the way.
    unit->UpdateParameters(Vector3(0, 0, 40), square);
    EXPECT_TRUE(IsStraightWayOpen());
}

TEST_F(GlobalNavigationManagerTest, APathIsAskedForOnlyOverSomeGraph) {
    int answers = 0;
    // Neither None nor an empty mask gets an answer: the callback is not called, not even with an
    // empty path, so a caller must not wait for one.
    manager->CalculatePath(Graph::None, {-6, 0, 0}, {6, 0, 0}, {Unowned, [&](Ref<NavPath>) { ++answers; }});
    manager->CalculatePath(NO_GRAPHS, {-6, 0, 0}, {6, 0, 0}, {Unowned, [&](Ref<NavPath>) { ++answers; }});
    Ref<NavPath> answer;
    manager->CalculatePath(Graph::RuinedTemple, {-6, 0, 0}, {6, 0, 0}, {Unowned, [&](Ref<NavPath> path) {
                                                                            ++answers;
                                                                            answer = path;
                                                                        }});
    StepFrames(3);
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsComplete());
}

TEST_F(GlobalNavigationManagerTest, ARecastGraphIsSetUpWithItsOwnFloorAndHoles) {
    const List<WorldZoneNavigationHoleBakedData> holes = {{.center = {0, 0, 0}, .size = {2, 2, 30}}};
    // The hole is 30 long on a floor of 20 by 20, so it splits the ground in two and leaves no way
    // round.
    manager->InitRecastGraph(Graph::RuinedTemple, Vector3::ZERO, Vector2(20, 20), false, 1, holes);
    EXPECT_FALSE(IsStraightWayOpen());
    manager->InitRecastGraph(Graph::RuinedTemple, Vector3::ZERO, Vector2(20, 20), false, 1, {});
    EXPECT_TRUE(IsStraightWayOpen()) << "the second set-up scans without the first one's hole";

    // Neither of these slots holds a recast graph, and asking for them must leave the scanned mesh
    // as it is.
    manager->InitRecastGraph(Graph::Fighting_Recast, Vector3::ZERO, Vector2(20, 20), false, 1, {});
    manager->InitRecastGraph(Graph::GdPointGraph, Vector3::ZERO, Vector2(20, 20), false, 1, {});
    EXPECT_TRUE(mesh->IsScanned());
}

TEST_F(GlobalNavigationManagerTest, AnAsynchronousSetUpScansThroughTheQueue) {
    const List<WorldZoneNavigationHoleBakedData> holes = {{.center = {0, 0, 0}, .size = {2, 2, 30}}};
    const Task<void> setUp =
        manager->InitRecastGraphAsync(Graph::RuinedTemple, Vector3::ZERO, Vector2(20, 20), false, 1, holes);
    const Task<void> missing =
        manager->InitRecastGraphAsync(Graph::Fighting_Recast, Vector3::ZERO, Vector2(20, 20), false, 1, {});
    EXPECT_TRUE(missing.IsCompleted()) << "a slot without a graph ends at once";
    // The scan advances with the frames, so the test steps them itself; the bound of 120 turns a
    // scan that hangs into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 120 && !setUp.IsCompleted(); ++frame) StepFrames();
    ASSERT_TRUE(setUp.IsCompleted());
    EXPECT_FALSE(IsStraightWayOpen());
}

TEST_F(GlobalNavigationManagerTest, TheAuthoringAidMakesAMeshWithAnothersSettings) {
    // The aid finds its model by name, so the mesh must bear the name given as defaultGraphId
    // before CreateGraph runs. The new graph takes over the settings but not the scan.
    mesh->name = "RuinedTemple";
    mesh->settings.characterRadius = 0.4f;
    const Ref<AstarConfig> config = New<SceneObject>("Config")->AddComponent<AstarConfig>();
    config->pathfinder = pathfinder;
    config->defaultGraphId = "RuinedTemple";
    config->newGraphId = "Chapel";
    config->CreateGraph();
    ASSERT_TRUE(config->NewGraph());
    EXPECT_EQ(config->SearchGraph("Chapel"), config->NewGraph()->slot);
    EXPECT_EQ(config->NewGraph()->settings.characterRadius, 0.4f);
    EXPECT_FALSE(config->NewGraph()->IsScanned());

    log.ExpectError("Crypt graph not found");
    EXPECT_EQ(config->SearchGraph("Crypt"), -1);
}

TEST_F(GlobalNavigationManagerTest, MasksReadAsTheirGraphs) {
    // Slot 5 holds no graph here and is left out of the text; the others come in rising slot
    // order, whatever order the bits were joined in.
    EXPECT_EQ(manager->GraphMaskToReadableString(GraphMaskOf(11) | GraphMaskOf(2) | GraphMaskOf(5)),
              "2:GdPointGraph, 11:RuinedTemple");
    EXPECT_EQ(manager->GraphMaskToReadableString(GraphMaskOf(7)), "<none>");
}

}  // namespace
}  // namespace hollowmere
