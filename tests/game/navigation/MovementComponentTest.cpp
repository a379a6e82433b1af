/*
 * Drives walkers through StartPath and checks where they end, how the walk is reported and in
 * which order the callbacks come. A Direct walk is under way at once, while a Recast walk first
 * waits in PathBuilding for the pathfinder's answer. Once moving, the component is listed in the
 * movement system, which steps it until it arrives, is stopped or loses its walker. The tests also
 * interrupt that path at awkward moments: a new walk from within a finish callback, a stop before
 * the answer, and a save and load in either phase.
 */
#include "engine/reflect/Serializer.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/navigation/graphs/GDPoint.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

using Result = MovementComponent::StartPathResult;
using Completion = MovementComponent::CompletionState;
using Status = MovementComponent::Status;
using Graph = MireConsts::Navigation::Graph;

class MovementComponentTest : public NavigationSceneTest {};

// Height is left out, because a walk over the mesh is judged by where it ends on the ground plane.
float GroundDistance(Vector3 a, Vector3 b) { return Vector2::Distance(a.XZ(), b.XZ()); }

TEST_F(MovementComponentTest, ADirectWalkEndsExactlyOnItsTargetAndTellsEveryoneInOrder) {
    auto [walker, mover] = MakeWalker({0, 0, 0});
    List<std::string>& calls = walker->calls;
    mover->SetCallbacks({Unowned, [&](float) { calls.Add("view start"); }}, {Unowned, [&] { calls.Add("view end"); }},
                        {});
    mover->OnMovementStopped.Add(Unowned, [&] { calls.Add("stopped"); });

    // The target is 5 units away on the ground, about 3.3 seconds at speed 1.5, so ten seconds are
    // ample. The height of 0.5 must be reached as well, since the position is compared exactly.
    const Result result = mover->StartPath({3, 0.5f, 4}, "temple", "temple", MovementType::Direct, 1.5f, {},
                                           {Unowned, [&] { calls.Add("finish"); }});
    EXPECT_EQ(result, Result::Started);
    EXPECT_EQ(Walkers().Count(), 1);
    Walk(mover, 10);

    EXPECT_EQ(walker->position, Vector3(3, 0.5f, 4));
    EXPECT_EQ(mover->Completion(), Completion::Success);
    // The view hears of the start and the end before the others do. The caller's finish comes
    // after the stopped event, and the walker's own complete comes last, when everything else has
    // been told.
    EXPECT_EQ(calls, List<std::string>({"view start", "start", "view end", "stopped", "finish", "complete"}));
    EXPECT_TRUE(Walkers().IsEmpty());
}

TEST_F(MovementComponentTest, AWalkThatCannotStartStillCallsItsFinish) {
    struct Case {
        const char* name;
        Vector3 target;
        MovementType type;
        Result expected;
    };
    // World zone walks have their own StartPath, which takes a graph mask, so the generic one
    // refuses that type just as it refuses None. Being there already is no error, which is why
    // only two errors are expected for three cases.
    const Case cases[] = {
        {"already there", {0, 0, 0}, MovementType::Direct, Result::AlreadyAtDestinationPoint},
        {"world zone through the generic start", {5, 0, 0}, MovementType::WorldZone, Result::IncorrectMovementType},
        {"no mode", {5, 0, 0}, MovementType::None, Result::IncorrectMovementType},
    };
    log.ExpectError("cannot start path with movement type [WorldZone]");
    log.ExpectError("cannot start path with movement type [None]");
    for (const Case& each : cases) {
        auto [walker, mover] = MakeWalker({0, 0, 0});
        int finished = 0;
        const Result result =
            mover->StartPath(each.target, "temple", "temple", each.type, 1.5f, {}, {Unowned, [&] { ++finished; }});
        EXPECT_EQ(result, each.expected) << each.name;
        // A caller that waits for its finish would hang if a refused start did not call it. The
        // walker itself hears nothing, as no walk took place.
        EXPECT_EQ(finished, 1) << each.name;
        EXPECT_TRUE(walker->calls.IsEmpty()) << each.name;
        EXPECT_EQ(mover->GetStatus(), Status::None) << each.name;
    }
}

TEST_F(MovementComponentTest, AWorldZoneWalkOverNoGraphsFailsInsteadOfWaitingForEver) {
    auto [walker, mover] = MakeWalker({0, 0, 0});
    int finished = 0;
    log.ExpectError("cannot reach destination");
    // The manager gives no answer for an empty mask, so the mover has to fail at once rather than
    // stay in PathBuilding. The walker gets its complete without a start before it.
    const Result result = mover->StartPath({5, 0, 0}, NO_GRAPHS, "temple", 1.5f, {}, {Unowned, [&] { ++finished; }});

    EXPECT_EQ(result, Result::FailedToFindPath);
    EXPECT_EQ(mover->Completion(), Completion::Fail);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(walker->calls, List<std::string>({"complete"}));
}

TEST_F(MovementComponentTest, AWalkStartedWhenTheLastOneEndsIsStillStepped) {
    auto [walker, mover] = MakeWalker({0, 0, 0});
    const Ref<MovementComponent> self = mover;
    // The lambda runs while the movement system is still stepping this mover, so the system must
    // not drop the mover afterwards as one that has arrived.
    const auto walkOn = [self] { self->StartPath({0, 0, 3}, "temple", "temple", MovementType::Direct, 2); };
    mover->StartPath({2, 0, 0}, "temple", "temple", MovementType::Direct, 2, {}, {Unowned, walkOn});
    // The first walk takes 1 second for 2 units at speed 2. The second is about 3.6 units, so 1.8
    // seconds, and is still under way when the two seconds are over.
    Walk(mover, 2);

    ASSERT_TRUE(mover->IsMoving());
    EXPECT_TRUE(Walkers().Contains(mover));
    Walk(mover, 5);
    EXPECT_EQ(walker->position, Vector3(0, 0, 3));
}

TEST_F(MovementComponentTest, ARecastWalkGoesRoundACutAndStraightOnceItIsGone) {
    auto [walker, mover] = MakeWalker({-6, 0, 0});
    const SGuid holder = SGuid::NewGuid();
    // The cut covers x -1 to 1 and z -3 to 3, so the ground to the north and south of it stays
    // open.
    manager->AddCutUnit(holder, Graph::RuinedTemple, Vector3::ZERO, Vector2(2, 6));

    float roundLength = 0;
    mover->SetOnPathLengthReady({Unowned, [&](float length) { roundLength = length; }});
    ASSERT_EQ(mover->StartPath({6, 0, 0}, "temple", "temple", MovementType::Recast, 3), Result::Started);
    float nearestToCut = Math::INFINITE;
    // Walking frame by frame allows a look at z after each one. Straight on, z would stay 0; a way
    // round leaves that line from the first frame, so the least distance must stay above 0.
    for (int frame = 0; frame < 600 && mover->GetStatus() != Status::None; ++frame) {
        Walk(mover, FRAME_SECONDS);
        nearestToCut = Math::Min(nearestToCut, Math::Abs(walker->position.z));
    }
    EXPECT_EQ(mover->Completion(), Completion::Success);
    EXPECT_LE(GroundDistance(walker->position, {6, 0, 0}), MovementComponent::TARGET_OFFSET);
    EXPECT_GT(nearestToCut, 0) << "walked through the cut";
    // Round the cut's corners the way is at least 5.83 + 2 + 5.83, about 13.7 units, against 12
    // straight across.
    EXPECT_GT(roundLength, 12.5f);
    // The last leg comes down slantwise from the cut's corner, roughly 5 east for 3 sideways,
    // which makes x about 0.86. Hence the loose bound here and the strict one for the straight way
    // back.
    EXPECT_GT(walker->direction.x, 0.5f) << "the walker does not face east, where it walked, but "
                                         << walker->direction.ToString();

    manager->RemoveCutUnit(holder);
    float straightLength = 0;
    mover->SetOnPathLengthReady({Unowned, [&](float length) { straightLength = length; }});
    mover->StartPath({-6, 0, 0}, "temple", "temple", MovementType::Recast, 3);
    Walk(mover);
    EXPECT_EQ(mover->Completion(), Completion::Success);
    // The first walk may end up to TARGET_OFFSET short of its target, so the way back is not
    // exactly 12 long.
    EXPECT_NEAR(straightLength, 12, 0.2f);
    EXPECT_LT(walker->direction.x, -0.99f) << "the walker does not face west, where it walked back";
}

TEST_F(MovementComponentTest, ANewWalkDropsTheAnswerAndTheFinishOfTheOldOne) {
    auto [walker, mover] = MakeWalker({-6, 0, 0});
    int firstFinished = 0;
    int secondFinished = 0;
    mover->StartPath({6, 0, 0}, "temple", "temple", MovementType::Recast, 3, {}, {Unowned, [&] { ++firstFinished; }});
    // The first walk is still waiting for its path here. Its answer must not steer the walker once
    // the second walk has begun, and its finish is dropped without being called.
    mover->StartPath({-6, 0, 6}, "temple", "temple", MovementType::Recast, 3, {}, {Unowned, [&] { ++secondFinished; }});
    Walk(mover);

    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(secondFinished, 1);
    EXPECT_LE(GroundDistance(walker->position, {-6, 0, 6}), MovementComponent::TARGET_OFFSET);
}

TEST_F(MovementComponentTest, ForceStopEndsAnyWalkAsCanceledWithoutItsFinish) {
    auto [walker, mover] = MakeWalker({0, 0, 0});
    int viewEnded = 0;
    int finished = 0;
    mover->SetCallbacks({}, {Unowned, [&] { ++viewEnded; }}, {});
    // Even with no walk to end, a forced stop tells the view and reports Canceled.
    mover->ForceStop();
    EXPECT_EQ(viewEnded, 1);
    EXPECT_EQ(walker->lastCompletion, Completion::Canceled);

    mover->StartPath({5, 0, 0}, "temple", "temple", MovementType::Recast, 1, {}, {Unowned, [&] { ++finished; }});
    // The stop comes before the path has been answered, so the second of walking that follows
    // shows that a late answer does not set the walker off.
    mover->ForceStop();
    Walk(mover, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(viewEnded, 2);
    EXPECT_EQ(walker->position, Vector3::ZERO);
}

TEST_F(MovementComponentTest, AWalkToADockPointTurnsToItsFacingBeforeItCompletes) {
    auto [walker, mover] = MakeWalker({0, 0, 0});
    const Ref<DockPointData::Baked> dock = New<DockPointData::Baked>();
    dock->direction = Direction::Left;
    Vector2 facingWhenFinished;
    Vector2 turnedTo;
    mover->SetCallbacks({}, {}, {Unowned, [&](Vector2 facing) { turnedTo = facing; }});
    // The finish runs before the turn: it still sees the walking direction (0, 1), and afterwards
    // the walker faces the dock's Left, (-1, 0), which is also what the third view callback
    // receives.
    mover->StartPath({0, 0, 4}, dock, "temple", "temple", MovementType::Direct, 2, {},
                     {Unowned, [&] { facingWhenFinished = walker->direction; }});
    Walk(mover);

    EXPECT_EQ(mover->TypeDestination(), MovementComponent::DestinationType::DockPoint);
    EXPECT_EQ(facingWhenFinished, Vector2(0, 1));
    EXPECT_EQ(walker->direction, Vector2(-1, 0));
    EXPECT_EQ(turnedTo, Vector2(-1, 0));
}

TEST_F(MovementComponentTest, SavedWalkersAreListedAgainAndResumeWhenBound) {
    auto [walker, mover] = MakeWalker({-6, 0, 0});
    mover->StartPath({6, 0, 3}, "temple", "temple", MovementType::Recast, 3);
    Walk(mover, 1);
    ASSERT_TRUE(mover->IsMoving());
    const std::vector<std::uint8_t> saved = SerializeGraph(mover);
    // Both movers would steer the same walker, so the old one is stopped before the loaded one is
    // bound.
    mover->ForceStop();

    const Ref<MovementComponent> loaded = DeserializeGraph<MovementComponent>(saved);
    // The moving state comes from the saved data, but only Init gives the mover its walker and
    // puts it back on the system's list.
    ASSERT_TRUE(loaded->IsMoving());
    loaded->Init(walker);
    EXPECT_TRUE(Walkers().Contains(loaded));
    Walk(loaded);
    EXPECT_EQ(loaded->Completion(), Completion::Success);
    EXPECT_LE(GroundDistance(walker->position, {6, 0, 3}), MovementComponent::TARGET_OFFSET);
}

TEST_F(MovementComponentTest, AMoverStillWaitingForItsPathAsksAgainWhenBound) {
    auto [walker, mover] = MakeWalker({-6, 0, 0});
    mover->StartPath({6, 0, 3}, "temple", "temple", MovementType::Recast, 3);
    ASSERT_EQ(mover->GetStatus(), Status::PathBuilding);
    const Ref<MovementComponent> loaded = DeserializeGraph<MovementComponent>(SerializeGraph(mover));
    mover->ForceStop();

    // The saved mover had no path yet, so Init asks for one anew, and the mover is not listed
    // until the answer arrives.
    loaded->Init(walker);
    EXPECT_FALSE(Walkers().Contains(loaded));
    Walk(loaded);
    EXPECT_EQ(loaded->Completion(), Completion::Success);
    EXPECT_EQ(walker->calls.CountIf([](const std::string& call) { return call == "start"; }), 1)
        << "a resumed walk does not start again";
}

TEST_F(MovementComponentTest, TheMovementSystemListsAMoverOnceAndSkipsAPausedOne) {
    auto [walker, mover] = MakeWalker({0, 0, 0});
    mover->StartPath({4, 0, 0}, "temple", "temple", MovementType::Direct, 1);
    // StartPath has listed the mover already, so this second entry must change nothing; listed
    // twice, it would be stepped twice a frame.
    MovementSystem::AddMovingObject(mover);
    EXPECT_EQ(Walkers().Count(), 1);

    mover->SetIsPaused(true);
    Walk(mover, 1);
    EXPECT_EQ(walker->position, Vector3::ZERO);
    mover->SetIsPaused(false);
    Walk(mover, 1);
    EXPECT_GT(walker->position.x, 0.5f);
}

TEST_F(MovementComponentTest, AMoverWhoseWalkerIsGoneLeavesTheSystem) {
    // The mover does not keep its walker alive: when the inner block ends, the last reference is
    // gone and FreeUnreferenced can release it. The next pass of the system then drops the mover,
    // while its walk stays recorded as moving.
    const Ref<MovementComponent> mover = New<MovementComponent>();
    {
        const Ref<TestWalker> walker = New<TestWalker>();
        mover->Init(walker);
        mover->StartPath({4, 0, 0}, "temple", "temple", MovementType::Direct, 1);
    }
    FreeUnreferenced();
    game->movementSystem->CustomUpdate(FRAME_SECONDS);
    EXPECT_TRUE(Walkers().IsEmpty());
    EXPECT_TRUE(mover->IsMoving()) << "a walker bound again walks on";
}

TEST_F(MovementComponentTest, TwoMoversThatArriveInOnePassBothStep) {
    auto [first, firstMover] = MakeWalker({0, 0, 0});
    auto [second, secondMover] = MakeWalker({0, 0, 1});
    // Each target is 0.01 away, less than one frame at speed 1, so both movers leave the list
    // during the same pass. Removing the first must not make the loop skip the second.
    firstMover->StartPath({0.01f, 0, 0}, "temple", "temple", MovementType::Direct, 1);
    secondMover->StartPath({0.01f, 0, 1}, "temple", "temple", MovementType::Direct, 1);
    game->movementSystem->CustomUpdate(FRAME_SECONDS);

    EXPECT_EQ(firstMover->Completion(), Completion::Success);
    EXPECT_EQ(secondMover->Completion(), Completion::Success);
    EXPECT_TRUE(Walkers().IsEmpty());
}

}  // namespace
}  // namespace hollowmere
