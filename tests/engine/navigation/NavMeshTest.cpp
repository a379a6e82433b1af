/*
 * Scans small floors into a navigation mesh and checks paths, nearest-node queries, cuts, update
 * boxes and search limits on them. The usual course is to scan, place or change something, step
 * frames where the change is picked up by the frame update, and then ask for a path or for the
 * node under a point. Distances are compared with margins, since the mesh keeps clear of edges and
 * is built to a limited precision.
 */
#include <array>

#include "NavigationTest.h"
#include "engine/navigation/detail/TiledMesh.h"

namespace engine {
namespace {

using NavMeshTest = NavigationTest;

TEST_F(NavMeshTest, PathsOverOpenGroundAreStraightAndOnTheFloor) {
    ScanFloorWith();
    for (Vector3 end : {EAST, Vector3(9, 0, 7.3f), Vector3(-2, 0, -2), Vector3(-5.9f, 0, 0)}) {
        // The start hangs 0.4 above the floor, and the path must still begin on the floor, as the
        // check of the first point shows.
        const Ref<NavPath> path = FindPath(WEST.WithY(0.4f), end);
        ASSERT_TRUE(path->IsComplete());
        EXPECT_NEAR(path->Length(), Vector3::Distance(WEST, end), 0.01f);
        EXPECT_NEAR(path->points.First().y, 0, 0.002f);
    }
}

TEST_F(NavMeshTest, PathGoesRoundAHoleOfThatScanOnly) {
    ScanBox wall = Hole({}, {6, 1, 1});
    // Turned by 90 degrees about y, the six-long side runs along z, which is why the clearance
    // below is measured against a box of size (1, 1, 6).
    wall.rotation = Quaternion::Euler(0, 90, 0);
    ScanFloorWith({wall});
    const Ref<NavPath> path = FindPath();
    ASSERT_TRUE(path->IsComplete());
    EXPECT_GT(Clearance(path, Bounds({}, {1, 1, 6})), 0.08f);
    // The open way is 12 long. Rounding the end of a wall that reaches 3 to each side of its
    // middle costs about 2 * sqrt(36 + 9) = 13.4, so 14 rules out needless detours.
    EXPECT_LT(path->Length(), 14);

    // Scanning again without the hole must leave no trace of it.
    ScanFloorWith();
    EXPECT_NEAR(FindPath()->Length(), 12, 0.01f);
}

TEST_F(NavMeshTest, ATallSolidHasNoGroundInside) {
    ScanFloorWith({{.center = {0, 1.5f, 0}, .size = {4, 3, 4}}});
    // The solid reaches 2 to each side of the centre, so any ground nearer than that would lie
    // inside it.
    EXPECT_GT(mesh->GetNearest({}).distance, 2);
    EXPECT_GT(Clearance(FindPath(), Bounds({}, {4, 1, 4})), 0.08f);
}

TEST_F(NavMeshTest, CutBendsThePathWhileItIsThere) {
    ScanFloorWith();
    const Ref<NavMeshCut> cut = CutBox({}, {2, 4});
    EXPECT_TRUE(FindPath()->IsComplete());
    EXPECT_GT(Clearance(FindPath(), Bounds({}, {2, 1, 4})), 0.08f);

    cut->GetTransform()->SetPosition({0, 0, 6});
    // A moved cut is picked up by the frame update, while switching it off below opens the ground
    // with no frame in between.
    StepFrames();
    EXPECT_NEAR(FindPath()->Length(), 12, 0.01f);
    EXPECT_FALSE(mesh->NodeUnder({0, 0, 6}));

    cut->SetEnabled(false);
    EXPECT_TRUE(mesh->NodeUnder({0, 0, 6}));
}

// The cut hears of a move instead of reading its pose every frame: a move of its parent, and a move after something
// else has read the pose in between, are noticed all the same.
TEST_F(NavMeshTest, CutFollowsEveryMoveOfItsParent) {
    ScanFloorWith();
    const Ref<SceneObject> carrier = New<SceneObject>();
    const Ref<NavMeshCut> cut = CutBox({}, {2, 2});
    cut->GetTransform()->SetParent(carrier->GetTransform());
    StepFrames();
    for (const Vector3 place : {Vector3{0, 0, 6}, Vector3{6, 0, 0}, Vector3{-6, 0, -6}}) {
        carrier->GetTransform()->SetPosition(place);
        EXPECT_EQ(cut->GetTransform()->Position(), place);
        StepFrames();
        EXPECT_FALSE(mesh->NodeUnder(place)) << Format("{}", place);
        // The cut started at the origin, so this shows that the old stamp was lifted and not just
        // a new one laid.
        EXPECT_TRUE(mesh->NodeUnder(Vector3::ZERO)) << Format("{}", place);
    }
    carrier->GetTransform()->SetPosition({0, 0, 0});
    StepFrames();
    EXPECT_FALSE(mesh->NodeUnder(Vector3::ZERO));

    // Moved while switched off, it cuts where it stands once switched on again.
    cut->SetEnabled(false);
    carrier->GetTransform()->SetPosition({0, 0, 6});
    StepFrames();
    carrier->GetTransform()->SetPosition({6, 0, 0});
    cut->SetEnabled(true);
    EXPECT_FALSE(mesh->NodeUnder({6, 0, 0}));
    // The place it passed through while switched off must not have been cut.
    EXPECT_TRUE(mesh->NodeUnder({0, 0, 6}));
    EXPECT_TRUE(mesh->NodeUnder(Vector3::ZERO));
}

TEST_F(NavMeshTest, CutsOfEveryShapePrecedeAndOutlastScans) {
    for (CutShape shape : {CutShape::Box, CutShape::Circle, CutShape::Sphere, CutShape::Capsule, CutShape::Mesh}) {
        SCOPED_TRACE(Format("{0}", shape));
        const Ref<NavMeshCut> cut = CutBox({2, 0, 2}, {2, 2});
        cut->shape = shape;
        cut->radiusExpansionMode = RadiusExpansionMode::DontExpand;
        // The triangle's right side lies at x = 1 from the cut's centre, the same as the edge of
        // the 2 by 2 box. Placed at x = 2, both end at 3, between the probes at 2.8 and 3.25.
        cut->SetMesh({{1, 0, -2}, {1, 0, 2}, {-2, 0, 0}}, {0, 1, 2});
        // The fields were set after the cut was placed, so it has to be told to lay its stamp
        // anew. The scan follows and must keep it.
        cut->ForceUpdate();
        ScanFloorWith();
        EXPECT_FALSE(mesh->NodeUnder({2.8f, 0, 2}));
        EXPECT_TRUE(mesh->NodeUnder({3.25f, 0, 2}));

        DestroyNow(cut->GetSceneObject());
        EXPECT_TRUE(mesh->NodeUnder({2, 0, 2}));
    }
}

// Each cut keeps its own stamp when one laid before it goes: the later ones still move and go on their own.
TEST_F(NavMeshTest, CutsLaidTogetherMoveAndGoOnTheirOwn) {
    ScanFloorWith();
    const std::array places{Vector3{-6, 0, 0}, Vector3{-2, 0, 0}, Vector3{2, 0, 0}, Vector3{6, 0, 0}};
    std::vector<Ref<NavMeshCut>> cuts;
    for (const Vector3 place : places) cuts.push_back(CutBox(place, {1, 1}));
    // Removes a cut from the middle of the row, then moves one and switches off another that were
    // laid after it, before a frame passes.
    DestroyNow(cuts[1]->GetSceneObject());
    cuts[3]->GetTransform()->SetPosition({6, 0, 6});
    cuts[2]->SetEnabled(false);
    StepFrames();
    EXPECT_FALSE(mesh->NodeUnder(places[0]));
    EXPECT_TRUE(mesh->NodeUnder(places[1]));
    EXPECT_TRUE(mesh->NodeUnder(places[2]));
    // The fourth cut has moved on to z = 6, so its first place must be open again.
    EXPECT_TRUE(mesh->NodeUnder(places[3]));
    EXPECT_FALSE(mesh->NodeUnder({6, 0, 6}));

    cuts[2]->SetEnabled(true);
    DestroyNow(cuts[0]->GetSceneObject());
    // Off and on again within one frame must end as on, at the place it was moved to.
    cuts[3]->SetEnabled(false);
    cuts[3]->SetEnabled(true);
    StepFrames();
    EXPECT_TRUE(mesh->NodeUnder(places[0]));
    EXPECT_FALSE(mesh->NodeUnder(places[2]));
    EXPECT_FALSE(mesh->NodeUnder({6, 0, 6}));
}

TEST_F(NavMeshTest, CutSparesOtherGraphs) {
    ScanFloorWith();
    const Ref<NavMeshCut> cut = CutBox({}, {2, 2});
    // The mask names the slot after this mesh's own, so the cut must leave this mesh alone.
    cut->graphMask = GraphMaskOf(MESH_SLOT + 1);
    cut->ForceUpdate();
    EXPECT_TRUE(mesh->NodeUnder({}));
}

TEST_F(NavMeshTest, UnreachableGoalFailsOrGivesAPartialPath) {
    ScanFloorWith();
    // Thirty long in z, the cut splits the floor into a west and an east part that no way
    // connects.
    CutBox({}, {1, 30});
    EXPECT_FALSE(pathfinder->IsPathPossible(mesh->NodeUnder(WEST), mesh->NodeUnder(EAST)));
    EXPECT_TRUE(pathfinder->IsPathPossible(mesh->NodeUnder(WEST), mesh->NodeUnder({-2, 0, 9})));
    EXPECT_TRUE(FindPath()->HasFailed());

    const Ref<NavPath> partial = pathfinder->FindPathNow({.start = WEST, .end = EAST, .acceptPartial = true});
    ASSERT_EQ(partial->state, PathState::Partial);
    // The cut's near edge is at x = -0.5 and the mesh keeps some distance from it, so the partial
    // path ends at about -0.7.
    EXPECT_LT(Vector3::Distance(partial->points.Last(), {-0.7f, 0, 0}), 0.15f);

    // An infinite goal has to fail cleanly, while one that is finite but absurdly far away still
    // gets a complete path.
    EXPECT_TRUE(FindPath(WEST, {Math::INFINITE, 0, 0})->HasFailed());
    EXPECT_TRUE(FindPath(WEST, {-1e9f, 0, 0})->IsComplete());
}

TEST_F(NavMeshTest, EmptyAndUnscannedMeshesAnswerWithNothing) {
    // Nothing has been scanned yet, so this asks for a path on a mesh without any data.
    EXPECT_TRUE(FindPath()->HasFailed());
    mesh->bounds = {};
    mesh->Scan();
    // A scan of empty bounds still counts as done. It merely yields no nodes, and queries answer
    // with none.
    EXPECT_TRUE(mesh->IsScanned());
    EXPECT_EQ(mesh->CountWalkableNodes(), 0);
    EXPECT_FALSE(mesh->GetNearest({}));
}

TEST_F(NavMeshTest, NearestNodeKnowsFloorsAndSlopes) {
    // The top of the bridge is at 1.95 + 0.05 = 2, which is the height expected below.
    const ScanBox bridge{.center = {0, 1.95f, 0}, .size = {4, 0.1f, 4}};
    const ScanBox ramp{.center = {0, 0, 7}, .size = {8, 0.02f, 3}, .rotation = Quaternion::Euler(0, 0, 14)};
    ScanFloorWith({bridge, ramp});

    // From 1.5 the bridge is 0.5 away and the floor 1.5, so the bridge wins. From 0.5 it is the
    // other way round.
    EXPECT_NEAR(mesh->GetNearest({0, 1.5f, 0}, {.fromAbove = true}).position.y, 2, 0.01f);
    EXPECT_NEAR(mesh->GetNearest({0, 0.5f, 0}, {.fromAbove = true}).position.y, 0, 0.01f);
    // At x = 1 a slope of 14 degrees has risen by tan 14 = 0.25, and half the ramp's thickness
    // adds 0.01.
    EXPECT_NEAR(mesh->GetNearest({1, 5, 7}, {.fromAbove = true}).position.y, 0.26f, 0.04f);
    EXPECT_FALSE(mesh->GetNearest({5, 3, 0}, {.maxDistance = 1}));
    // The bridge has no link to the floor, so standing right above each other does not make its
    // top reachable.
    EXPECT_TRUE(FindPath({0, 0, 0}, {0, 2, 0})->HasFailed());

    const auto isHighUp = [](const NavNode& node) { return node.position.y > 1.5f; };
    // The filter shuts out the floor, leaving the bridge as the nearest ground. Its west edge is
    // at -2, less a margin of about 0.2.
    EXPECT_NEAR(mesh->GetNearest(WEST, {.filter = {Unowned, isHighUp}}).position.x, -1.8f, 0.15f);

    // The cut lies at the bridge's height and opens it alone: the floor below stays and becomes
    // the answer.
    CutBox({0, 2, 0}, {1, 1});
    EXPECT_NEAR(mesh->GetNearest({0, 2, 0}, {.fromAbove = true}).position.y, 0, 0.01f);
}

TEST_F(NavMeshTest, UpdateBoxBlocksGroundAcrossScansUntilDisabled) {
    const Ref<GraphUpdateBox> box = Place<GraphUpdateBox>({});
    box->size = {2, 1, 30};
    box->modifyWalkability = true;
    box->setWalkability = false;
    // Applied before there is a mesh, so the scan that follows has to take the box into account by
    // itself.
    box->ForceUpdate();
    StepFrames();
    ScanFloorWith();
    EXPECT_TRUE(FindPath()->HasFailed());
    // The node is still there and is found once unwalkable ones are allowed; it is only marked as
    // blocked.
    EXPECT_FALSE(mesh->NodeUnder({}, {.walkableOnly = false}).walkable);

    box->SetEnabled(false);
    EXPECT_NEAR(FindPath()->Length(), 12, 0.01f);
}

TEST_F(NavMeshTest, PenaltiesAndTagRulesSteerPaths) {
    ScanFloorWith();
    const Bounds bog({}, {4, 1, 4});
    const Ref<GraphUpdateBox> box = Place<GraphUpdateBox>({});
    box->size = bog.Size();
    box->modifyTag = true;
    box->setTag = 20;
    box->ForceUpdate();
    // A tag by itself costs nothing, so the path still runs straight through. It takes a request
    // with rules for tag 20 to make it matter.
    EXPECT_NEAR(FindPath()->Length(), 12, 0.01f);

    // Drawn in by 0.1 on each side, so a path that runs right along the edge of the bog does not
    // count as crossing it.
    const Bounds deepBog({}, {3.8f, 1, 3.8f});
    PathRequest wary{WEST, EAST};
    wary.tags.penalties[20] = 10000;
    EXPECT_GT(Clearance(pathfinder->FindPathNow(wary), deepBog), 0);
    // Only the lowest bit is set, so tag 20 is closed to this request, whereas the one before
    // could enter it at a high price.
    const PathRequest barred{.start = WEST, .end = EAST, .tags = {.traversable = 1}};
    EXPECT_GT(Clearance(pathfinder->FindPathNow(barred), deepBog), 0);

    // Now the ground itself is dear, and a plain request without tag rules has to go round as
    // well.
    box->penaltyDelta = 10000;
    box->ForceUpdate();
    EXPECT_TRUE(FindPath()->IsComplete());
    EXPECT_GT(Clearance(FindPath(), deepBog), 0);
}

TEST_F(NavMeshTest, PathsThroughClutterKeepClearOfEveryCut) {
    ScanFloorWith();
    List<Bounds> crates;
    for (int crate = 0; crate < 49; ++crate) {
        // A 7 by 7 field with 2.3 between centres. The small shifts break up the straight lanes,
        // but neighbours in a row stay at least 2.3 - 0.4 = 1.9 apart, which leaves a gap of 0.9
        // between crates one wide.
        const Vector3 center(crate % 7 * 2.3f - 7 + crate % 3 * 0.2f, 0, crate / 7 * 2.3f - 7 + crate % 4 * 0.13f);
        crates.Add(Bounds(center, Vector3::ONE));
        CutBox(center, {1, 1});
    }
    for (float z = -9; z <= 9; z += 1.5f) {
        // The goal mirrors and halves the start's z, from -9 to 4.5 for instance, so most routes
        // run aslant through the rows.
        const Ref<NavPath> path = FindPath({-9, 0, z}, {9, 0, -z / 2});
        ASSERT_TRUE(path->IsComplete());
        for (const Bounds& crate : crates) EXPECT_GT(Clearance(path, crate), 0.05f);
    }
}

// A wide yard of posts with a fence across it that has its gate at the far end: the search has to look at most of
// the yard before it finds the way round.
TEST_F(NavMeshTest, ALongSearchFindsTheSameRouteAsAFullNodePoolWould) {
    constexpr float SIDE = 48;
    mesh->bounds = Bounds(Vector3::ZERO, {SIDE, 8, SIDE});
    List<ScanBox> boxes{{.center = {0, -0.05f, 0}, .size = {SIDE, 0.1f, SIDE}},
                        Hole({0.6f, 0, -2}, {0.4f, 1, SIDE - 4})};
    // Makes 39 by 39 posts, 1521 in all, which break the ground into many small polygons for the
    // search to visit.
    for (float x = -23.4f; x < 23; x += 1.2f) {
        for (float z = -23.4f; z < 23; z += 1.2f) boxes.Add(Hole({x, 0, z}, {0.3f, 1, 0.3f}));
    }
    mesh->extraBoxes = std::move(boxes);
    mesh->Scan();
    const std::shared_ptr<detail::TiledMesh> tiled = mesh->Mesh();
    const int firstPool = tiled->SearchNodeCapacity();

    const Vector3 start(-23, 0, -23);
    const Vector3 end(23, 0, -23);
    const Ref<NavPath> path = FindPath(start, end);
    ASSERT_TRUE(path->IsComplete());
    // Proves that the search really outgrew its first node pool; otherwise the comparison below
    // would say nothing about growing.
    EXPECT_GT(tiled->SearchNodeCapacity(), firstPool);

    // The reference is a plain Detour query on the same mesh and with the same kind of filter, but
    // with a large pool from the start.
    dtNavMeshQuery fullPool;
    ASSERT_TRUE(dtStatusSucceed(fullPool.init(tiled->Query().getAttachedNavMesh(), 65535)));
    const dtQueryFilter filter = tiled->Palette().MakeFilter({});
    std::array<dtPolyRef, 4096> route;
    int count = 0;
    const NearestNode from = mesh->GetNearest(start);
    const NearestNode to = mesh->GetNearest(end);
    // Detour reads three floats from each position pointer, so this relies on x, y and z lying
    // next to each other.
    fullPool.findPath(from.node.id, to.node.id, &from.position.x, &to.position.x, &filter, route.data(), &count,
                      static_cast<int>(route.size()));
    // Has to stop the test on a mismatch, because the loop below indexes both routes by this
    // count.
    ASSERT_EQ(count, path->nodes.Count());
    for (int index = 0; index < count; ++index) EXPECT_EQ(route[index], path->nodes[index].id);

    // This search starts with the pool already grown and must give exactly the same points.
    const Ref<NavPath> again = FindPath(start, end);
    EXPECT_TRUE(std::ranges::equal(again->points.Items(), path->points.Items()));
}

}  // namespace
}  // namespace engine
