/*
 * Runs the leap and the capture command on a real agent and watches what they take from its
 * movement and give back. A command is set on the agent and then ticked through the agent's own
 * update; the world's clock is not stepped, so progress comes from the seconds passed to those
 * ticks. Both commands take over part of normal movement, and the tests check that it is restored
 * when the command ends. The leap passes through Prepare, Jump and Land, while a capture has no
 * end of its own and lasts as long as its point does.
 */
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/commands/LeglessZombieJumpCommand.h"
#include "game/fights/agents/commands/MobCommandFlagCapture.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

class JumpAndCaptureCommandsTest : public FighterFixture {
protected:
    // Ticks the agent alone. The frame length can be chosen so that a test lands on an exact
    // moment of a command.
    void Update(const Ref<FightingAgent>& agent, int frames = 1, float frameSeconds = FRAME_SECONDS) {
        for (int i = 0; i < frames; i++) agent->CustomUpdate(frameSeconds);
    }

    static Vector3 PositionOf(const Ref<FightingAgent>& agent) { return agent->GetWgo()->Data()->Position(); }
};

TEST_F(JumpAndCaptureCommandsTest, ALeapRisesToItsArcHalfwayAndLandsOnItsSpot) {
    const Ref<FightingAgent> legless = Fighter("zmb_biter", {});
    // The arguments are the landing spot, the seconds in the air and the height of the arc.
    const Ref<LeglessZombieJumpCommand> leap =
        New<LeglessZombieJumpCommand>(Vector3{2, 0, 0}, 0.5f, 0.8f, std::nullopt);
    legless->SetCommand(leap);
    EXPECT_TRUE(legless->RVO_Locked());
    constexpr float QUARTER = 0.125f;  // of the half second in the air, exactly
    Update(legless, 1, QUARTER);       // the crouch has no animation to wait for
    EXPECT_EQ(leap->Phase(), LeglessZombieJumpCommand::JumpPhase::Jump);
    // Ground snapping has to be off in the air, otherwise the agent would be pulled back down and
    // the arc would be lost.
    EXPECT_FALSE(legless->RichAI()->GroundSnapEnabled());
    // The first tick was used up by the crouch, so these two make 0.25 s of the 0.5 s flight.
    // Halfway, the agent is at x = 1 of 2 and at the full arc height of 0.8.
    Update(legless, 2, QUARTER);
    EXPECT_NEAR(PositionOf(legless).x, 1, 0.001f);
    EXPECT_NEAR(PositionOf(legless).y, 0.8f, 0.001f);
    // Two more quarters complete the 0.5 s. The agent is on its spot, but the command is still
    // running in its Land phase and needs the extra tick below to finish and release the lock.
    Update(legless, 2, QUARTER);
    EXPECT_EQ(leap->Phase(), LeglessZombieJumpCommand::JumpPhase::Land);
    EXPECT_NEAR(PositionOf(legless).x, 2, 0.001f);
    EXPECT_TRUE(legless->RichAI()->GroundSnapEnabled());
    Update(legless);
    EXPECT_FALSE(legless->IsExecutingCommand());
    EXPECT_FALSE(legless->RVO_Locked());
}

TEST_F(JumpAndCaptureCommandsTest, AHitWhileCrouchingCallsTheLeapOffAndAZeroLengthLeapStillTakesAMoment) {
    const Ref<FightingAgent> legless = Fighter("zmb_biter", {});
    const Ref<LeglessZombieJumpCommand> leap = New<LeglessZombieJumpCommand>(Vector3{2, 0, 0}, 0, 0.8f, std::nullopt);
    // A duration of 0 is raised to 0.01, so the flight always has a length to measure progress
    // against.
    EXPECT_FLOAT_EQ(leap->JumpDuration(), 0.01f);
    legless->SetCommand(leap);
    // The damage comes after the command has started but before its first tick, while it is still
    // crouching. The next tick ends the command in the Prepare phase, with the agent where it
    // began.
    legless->GetWgo()->Data()->HpComponent()->ApplyDamage(1);
    Update(legless);
    EXPECT_FALSE(legless->IsExecutingCommand());
    EXPECT_EQ(leap->Phase(), LeglessZombieJumpCommand::JumpPhase::Prepare);
    EXPECT_NEAR(PositionOf(legless).x, 0, 0.001f);
}

TEST_F(JumpAndCaptureCommandsTest, ACaptureHoldsWhileTheFighterStandsOnThePointAndEndsWhenThePointGoes) {
    const Ref<FightingAgent> soldier = Fighter("npc_guard", {5, 0, 5});
    const Ref<SceneObject> object = New<SceneObject>("Point");
    object->GetTransform()->SetPosition({5, 0, 6});
    const Ref<FightingCapturePoint> point = object->AddComponent<FightingCapturePoint>();
    // The soldier stands 1 unit from the point's centre, so with a radius of 2 it is already
    // inside and can hold the point without walking.
    point->radius = 2;
    const Ref<MobCommandFlagCapture> capture = New<MobCommandFlagCapture>(point);
    soldier->SetCommand(capture);
    // The mover is switched off as soon as the command is set, before any tick.
    EXPECT_FALSE(soldier->RichAI()->simulateMovement);
    Update(soldier, 10);
    EXPECT_TRUE(soldier->IsExecutingCommand());
    const Vector2 facing = soldier->GetWgo()->Data()->MovableDirection();
    // The second component of the facing is the world's z axis. The centre is straight ahead along
    // z, from 5 to 6, so the facing should be close to (0, 1).
    EXPECT_GT(facing.y, 0.9f);  // towards the point's centre

    // Two commands count as the same when they share the point, even as separate objects, and a
    // command without a point does not match.
    EXPECT_TRUE(capture->IsTheSameCommand(New<MobCommandFlagCapture>(point)));
    EXPECT_FALSE(capture->IsTheSameCommand(New<MobCommandFlagCapture>()));

    // The point is destroyed while the command still refers to it. The next tick has to notice
    // this, end the command and switch the mover back on, or the soldier would stay frozen.
    DestroyNow(object);
    Update(soldier);
    EXPECT_FALSE(soldier->IsExecutingCommand());
    EXPECT_TRUE(soldier->RichAI()->simulateMovement);
}

}  // namespace
}  // namespace hollowmere
