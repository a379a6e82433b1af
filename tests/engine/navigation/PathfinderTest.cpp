/*
 * Checks how path requests are queued and answered, which graph answers them, and what point, grid
 * and mesh graphs return. Record turns an answer into a word in a shared list, so a test can
 * compare both which answers came and in what order. FindPath and FindPathNow give their result at
 * once, while RequestPath and the requester answer in a later frame. The test of the stamps stands
 * apart and needs no scene.
 */
#include "NavigationTest.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathRequester.h"
#include "engine/navigation/PointGraph.h"
#include "engine/navigation/detail/Stamp.h"

namespace engine {
namespace {

class PathfinderTest : public NavigationTest {
protected:
    PathCallback Record(std::string name) {
        // A partial path is noted as failed as well, since only a complete one gives the name. The
        // callback writes to the fixture's list and has no owner that could end it early.
        return {Unowned, [this, name](Ref<NavPath> path) { answers.Add(path->IsComplete() ? name : "failed"); }};
    }

    Ref<PointNode> AddWaypoint(const Ref<PointGraph>& graph, Vector3 position) {
        Ref<PointNode> node = New<PointNode>();
        node->position = PointNode::ToThousandths(position);
        graph->AddNode(node);
        return node;
    }

    List<std::string> answers;
};

TEST_F(PathfinderTest, QueuedAnswersComeInALaterFrameAndOnlyToThoseStillWaiting) {
    ScanFloorWith();
    const Ref<SceneObject> owner = New<SceneObject>();
    const Ref<PathRequester> requester = Place<PathRequester>({});
    // Of these four requests two must stay silent: this one because its owner is destroyed before
    // the answer, and the first of the requester's because its second StartPath takes its place.
    pathfinder->RequestPath({WEST, EAST}, {owner, Record("orphaned")});
    requester->StartPath(WEST, EAST, Record("replaced"));
    requester->StartPath(WEST, EAST, Record("first"));
    // A request made inside an answer must wait for the next frame, which is why its word is
    // missing after the first StepFrames and there after the second.
    const auto askAgain = [this](Ref<NavPath>) { pathfinder->RequestPath({EAST, WEST}, Record("asked in an answer")); };
    pathfinder->RequestPath({WEST, EAST}, {Unowned, askAgain});
    DestroyNow(owner);
    EXPECT_TRUE(answers.IsEmpty());
    EXPECT_FALSE(requester->IsDone());

    StepFrames();
    EXPECT_EQ(answers, (List<std::string>{"first"}));
    EXPECT_TRUE(requester->IsDone());
    StepFrames();
    EXPECT_EQ(answers, (List<std::string>{"first", "asked in an answer"}));
}

TEST_F(PathfinderTest, RequestsWaitForAPauseAndForAScan) {
    mesh->extraBoxes = {FLOOR};
    mesh->settings.tileSize = 16;
    mesh->ScanAsync();
    // The floor is taken away as soon as the scan has begun. The complete answer at the end shows
    // that the scan works with the boxes it was started with.
    mesh->extraBoxes.Clear();
    pathfinder->RequestPath({WEST, EAST}, Record("answer"));
    StepFrames();
    EXPECT_TRUE(pathfinder->IsScanning());
    EXPECT_GT(mesh->ScanProgress(), 0);

    pathfinder->PausePathfinding();
    // The pause holds back answers but not the scan, which finishes in these frames.
    StepFrames(10);
    EXPECT_TRUE(mesh->IsScanned());
    EXPECT_TRUE(answers.IsEmpty());

    pathfinder->ResumePathfinding();
    StepFrames();
    EXPECT_EQ(answers, (List<std::string>{"answer"}));
}

TEST_F(PathfinderTest, PathTakesTheGraphOfItsMaskThatHasBothEnds) {
    ScanFloorWith();
    const Ref<NavMeshGraph> corner = AddGraph<NavMeshGraph>(1);
    // The corner reaches from x = -7.5 to -4.5, so it holds WEST but not EAST. An open mask must
    // pass over it in favour of the mesh, although its slot is lower. A mask of slot 1 alone leads
    // only to its edge, -6 + 1.5 = -4.5.
    corner->bounds = Bounds(WEST, {3, 1, 3});
    corner->extraBoxes = {FLOOR};
    corner->Scan();

    EXPECT_EQ(FindPath()->nodes.First().graphSlot, MESH_SLOT);
    EXPECT_NEAR(pathfinder->FindPathNow({WEST, EAST, GraphMaskOf(1)})->points.Last().x, -4.5f, 0.01f);
    EXPECT_TRUE(pathfinder->FindPathNow({WEST, EAST, NO_GRAPHS})->HasFailed());
}

// A box that tags the ground reaches every waypoint under it, wherever the graph's first waypoint lies.
TEST_F(PathfinderTest, AnUpdateBoxTagsTheWaypointsUnderItAnywhereOnTheGraph) {
    const Ref<PointGraph> roads = AddGraph<PointGraph>(2);
    AddWaypoint(roads, WEST);
    AddWaypoint(roads, {});
    AddWaypoint(roads, EAST);
    // The box stands 12 units from WEST, the first waypoint, so the tag must reach EAST and leave
    // WEST at 0.
    const Ref<GraphUpdateBox> box = Place<GraphUpdateBox>(EAST);
    box->modifyTag = true;
    box->setTag = 20;
    box->ForceUpdate();
    StepFrames();
    const auto tagAt = [&](Vector3 position) { return roads->GetNearest(position).node.tag; };
    EXPECT_EQ(tagAt(EAST), 20);
    EXPECT_EQ(tagAt(WEST), 0);
}

TEST_F(PathfinderTest, PointRoutesAreTheCheapestAndOneWay) {
    const Ref<PointGraph> roads = AddGraph<PointGraph>(2);
    const Ref<PointNode> start = AddWaypoint(roads, WEST);
    const Ref<PointNode> middle = AddWaypoint(roads, {});
    const Ref<PointNode> farGate = AddWaypoint(roads, {-500, 0, 0});
    const Ref<PointNode> goal = AddWaypoint(roads, EAST);
    // The direct way costs 13 and the one through the middle 6 + 6 = 12, so the route with more
    // nodes wins.
    start->Connect(goal, 13);
    start->Connect(middle, 6);
    middle->Connect(goal, 6);
    const auto route = [&] { return FindPath()->nodes.Map([](const NavNode& node) { return node.point; }); };
    EXPECT_EQ(route(), (List<Ref<PointNode>>{start, middle, goal}));

    // Through the far gate the cost is only 1 + 1 = 2, although it lies about 500 units away. The
    // given costs decide, so a search that trusted distances would miss this route.
    start->Connect(farGate, 1);
    farGate->Connect(goal, 1);
    EXPECT_EQ(route(), (List<Ref<PointNode>>{start, farGate, goal}));

    EXPECT_TRUE(FindPath(EAST, WEST)->HasFailed());
    // From the middle only the goal can be reached, as the links lead one way. The middle is 6
    // units from WEST and the goal 12, so the partial path ends where it began.
    const Ref<NavPath> partial = pathfinder->FindPathNow({.start = {}, .end = WEST, .acceptPartial = true});
    EXPECT_EQ(partial->state, PathState::Partial);
    EXPECT_EQ(partial->nodes.Last().point, middle);
}

TEST_F(PathfinderTest, GridLeadsRoundObstaclesAndKnowsWhatIsWalledOff) {
    const Ref<GridGraph> grid = AddGraph<GridGraph>(3);
    grid->obstacleDiameter = 2.8f;
    // The small block stands in the straight way between the two ends. The thin wall at z = 1.5
    // must still part the grid, though it is only 0.02 thick.
    grid->extraBoxes = {FLOOR, Hole({}, {0.2f, 1, 1}), Hole({0, 0, 1.5f}, {10, 1, 0.02f})};
    grid->Scan();

    const Ref<NavPath> path = FindPath({-1, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(path->IsComplete());
    EXPECT_GT(Clearance(path, Bounds({}, {0.2f, 1, 1})), 0.06f);
    // Going tightly round the block's end at z = 0.5 takes about 2 * sqrt(1 + 0.25) = 2.24, so
    // this bound leaves room for clearance but not for a wide detour.
    EXPECT_LT(path->Length(), 2.6f);
    // Over open ground a slanting path must come out as one straight leg, not as steps from node
    // to node.
    EXPECT_EQ(FindPath({-1, 0, -1}, {1.23f, 0, -1.7f})->points.Count(), 2);

    const NavNode here = grid->NodeUnder({-1, 0, 0});
    EXPECT_TRUE(grid->IsPathPossible(here, grid->NodeUnder({1, 0, 1})));
    EXPECT_FALSE(grid->IsPathPossible(here, grid->NodeUnder({1, 0, 2})));
    // The node inside the block is not walkable, so the lookup has to be told to return it all the
    // same.
    EXPECT_FALSE(grid->IsPathPossible(here, grid->NodeUnder({}, {.walkableOnly = false})));

    // Now the centre lies on the floor's east edge, so half of the grid has no ground under it.
    grid->center = {10, 0, -5};
    grid->Scan();
    EXPECT_EQ(grid->CountWalkableNodes(), 22 * 44);
}

TEST_F(PathfinderTest, GraphsComeFromContent) {
    const Ref<SceneObject> object = Spawn(R"(
Pathfinder:
  graphs:
    - {type: PointGraph, slot: 2, name: Roads}
    - {type: GridGraph, slot: 3, groundLayers: 6144, obstacleLayers: 256}
    - type: NavMeshGraph
      slot: 6
      bounds: {center: [0, 0, 0], extents: [10, 2, 15]}
      settings: {characterRadius: 0.3}
      extraBoxes: [{center: [0, 0, 0], size: [8, 0.1, 8]}]
NavMeshCut: {shape: Box, rectangleSize: [2, 1], height: 0.1, radiusExpansionMode: ExpandByAgentRadius}
)");
    // SetUp has already made a pathfinder, so this also checks that the one loaded later becomes
    // the active one.
    const Ref<Pathfinder> loaded = Pathfinder::Active();
    ASSERT_EQ(loaded->GetSceneObject(), object);
    // Slots are counted up to the highest one in use, 6, so three graphs make seven slots.
    EXPECT_EQ(loaded->SlotCount(), 7);
    EXPECT_EQ(loaded->FindGraph<PointGraph>()->name, "Roads");
    loaded->GraphAt(6)->Scan();
    // The cut's short side reaches 0.5 from the origin, and the agent radius of 0.3 widens it, so
    // the nearest ground is 0.8 away.
    EXPECT_NEAR(loaded->GetNearest({}).distance, 0.8f, 0.11f);
}

// A stamp taken away leaves a gap that the next reading of the stamps closes, and the others keep their order.
TEST(NavigationStamps, AStampTakenAwayIsGoneOnceTheStampsAreRead) {
    namespace Stamps = detail::Stamps;
    const int owners[] = {-901, -902, -903};
    for (const int owner : owners) {
        detail::Stamp stamp;
        stamp.footprints.push_back(detail::Footprint::OfDisc({static_cast<float>(owner), 0, 0}, 1, 1));
        Stamps::Set(owner, std::move(stamp));
    }
    Stamps::Remove(-902);

    std::vector<int> left;
    for (const Stamps::Entry& entry : Stamps::All()) {
        // The stamps are shared by the whole process, so entries of other owners are passed over.
        if (entry.owner <= -901 && entry.owner >= -903) left.push_back(entry.owner);
    }
    EXPECT_EQ(left, (std::vector<int>{-901, -903}));
    // Cleans up for later tests. One of these owners is gone already, so Remove has to accept an
    // owner without a stamp.
    for (const int owner : owners) Stamps::Remove(owner);
    EXPECT_FALSE(std::ranges::any_of(Stamps::All(), [](const Stamps::Entry& entry) { return entry.owner == -901; }));
}

}  // namespace
}  // namespace engine
