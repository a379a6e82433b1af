/*
 * Drives the biting and pike commands frame by frame and checks when a blow starts, whom it hurts
 * and what ends the command. Only the attacking fighter is updated, through CustomUpdate, and no
 * animation plays: the tests report the hit frame and the end of the clip themselves. A command
 * goes from checking its target and reach, through the pause between blows, to the blow, and
 * completes when the animation is reported as finished or when its conditions fail.
 */
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/attacks/PikeHitBox.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

// The guard stands 0.9 from the biter, just within the bite's reach of 1, and has 12 hit points.
class ZombieMeleeAttackCommandTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        biter = Fighter("zmb_biter", {});
        guard = Fighter("npc_guard", {0.9f, 0, 0});
        guard->GetWgo()->SetIsActiveCombatant(true);
    }

    Ref<ZombieMeleeAttackCommand> Bite(const Ref<FightingAgent>& target, int damage = 3) {
        const Ref<ZombieMeleeAttackCommand> bite = New<ZombieMeleeAttackCommand>(1.0f)->WithDamage(damage);
        // The target is set before the command starts, as its first update already checks that
        // target.
        bite->SetTargetEntity(target->GetWgo());
        biter->SetCommand(bite);
        return bite;
    }

    void Update(int frames = 1) {
        for (int i = 0; i < frames; i++) biter->CustomUpdate(FRAME_SECONDS);
    }

    // The blow's animation has played out.
    void FinishBlow() {
        // Calls the handler that an animation's end would reach, passing the fighter's own
        // animation component as the sender.
        const Ref<AttackComponent> attacks = biter->GetAttackComponent();
        attacks->OnAttackAnimFinished(attacks->GetAnimationComponent());
    }

    int HpOf(const Ref<FightingAgent>& agent) const { return agent->GetWgo()->Data()->HpComponent()->Hp(); }

    Ref<FightingAgent> biter;
    Ref<FightingAgent> guard;
};

TEST_F(ZombieMeleeAttackCommandTest, ABlowInReachHurtsOnItsHitFrameAndEndsWithItsAnimation) {
    int completed = 0;
    biter->OnCommandCompleted.Add(Unowned, [&](Ref<FightingAgent>, Ref<MobCommand>) { ++completed; });
    const Ref<ZombieMeleeAttackCommand> bite = Bite(guard);
    Update();
    EXPECT_TRUE(bite->IsAttackAnimPlaying());  // after a walk the first blow comes at once
    bite->HandleAttackHit();
    // The hit takes 3 of 12 hit points, and the command goes on until the animation ends.
    // Completion is then reported exactly once.
    EXPECT_EQ(HpOf(guard), 9);
    EXPECT_TRUE(biter->IsExecutingCommand());
    FinishBlow();
    EXPECT_FALSE(biter->IsExecutingCommand());
    EXPECT_EQ(completed, 1);
}

TEST_F(ZombieMeleeAttackCommandTest, ASecondBlowInARowWaitsTheFightersPauseWhileInReach) {
    Bite(guard);
    Update();
    FinishBlow();

    const Ref<ZombieMeleeAttackCommand> second = Bite(guard);
    // At 60 frames a second, 59 updates stay just short of the pause. The two after it step
    // clearly over the limit, so rounding in the summed frame times can't decide the result.
    Update(59);  // the biter pauses 1 s between blows
    EXPECT_FALSE(second->IsAttackAnimPlaying());
    Update(2);
    EXPECT_TRUE(second->IsAttackAnimPlaying());
}

TEST_F(ZombieMeleeAttackCommandTest, ATargetThatStepsAwayDuringTheBlowTakesNothing) {
    const Ref<ZombieMeleeAttackCommand> bite = Bite(guard);
    Update();
    // Only the record is moved, which shows that the reach is measured from it. It is tested again
    // at the hit frame, so a blow already under way can still miss.
    guard->GetWgo()->Data()->SetPosition({3, 0, 0});
    Update();
    EXPECT_TRUE(biter->IsExecutingCommand());  // the blow plays out
    bite->HandleAttackHit();
    EXPECT_EQ(HpOf(guard), 12);
    FinishBlow();
    EXPECT_FALSE(biter->IsExecutingCommand());

    Bite(guard);
    Update();
    EXPECT_FALSE(biter->IsExecutingCommand());  // out of reach, nothing to do
}

TEST_F(ZombieMeleeAttackCommandTest, ArmourAboveTheBlowsDamageLeavesTheTargetUntouched) {
    const Ref<FightingAgent> armoured = Fighter("zmb_armoured", {0.5f, 0, 0});
    armoured->GetWgo()->SetIsActiveCombatant(true);
    const Ref<ZombieMeleeAttackCommand> bite = Bite(armoured, 3);
    Update();
    bite->HandleAttackHit();
    // All 10 hit points remain, and the damage stops at 0 instead of going negative, which would
    // heal the target.
    EXPECT_EQ(HpOf(armoured), 10);
    EXPECT_EQ(bite->Damage(), 0);
}

TEST_F(ZombieMeleeAttackCommandTest, ADeadOrStoppedTargetEndsTheCommandBeforeAnyBlow) {
    bool stop = true;
    const Ref<ZombieMeleeAttackCommand> bite = Bite(guard);
    // The condition is added after the command was set but before its first update, and reads the
    // flag by reference each time it is asked.
    bite->WithCustomStopCondition({Unowned, [&] { return stop; }});
    Update();
    EXPECT_FALSE(biter->IsExecutingCommand());

    guard->GetWgo()->Data()->HpComponent()->SetHp(0);
    stop = false;
    // This is a new command without a stop condition, so the guard's 0 hit points alone have to
    // end it.
    Bite(guard);
    Update();
    EXPECT_FALSE(biter->IsExecutingCommand());
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

// Needs no set-up of its own, since its one test arms a pikeman instead of using the biter.
class ZombiePikeAttackCommandTest : public FighterFixture {};

TEST_F(ZombiePikeAttackCommandTest,
       AnAlignedThrustArmsThePikeAndEndsOnItsOwnWhenTheAnimationNeverReportsAndTooFarEndsAtOnce) {
    const Ref<FightingAgent> pikeman = ArmedFighter();  // reach 0.78
    // Inactive objects are searched as well, so the pike is found even if it is switched off
    // before being equipped.
    const Ref<Weapon> pike = pikeman->GetSceneObject()->GetComponentInChildren<Weapon>(Inactive::Include);
    const Ref<PikeHitBox> tip = pike->GetSceneObject()->AddComponent<PikeHitBox>();
    pikeman->GetAttackComponent()->EquipWeapon(pike);
    const Ref<FightingAgent> ahead = Fighter("zmb_biter", {0.7f, 0, 0});
    // Both targets lie in the same direction, so only the distance sets them apart: 0.7 is within
    // 0.78, while 1.2 is beyond 0.78 + 0.2 = 0.98.
    const Ref<FightingAgent> far = Fighter("zmb_biter", {1.2f, 0, 0});

    const Ref<ZombiePikeAttackCommand> thrust = New<ZombiePikeAttackCommand>();
    thrust->SetTargetEntity(ahead->GetWgo());
    pikeman->SetCommand(thrust);
    pikeman->CustomUpdate(FRAME_SECONDS);
    EXPECT_TRUE(thrust->IsAttackAnimPlaying());
    // The tip is armed in the same update that starts the animation.
    EXPECT_TRUE(tip->IsActivated());
    // With the first update this makes 59 frames, just under a second, and the thrust still runs.
    // Three more pass the second, and the command gives up waiting for an animation that reports
    // nothing.
    for (int frame = 0; frame < 58; frame++) pikeman->CustomUpdate(FRAME_SECONDS);
    EXPECT_TRUE(pikeman->IsExecutingCommand());
    for (int frame = 0; frame < 3; frame++) pikeman->CustomUpdate(FRAME_SECONDS);
    EXPECT_FALSE(pikeman->IsExecutingCommand());

    const Ref<ZombiePikeAttackCommand> tooFar = New<ZombiePikeAttackCommand>();
    tooFar->SetTargetEntity(far->GetWgo());  // beyond reach and its 0.2 of slack
    pikeman->SetCommand(tooFar);
    pikeman->CustomUpdate(FRAME_SECONDS);
    EXPECT_FALSE(tooFar->IsAttackAnimPlaying());
    EXPECT_FALSE(pikeman->IsExecutingCommand());
}

}  // namespace
}  // namespace hollowmere
