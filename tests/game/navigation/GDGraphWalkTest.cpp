/*
 * Walks characters along a graph of waypoints and checks the route, the crossings between scenes
 * and the way each walk ends. Points are registered with the world first, then ScanGDPointGraph
 * builds the graph from them, and only then is a path started; a point added later would not be in
 * that graph. Walk drives the mover, after which the tests read its completion and legs, and the
 * position, transitions and teleports that the walker recorded. Where a walk should fail, the
 * expected errors are announced to the log beforehand.
 */
#include "engine/scene/SceneObject.h"
#include "game/navigation/graphs/GDPoint.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

using Result = MovementComponent::StartPathResult;
using Completion = MovementComponent::CompletionState;
using Settings = MovementComponent::GDGraphLegSettings;

// Waypoints along the x axis of the temple; the last of them leads into the crypt, which lies further east.
class GDGraphWalkTest : public NavigationSceneTest {
protected:
    Ref<GDPoint> PlaceView(std::string id, Vector3 position) {
        // The id is copied here as the object's name and moved only on the next line; the other
        // way round the name would be lost.
        const Ref<GDPoint> view = New<SceneObject>(id)->AddComponent<GDPoint>();
        view->id = std::move(id);
        view->GetTransform()->SetPosition(position);
        return view;
    }

    Ref<GDPointData> Register(const Ref<GDPoint>& view, std::string sceneId) {
        const Ref<GDPointData> point = New<GDPointData>(view, std::move(sceneId), Vector3::ZERO, true);
        World()->gdPointsData->AddScenePoint(point);
        return point;
    }

    // gate leads from the temple into the crypt, where it comes out at hall.
    void BuildTempleAndCrypt() {
        const Ref<GDPoint> yard = PlaceView("yard", {0, 0, 0});
        const Ref<GDPoint> gate = PlaceView("gate", {4, 0, 0});
        const Ref<GDPoint> hall = PlaceView("hall", {20, 0, 0});
        const Ref<GDPoint> altar = PlaceView("altar", {24, 0, 0});
        // No link joins gate to hall. The two scenes are connected only through the transit
        // fields, so a route between them has to pass the door.
        yard->nextGdPoints = {gate};
        gate->isTransitPoint = true;
        gate->transitToGdPointId = "hall";
        gate->worldIdToTransit = "crypt";
        hall->nextGdPoints = {altar};
        hall->isTransitPoint = true;  // the way back
        hall->transitToGdPointId = "gate";
        hall->worldIdToTransit = "temple";
        altar->nextGdPoints = {hall};
        // Registration waits until all views are linked and the scan comes last, so the graph is
        // built from the finished links.
        Register(yard, "temple");
        Register(gate, "temple");
        Register(hall, "crypt");
        Register(altar, "crypt");
        helper->ScanGDPointGraph();
    }
};

TEST_F(GDGraphWalkTest, AWalkThroughATransitPointChangesSceneAndEndsExactlyOnItsTarget) {
    BuildTempleAndCrypt();
    auto [walker, mover] = MakeWalker({0.5f, 0, 0.5f});
    // The target lies slightly off altar and 0.3 above it, and the walker starts beside yard, so
    // an exact end position shows that the walk goes on past the last waypoint.
    const Vector3 target{24.05f, 0.3f, 0.02f};
    ASSERT_EQ(mover->StartPath(target, "temple", "crypt", MovementType::GDGraph, 4), Result::Started);
    Walk(mover);

    EXPECT_EQ(mover->Completion(), Completion::Success);
    EXPECT_EQ(walker->position, target);
    // hall is itself a transit point back to the temple, so arriving there must not set off its
    // own door.
    ASSERT_EQ(walker->transitions.Count(), 1) << "coming out at a door that leads back is no second crossing";
    EXPECT_EQ(walker->transitions[0], std::make_pair(std::string("temple"), std::string("crypt")));
    EXPECT_EQ(mover->CurrentWorldId(), "crypt");
    // The walk is split at the door into one leg for each scene.
    ASSERT_EQ(mover->Legs().Count(), 2);
    EXPECT_EQ(mover->Legs()[1]->worldPath.First(), Vector3(20, 0, 0)) << "the crypt's leg starts at its door";
}

// A door that leads to another place of the same scene, as a ladder does: the walker is put at its far side once and
// walks the rest of the way from there.
TEST_F(GDGraphWalkTest, AWalkThroughATransitPointOfTheSameSceneGoesOnFromItsFarSide) {
    const Ref<GDPoint> yard = PlaceView("yard", {0, 0, 0});
    const Ref<GDPoint> gate = PlaceView("gate", {4, 0, 0});
    const Ref<GDPoint> loft = PlaceView("loft", {20, 0, 0});
    const Ref<GDPoint> beam = PlaceView("beam", {24, 0, 0});
    yard->nextGdPoints = {gate};
    gate->isTransitPoint = true;
    // worldIdToTransit stays unset, and the door then leads to another place in its own scene.
    gate->transitToGdPointId = "loft";
    loft->nextGdPoints = {beam};
    for (const Ref<GDPoint>& view : {yard, gate, loft, beam}) Register(view, "temple");
    helper->ScanGDPointGraph();

    auto [walker, mover] = MakeWalker({0.5f, 0, 0.5f});
    const Vector3 target{24.05f, 0, 0.02f};
    ASSERT_EQ(mover->StartPath(target, "temple", "temple", MovementType::GDGraph, 4), Result::Started);
    Walk(mover);

    EXPECT_EQ(mover->Completion(), Completion::Success);
    EXPECT_EQ(walker->position, target);
    // A door within the scene is recorded as a teleport, not as a transition, but it still splits
    // the walk into two legs.
    ASSERT_EQ(walker->teleports.Count(), 1);
    EXPECT_EQ(walker->teleports[0].second, Vector3(20, 0, 0)) << "put at the door's far side";
    EXPECT_TRUE(walker->transitions.IsEmpty()) << "no other scene";
    EXPECT_EQ(mover->Legs().Count(), 2);
}

TEST_F(GDGraphWalkTest, DisablingAWaypointSendsTheNextWalkAnotherWay) {
    // Both ways lead from start to end. By the shortcut it is about 5.1 + 5.1 = 10.2, by the
    // detour about 9.4 + 9.4 = 18.9, so the detour is taken only when the shortcut is closed.
    const Ref<GDPointData> start = AddWaypoint("start", 1, {0, 0, 0}, "temple", {2, 3});
    const Ref<GDPointData> shortCut = AddWaypoint("shortcut", 2, {5, 0, 1}, "temple", {4});
    AddWaypoint("detour", 3, {5, 0, 8}, "temple", {4});
    AddWaypoint("end", 4, {10, 0, 0}, "temple", {1});
    helper->ScanGDPointGraph();

    // Each probe uses a new walker and advances one frame at a time, because the place he passes
    // can be seen only between frames. The limit of 600 frames ends a walk that never completes.
    const auto passesNear = [&](Vector3 point) {
        auto [walker, mover] = MakeWalker({0, 0, 0});
        mover->StartPath({10, 0, 0}, "temple", "temple", MovementType::GDGraph, 5);
        bool passed = false;
        for (int frame = 0; frame < 600; ++frame) {
            Walk(mover, FRAME_SECONDS);
            passed |= Vector3::Distance(walker->position, point) < 0.2f;
            if (mover->Completion() != Completion::None) break;
        }
        return passed;
    };
    EXPECT_TRUE(passesNear({5, 0, 1}));
    // No scan is asked for after this: the change of state itself has to renew the graph, and
    // pathfinding must not stay paused afterwards.
    shortCut->SetEnabled(false);
    EXPECT_FALSE(helper->IsPathFindingPaused());
    EXPECT_TRUE(passesNear({5, 0, 8}));
    EXPECT_TRUE(start->Enabled());
}

TEST_F(GDGraphWalkTest, ALongLastLegIsJumpedWithinTheDestinationSceneAndFailsElsewhere) {
    AddWaypoint("a", 1, {0, 0, 0}, "temple", {2});
    AddWaypoint("b", 2, {4, 0, 0}, "temple", {1});
    helper->ScanGDPointGraph();

    auto [walker, mover] = MakeWalker({0, 0, 0});
    // The nearest waypoint, b, is still 10 away from this target, too far for the last leg to be
    // walked.
    const Vector3 farAway{4, 0, 10};
    ASSERT_EQ(mover->StartPath(farAway, "temple", "temple", MovementType::GDGraph, 6), Result::Started);
    Walk(mover);
    EXPECT_EQ(mover->Completion(), Completion::Success);
    EXPECT_EQ(walker->position, farAway);
    ASSERT_FALSE(walker->teleports.IsEmpty());
    EXPECT_EQ(walker->teleports.Last().second, farAway);

    // The second walk asks for the same target in the crypt, which has no waypoints. The errors
    // have to be announced before the walk that logs them.
    log.ExpectError("Cannot calculate gd point graph path");
    log.ExpectError("cannot reach destination");
    // The first walk left him on the target, so he is put back to make the second one start from
    // the waypoints again.
    walker->position = Vector3::ZERO;
    mover->StartPath(farAway, "temple", "crypt", MovementType::GDGraph, 6);
    Walk(mover);
    EXPECT_EQ(mover->Completion(), Completion::Fail);
}

TEST_F(GDGraphWalkTest, WithoutAnyRouteAWalkerJumpsUnlessItMayOnlyWalk) {
    // Nothing has been registered, so the scan leaves a graph without nodes and no route can be
    // found.
    helper->ScanGDPointGraph();
    auto [walker, mover] = MakeWalker({0, 0, 0});
    mover->StartPath({3, 0, 3}, "temple", "temple", MovementType::GDGraph, 2);
    Walk(mover);
    EXPECT_EQ(mover->Completion(), Completion::Success);
    EXPECT_EQ(walker->position, Vector3(3, 0, 3));

    auto [player, playerMover] = MakeWalker({0, 0, 0});
    // The setting has to be in place before StartPath. It rules out the jump that saved the first
    // walker, so this one fails and stays where he stood.
    playerMover->SetGDGraphLegSettings(Settings::WalkOnly);
    log.ExpectError("Cannot calculate gd point graph path");
    log.ExpectError("cannot reach destination");
    playerMover->StartPath({3, 0, 3}, "temple", "temple", MovementType::GDGraph, 2);
    Walk(playerMover);
    EXPECT_EQ(playerMover->Completion(), Completion::Fail);
    EXPECT_EQ(player->position, Vector3::ZERO);
}

TEST_F(GDGraphWalkTest, AFastWalkerPassesAtMostSixtyFourWaypointsInAFrame) {
    for (int i = 0; i < 100; ++i) {
        // Point i has instance id i + 1 and links to i + 2, the point after it; the hundredth
        // links to 101, which is added below as the end of the chain.
        AddWaypoint(Format("w{0}", i), i + 1, {i * 0.2f, 0, 0}, "temple", {i + 2});
    }
    AddWaypoint("last", 101, {20, 0, 0}, "temple");
    helper->ScanGDPointGraph();
    auto [walker, mover] = MakeWalker({0, 0, 0});
    mover->StartPath({20, 0, 0}, "temple", "temple", MovementType::GDGraph, 1000);
    while (!mover->IsMoving()) StepFrames();

    // The path has been found by now, so this single update is all the movement there is to
    // measure.
    mover->Update(FRAME_SECONDS);
    // 64 points spaced 0.2 apart make 12.8, with 0.01 left for rounding. The lower limit of 12
    // shows that he really was stopped by the cap and not earlier.
    EXPECT_LE(walker->position.x, 64 * 0.2f + 0.01f);
    EXPECT_GT(walker->position.x, 60 * 0.2f);
}

}  // namespace
}  // namespace hollowmere
