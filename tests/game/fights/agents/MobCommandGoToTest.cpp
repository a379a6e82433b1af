/*
 * Walks an agent to a goal and checks how the walk ends, what it reports and the state it leaves
 * the agent in. The goal is a destination modifier that the test moves by hand; the command asks
 * it where to go and tells it on arrival. An arrival and the custom action are counted apart,
 * because a walk stopped early performs the action without arriving. Each tick updates the group,
 * which updates the walker and its command, and then steps the world. The last test questions the
 * capture point's own modifier instead, without walking.
 */
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

// A destination the test moves by hand, which notes when it is reached.
class MovableGoal : public GoToDestinationModifier {
public:
    Vector3 goal;
    int reached = 0;
    bool anchor = false;

    bool ShouldAnchorOnArrival() const override { return anchor; }
    // Returns true with the entity set to null: there is a place to go to, but nobody standing for
    // it, so the walk depends on the position alone.
    bool TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity, Vector3& position) override {
        combatEntity = nullptr;
        position = goal;
        return true;
    }
    Vector3 GetCurrentTargetPosition() override { return goal; }
    void OnReachedDestination() override { ++reached; }
};

class MobCommandGoToTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        walker = Fighter("zmb_biter", {});
        // Ticks reach the walker through the group, so it has to be a member for its command to
        // run.
        group->AddAgent(walker);
        walker->SetAgentAI(New<ScriptedAI>());  // decides nothing once the walk is over
        goal = New<MovableGoal>();
    }

    Ref<MobCommandGoTo> Walk(Vector3 to) {
        // Every walk shares this one goal object, so a second call would also redirect a command
        // made earlier.
        goal->goal = to;
        const Ref<MobCommandGoTo> command = New<MobCommandGoTo>(goal);
        command->WithCustomActionOnDestReached({Unowned, [this] { ++actions; }});
        return command;
    }

    // The fight's frame: the group ticks its agents, then the world moves on.
    void Tick(int frames = 1, float frameSeconds = FRAME_SECONDS) {
        for (int i = 0; i < frames; i++) {
            group->CustomUpdate(frameSeconds);
            StepFrames(1, frameSeconds);
        }
    }

    // Returns the number of frames used. A result equal to the limit may mean that the walk was
    // cut off, so callers check for less than the limit.
    int TickUntilDone(int maxFrames) {
        int frames = 0;
        while (walker->IsExecutingCommand() && frames < maxFrames) {
            Tick();
            frames++;
        }
        return frames;
    }

    // Height is left out, so a difference in y between the agent and the goal does not count as
    // being short of it.
    float DistanceToGoal() const { return (walker->GetWgo()->Data()->Position() - goal->goal).WithY(0).Magnitude(); }

    Ref<FightingAgent> walker;
    Ref<MovableGoal> goal;
    int actions = 0;
};

TEST_F(MobCommandGoToTest, AWalkEndsPreciselyAtItsGoalWithTheArrivalAndTheAction) {
    walker->SetCommand(Walk({4, 0, 3}));
    // The goal is 5 units away in a straight line. The limit of 600 frames keeps a walk that does
    // not end from hanging the test.
    EXPECT_LT(TickUntilDone(600), 600);
    EXPECT_FALSE(walker->IsExecutingCommand());
    EXPECT_EQ(goal->reached, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_LE(DistanceToGoal(), MobCommandGoTo::DEST_ALMOST_PRECISE_OFFSET);
    EXPECT_TRUE(walker->RichAI()->simulateMovement);  // the mover is given back
}

TEST_F(MobCommandGoToTest, AGoalAlreadyWithinReachEndsOnTheFirstUpdate) {
    // The goal is just 0.03 away, so the walk is over before a step is needed, yet the arrival and
    // the action must still happen once each.
    walker->SetCommand(Walk({0.03f, 0, 0}));
    Tick();
    EXPECT_FALSE(walker->IsExecutingCommand());
    EXPECT_EQ(goal->reached, 1);
    EXPECT_EQ(actions, 1);
}

TEST_F(MobCommandGoToTest, AStopConditionEndsTheWalkShortWithTheActionButNoArrival) {
    int asked = 0;
    bool stop = false;
    const Ref<MobCommandGoTo> command = Walk({8, 0, 0});
    // With an interval of 0 the condition is asked on every tick, 30 times in 30. It reads the
    // local flag by reference, so setting the flag changes the answer on the next tick.
    command->WithCustomStopCondition({Unowned,
                                      [&] {
                                          ++asked;
                                          return stop;
                                      }},
                                     0, 0);
    walker->SetCommand(command);
    Tick(30);
    EXPECT_TRUE(walker->IsExecutingCommand());
    EXPECT_EQ(asked, 30);
    stop = true;
    Tick();
    EXPECT_FALSE(walker->IsExecutingCommand());
    EXPECT_EQ(actions, 1);
    // Stopping this way performs the action but does not tell the goal it was reached, since the
    // walker is still more than 1 unit away.
    EXPECT_EQ(goal->reached, 0);
    EXPECT_GT(DistanceToGoal(), 1);
}

TEST_F(MobCommandGoToTest, ATimedStopConditionIsAskedOnceItsIntervalHasPassedThenCountsAgain) {
    int asked = 0;
    // The goal is far enough away that the walk cannot end, and stop the asking, during the 1.25 s
    // ticked below.
    const Ref<MobCommandGoTo> command = Walk({20, 0, 0});
    command->WithCustomStopCondition({Unowned,
                                      [&] {
                                          ++asked;
                                          return false;
                                      }},
                                     0.5f, 0);
    walker->SetCommand(command);
    constexpr float EIGHTH = 0.125f;  // adds up to 0.5 without rounding
    Tick(4, EIGHTH);                  // exactly 0.5 s: not more than the interval yet
    EXPECT_EQ(asked, 0);
    // The fifth tick makes 0.625 s, the first total above 0.5, so the condition is asked now.
    Tick(1, EIGHTH);
    EXPECT_EQ(asked, 1);
    // The count starts again from zero. Had the extra 0.125 s been carried over, these four ticks
    // would already have passed 0.5 and asked a second time.
    Tick(4, EIGHTH);
    EXPECT_EQ(asked, 1);
    Tick(1, EIGHTH);
    EXPECT_EQ(asked, 2);
}

TEST_F(MobCommandGoToTest, AMovingGoalIsFollowedAndAnAnchoringGoalLeavesTheAgentLocked) {
    goal->anchor = true;
    const Ref<MobCommandGoTo> command = Walk({3, 0, 0});
    walker->SetCommand(command);
    Tick(40);
    // Moves the goal while the walker is on its way. The command has to take up the new position,
    // or the walk would end at the old spot, 4 units off.
    goal->goal = {3, 0, 4};
    const int frames = TickUntilDone(900);
    EXPECT_LT(frames, 900);
    EXPECT_EQ(command->PathfindingTargetPosition(), goal->goal);
    EXPECT_LE(DistanceToGoal(), MobCommandGoTo::DEST_ALMOST_PRECISE_OFFSET);
    // An anchoring goal leaves the agent docked: avoidance is off and locked even though the
    // command is over, so passers-by do not push it from its place.
    EXPECT_TRUE(walker->IsAnchoredAtDockPoint);
    EXPECT_FALSE(walker->RVO_Enabled());
    EXPECT_TRUE(walker->RVO_Locked());
}

TEST_F(MobCommandGoToTest, TwoWalksCompareAsTheSameWhenTheirGoalsNearlyMeet) {
    const Ref<MobCommandGoTo> running = Walk({2, 0, 2});
    walker->SetCommand(running);
    // Goals 0.005 apart count as the same walk and 0.02 apart as a different one. The tolerance
    // lets a freshly decided command be recognised as the one already running.
    for (const auto& [offset, same] : List<std::pair<float, bool>>{{0.005f, true}, {0.02f, false}}) {
        const Ref<MovableGoal> other = New<MovableGoal>();
        other->goal = Vector3{2 + offset, 0, 2};
        const Ref<MobCommandGoTo> candidate = New<MobCommandGoTo>(other);
        // Init gives the candidate its agent without starting it, so the running walk is left
        // undisturbed while the two are compared.
        candidate->Init(walker);
        EXPECT_EQ(running->IsTheSameCommand(candidate), same) << offset;
    }
}

TEST_F(MobCommandGoToTest, WithoutASlotOnTheCapturePointTheAgentGoesToAWalkableSpotInsideIt) {
    const Ref<SceneObject> object = New<SceneObject>("Point");
    object->GetTransform()->SetPosition({5, 0, 5});
    // The point has a radius but no slots are set up, so the modifier has to find a spot inside
    // the circle by itself.
    const Ref<FightingCapturePoint> point = object->AddComponent<FightingCapturePoint>();
    point->radius = 1.5f;
    for (int attempt = 0; attempt < 5; attempt++) {
        // A new modifier on each attempt searches afresh, as one that has found its spot keeps it.
        // This puts five separate finds to the test against the radius.
        const Ref<ControlPointDestinationModifier> toPoint = New<ControlPointDestinationModifier>(point);
        toPoint->Init(walker);
        const Vector3 spot = toPoint->GetCurrentTargetPosition();
        EXPECT_LE((spot - Vector3{5, 0, 5}).WithY(0).Magnitude(), 1.5f);
        EXPECT_EQ(toPoint->GetCurrentTargetPosition(), spot);  // found once, then kept
        EXPECT_FALSE(toPoint->IsStucked());
    }
}

}  // namespace
}  // namespace hollowmere
