/*
 * Walks agents over a scanned floor and checks where they end, how fast they move and how near
 * they come to each other. AddWalker sets up a follower, and LetDodge puts an avoidance agent on
 * the same object for the tests in which walkers must make way. The tests step the frames
 * themselves, and NearestMissDuring measures the distances after each one.
 */
#include <random>

#include "NavigationTest.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/LocalAvoidance.h"
#include "engine/navigation/PathFollower.h"

namespace engine {
namespace {

constexpr float RADIUS = 0.22f;

class PathFollowerTest : public NavigationTest {
protected:
    static Ref<PathFollower> AddWalker(Vector3 position, Vector3 destination = PathFollower::NO_DESTINATION) {
        Ref<PathFollower> walker = Place<PathFollower>(position);
        walker->radius = RADIUS;
        walker->maxSpeed = 1.5f;
        walker->SetDestination(destination);
        return walker;
    }

    static Ref<AvoidanceAgent> LetDodge(const Ref<PathFollower>& walker) {
        Ref<AvoidanceAgent> agent = walker->GetSceneObject()->AddComponent<AvoidanceAgent>();
        agent->agentTimeHorizon = 0.3f;
        agent->obstacleTimeHorizon = 0.15f;
        return agent;
    }

    // Lets the time pass, and gives the least distance that there was between any two of the walkers.
    float NearestMissDuring(float seconds, const List<Ref<PathFollower>>& walkers) {
        float nearest = Math::INFINITE;
        for (float time = 0; time < seconds; time += FRAME_SECONDS) {
            StepFrames();
            const List<Vector3> places =
                walkers.Map([](const Ref<PathFollower>& walker) { return walker->Position(); });
            const std::span<const Vector3> all = places.Items();
            // Each walker is compared only with those before it, so a pair is measured once and
            // nobody against himself. With fewer than two walkers the result stays infinite.
            for (size_t i = 0; i < all.size(); ++i) {
                for (Vector3 other : all.first(i)) nearest = Math::Min(nearest, Vector3::Distance(all[i], other));
            }
        }
        return nearest;
    }
};

TEST_F(PathFollowerTest, WalksRoundAHoleAndRoundACutThatAppearsOnTheWay) {
    // The hole spans z from -1.5 to 1.5, right across the straight line from WEST to EAST, so the
    // walker has to turn aside.
    ScanFloorWith({Hole({-3, 0, 0}, {1, 1, 3})});
    const Ref<PathFollower> walker = AddWalker(WEST, EAST);
    StepSeconds(2);
    // In 2 seconds at a speed of 1.5 the walker covers at most 3 units, to x = -3, while the cut
    // begins at x = 2.5. The cut therefore falls on ground that is still ahead.
    CutBox({3, 0, 0}, {1, 6});
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const Vector3 before = walker->Position();
        StepFrames();
        ASSERT_TRUE(mesh->NodeUnder(walker->Position()));
        // One percent of slack allows for rounding. A larger move would be a jump, for instance at
        // the change from the old path to the new one.
        ASSERT_LE(Vector3::Distance(before, walker->Position()), walker->maxSpeed * FRAME_SECONDS * 1.01f);
    }
    EXPECT_TRUE(walker->ReachedEndOfPath());
    EXPECT_LT(Vector3::Distance(walker->Position(), EAST), 0.16f);
    EXPECT_EQ(walker->Velocity(), Vector3::ZERO);
}

TEST_F(PathFollowerTest, NeverSticksToTheWallsOfRandomClutter) {
    // The fixed seed gives the same clutter in each run of one build. Another standard library may
    // turn the same seed into other numbers.
    std::mt19937 generator(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(generator); };
    const auto anywhere = [&] { return Vector3{between(-9, 9), 0, between(-9, 9)}; };
    List<ScanBox> clutter;
    for (int crate = 0; crate < 70; ++crate) clutter.Add(Hole(anywhere(), {between(0.1f, 2), 1, between(0.1f, 2)}));
    mesh->settings.tileSize = 10;  // so that many walls lie along the edges of tiles
    ScanFloorWith(clutter);

    List<Ref<PathFollower>> walkers;
    for (int walker = 0; walker < 100; ++walker) {
        walkers.Add(AddWalker(mesh->GetNearest(anywhere()).position, anywhere()));
        // With repathing off and a single search, a walker that gets stuck is not helped out by a
        // fresh path.
        walkers.Last()->autoRepath = false;
        walkers.Last()->SearchPath();
    }
    StepSeconds(30);
    // A destination may lie inside a crate, so what is asked is whether the path was walked to its
    // end, not how near the destination is.
    for (const Ref<PathFollower>& walker : walkers)
        EXPECT_TRUE(walker->ReachedEndOfPath()) << walker->Position().ToString();
}

TEST_F(PathFollowerTest, CanBeSteppedByHand) {
    ScanFloorWith();
    const Ref<PathFollower> walker = AddWalker(WEST, EAST);
    walker->autoRepath = walker->simulateMovement = walker->updatePosition = false;
    StepFrames(2);
    // Without a path the remaining distance is infinite rather than zero, so a walker that has not
    // searched yet does not look as if it had arrived.
    EXPECT_EQ(walker->RemainingDistance(), Math::INFINITE);

    walker->SearchPath();
    EXPECT_TRUE(walker->IsPathPending());
    StepFrames();
    EXPECT_NEAR(walker->RemainingDistance(), 12, 0.01f);

    Vector3 next;
    Quaternion facing;
    // ComputeStep only works out the step, and the position changes in ApplyStep: 0.5 seconds at
    // 1.5 make 0.75, from x = -6 to -5.25. As updatePosition is off, the walker's own position
    // moves on while the transform stays at WEST.
    walker->ComputeStep(0.5f, next, facing);
    EXPECT_EQ(walker->Position(), WEST);
    walker->ApplyStep(next, facing);
    EXPECT_NEAR(walker->Velocity().x, 1.5f, 0.01f);
    EXPECT_NEAR(walker->Position().x, -5.25f, 0.01f);
    EXPECT_EQ(walker->GetTransform()->Position(), WEST);

    // The destination is cleared while this search is still pending, so neither its answer nor the
    // path held before may be left after the next frame.
    walker->SearchPath();
    walker->SetDestination(PathFollower::NO_DESTINATION);
    StepFrames();
    EXPECT_FALSE(walker->HasPath());
}

TEST_F(PathFollowerTest, TeleportsAndShovesEndOnTheMeshUnlessSnappingIsOff) {
    ScanFloorWith();
    const Ref<PathFollower> walker = AddWalker({});
    // The floor ends at x = 10, and the mesh a little before that. The teleport lands outside and
    // the shove pushes outwards again, yet the walker must end at the rim, near x = 9.8, and back
    // at height 0.
    walker->Teleport({12, 1, 0});
    walker->Move({0.5f, 0, 0});
    EXPECT_LT(Vector3::Distance(walker->Position(), {9.8f, 0, 0}), 0.11f);

    walker->SetGroundSnapEnabled(false);
    walker->Teleport({3, 2, 0});
    StepFrames(3);
    EXPECT_EQ(walker->Position(), Vector3(3, 2, 0));
}

TEST_F(PathFollowerTest, TwoGroupsCrossWithoutPassingThroughEachOther) {
    ScanFloorWith();
    List<Ref<PathFollower>> walkers;
    for (int place = 0; place < 20; ++place) {
        // The division is done in whole numbers, which gives four ranks of five: place 7 is in
        // rank 1 (7 / 5) and file 2 (7 % 5), so it stands at (0.8, 0, 0). The other group
        // subtracts the same offset, which mirrors it through the origin and sends the two
        // straight at each other.
        const Vector3 inFormation(place / 5 * 0.8f, 0, place % 5 * 0.8f - 1.6f);
        walkers.Add(AddWalker(WEST + inFormation, EAST + inFormation));
        walkers.Add(AddWalker(EAST - inFormation, WEST - inFormation));
    }
    for (const Ref<PathFollower>& walker : walkers) LetDodge(walker);

    // Two walkers touch at 0.44 between their centres, and an overlap of up to a tenth is let
    // pass, down to 0.396.
    EXPECT_GT(NearestMissDuring(20, walkers), 2 * RADIUS * 0.9f);
    for (const Ref<PathFollower>& walker : walkers) {
        EXPECT_LT(Vector3::Distance(walker->Position(), walker->Destination()), 0.3f);
    }
}

// The dodging of many is shared among threads; however they share it, the crowd walks the same.
TEST_F(PathFollowerTest, TwoGroupsCrossTheSameWayAgainAndAgain) {
    ScanFloorWith();
    // A step in every frame, so that each run starts the same way whatever the one before left of a step.
    const int usualRate = LocalAvoidance::StepsPerSecond();
    // The rate belongs to no single agent, so it would carry over into other tests. The guard puts
    // it back even when an ASSERT leaves the test early.
    const ScopeGuard restore([usualRate] { LocalAvoidance::SetStepsPerSecond(usualRate); });
    LocalAvoidance::SetStepsPerSecond(Math::RoundToInt(1 / FRAME_SECONDS));
    const auto cross = [this] {
        List<Ref<PathFollower>> walkers;
        for (int place = 0; place < 40; ++place) {
            const Vector3 inFormation(place / 8 * 0.6f, 0, place % 8 * 0.6f - 2.1f);
            walkers.Add(AddWalker(WEST + inFormation, EAST + inFormation));
            walkers.Add(AddWalker(EAST - inFormation, WEST - inFormation));
        }
        for (const Ref<PathFollower>& walker : walkers) LetDodge(walker);
        // The front ranks start at x = -3.6 and 3.6 and close in at up to 3 units a second, so
        // they can meet after 2.4 seconds. After 3 seconds the places thus depend on the dodging
        // too.
        StepSeconds(3);
        const List<Vector3> places = walkers.Map([](const Ref<PathFollower>& walker) { return walker->Position(); });
        for (const Ref<PathFollower>& walker : walkers) Destroy(walker->GetSceneObject());
        // The next run starts on the same spots, so the old crowd has to be gone before it is
        // placed.
        StepFrames();
        return places;
    };
    const List<Vector3> first = cross();
    for (int run = 0; run < 3; ++run) {
        const List<Vector3> again = cross();
        ASSERT_EQ(again.Count(), first.Count());
        for (int index = 0; index < first.Count(); ++index) ASSERT_EQ(again[index], first[index]) << index;
    }
}

TEST_F(PathFollowerTest, ACrowdGetsThroughAGate) {
    // The two walls leave a gap from z = -0.6 to 0.6, which is 1.2 wide, while two walkers side by
    // side already take 0.88. The crowd has to squeeze, so the bound on overlap below is looser
    // than in the open.
    ScanFloorWith({Hole({0, 0, 5.6f}, {1, 1, 10}), Hole({0, 0, -5.6f}, {1, 1, 10})});
    List<Ref<PathFollower>> walkers;
    for (int place = 0; place < 16; ++place) {
        const Vector3 inFormation(place / 4 * 0.8f, 0, place % 4 * 1.5f - 2);
        walkers.Add(AddWalker(WEST + inFormation, EAST + inFormation));
        LetDodge(walkers.Last());
    }
    EXPECT_GT(NearestMissDuring(20, walkers), 2 * RADIUS * 0.75f);
    for (const Ref<PathFollower>& walker : walkers) EXPECT_GT(walker->Position().x, 5);
}

TEST_F(PathFollowerTest, ALockedAgentStaysPutAndIsWalkedRound) {
    ScanFloorWith();
    const Ref<PathFollower> sentry = AddWalker({});
    LetDodge(sentry)->locked = true;
    // The straight way from x = -2 to 2 leads right through the sentry at the origin.
    const Ref<PathFollower> walker = AddWalker({-2, 0, 0}, {2, 0, 0});
    LetDodge(walker);

    EXPECT_GT(NearestMissDuring(5, {sentry, walker}), 2 * RADIUS * 0.95f);
    EXPECT_EQ(sentry->Position(), Vector3::ZERO);
    EXPECT_TRUE(walker->ReachedEndOfPath());
}

TEST_F(PathFollowerTest, ThePlayerShovesOnlyAgentsThatAvoidHisLayer) {
    constexpr int PLAYER_LAYER = 16;
    const Ref<AvoidanceAgent> player = Place<AvoidanceAgent>({-1, 0, 0});
    player->layer = PLAYER_LAYER;
    const Ref<AvoidanceAgent> ally = Place<AvoidanceAgent>({0, 0, 0.3f});
    const Ref<AvoidanceAgent> heedless = Place<AvoidanceAgent>({0, 0, -0.3f});
    // Layers are bits, so the complement keeps all the others and drops only the player's.
    heedless->collidesWith = ~PLAYER_LAYER;

    for (int frame = 0; frame < 60; ++frame) {
        StepFrames();
        player->GetTransform()->SetPosition(player->Position() + Vector3::RIGHT * (2 * FRAME_SECONDS));
        for (const Ref<AvoidanceAgent>& agent : {ally, heedless}) {
            const Vector3 delta = agent->CalculateMovementDelta(agent->Position(), FRAME_SECONDS);
            agent->GetTransform()->SetPosition(agent->Position() + delta);
            // Each agent is told to stop where it stands, so the movement asked for in the next
            // frame comes from making way and not from a goal of its own.
            agent->StopAt(agent->Position());
        }
        // The player passes at 0.3 to the side of where the ally began, so this bound holds only
        // if the ally gives way.
        EXPECT_GT(Vector3::Distance(player->Position(), ally->Position()), 0.45f);
    }
    EXPECT_EQ(heedless->Position(), Vector3(0, 0, -0.3f));
}

}  // namespace
}  // namespace engine
