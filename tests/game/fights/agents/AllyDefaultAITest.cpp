/*
 * Checks what an allied fighter decides to do around its squad's flag: walk back, chase, strike,
 * shoot, step away, capture a point or stay idle. The fixture sets up the AI, a flag at the origin
 * and a group that targets the wild zombies. Tests place allies and biters and ask the group for a
 * single command. That command is only examined, not carried out, so positions change only when a
 * test moves someone.
 */
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ai/AllyCapturePointDestinationModifier.h"
#include "game/fights/agents/ai/AllyDefaultAI.h"
#include "game/fights/agents/commands/MobCommandFlagCapture.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/gameflow/GameScene.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using Team = MireConsts::Fighting::TeamType;

// A squad of allies under a flag standing at the origin, fighting the biters of the other side.
class AllyDefaultAITest : public FighterFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since the group and the home scene are used
        // below.
        FighterFixture::SetUp();
        ai = New<AllyDefaultAI>();
        group->SetTargetTeam(Team::WildZombie);
        const Ref<SceneObject> holder = New<SceneObject>("Flag");
        const Ref<Wgo> view = holder->AddComponent<Wgo>();
        view->SetData(Home()->AddWgoData("squad_flag", {}));
        flag = holder->AddComponent<AgentsGroupFlagController>();
        flag->SetFlagWgo(view);
        // The link goes both ways: the flag knows the group here, and each ally is given the flag
        // when it is created.
        flag->agentsController = group;
    }

    Ref<FightingAgent> Ally(Vector3 position) {
        const Ref<FightingAgent> agent = Fighter("npc_guard", position);
        group->AddAgent(agent);
        // Set after joining, because joining a group can assign an AI of the group's own.
        agent->SetAgentAI(ai);
        agent->FlagController = flag;
        return agent;
    }

    // The biter is registered as a target but does not join the group. The returned view lets a
    // test move or destroy it.
    Ref<Wgo> Biter(Vector3 position) {
        const Ref<Wgo> view = Fighter("zmb_biter", position)->GetWgo();
        AddTarget(view);
        return view;
    }

    // Goes through the group and not straight to the AI, so the decision is based on the group's
    // current targets.
    Ref<MobCommand> Decide(const Ref<FightingAgent>& agent) { return group->GetNewCommand(agent); }

    Ref<AllyDefaultAI> ai;
    Ref<AgentsGroupFlagController> flag;
};

TEST_F(AllyDefaultAITest, AnAllyWithoutAFlagStaysIdleAndSaysSo) {
    const Ref<FightingAgent> ally = Ally({});
    ally->FlagController = nullptr;
    log.ExpectError("FlagController is not set, but should");
    // Without a flag there is nothing to stay near, so no command is given even before any enemy
    // is considered.
    EXPECT_FALSE(Decide(ally));
}

TEST_F(AllyDefaultAITest, AlliesOutsideTheFlagsCircleWalkBackToIt) {
    const Ref<FightingAgent> ally = Ally({3, 0, 0});
    const Ref<MobCommandGoTo> back = As<MobCommandGoTo>(Decide(ally));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TargetEntity(), flag->FlagWgo());
    // The walk ends at distance 2 from the flag. An ally 3 away is sent back, and one exactly 2
    // away stays idle.
    EXPECT_FLOAT_EQ(back->DestinationCompletionOffset(), 2);

    ally->GetWgo()->Data()->SetPosition({2, 0, 0});
    EXPECT_FALSE(Decide(ally));
}

TEST_F(AllyDefaultAITest, AnAllyChasesWithinTheCircleButNotOutwardsFromItsRim) {
    const Ref<FightingAgent> ally = Ally({0.5f, 0, 0});
    const Ref<Wgo> biter = Biter({3, 0, 0});
    const Ref<MobCommandGoTo> chase = As<MobCommandGoTo>(Decide(ally));
    ASSERT_TRUE(chase);
    EXPECT_EQ(chase->TargetEntity(), biter);

    ally->GetWgo()->Data()->SetPosition({1.8f, 0, 0});
    // At 1.8 the ally is still inside the circle of 2, but following the biter at x = 3 would lead
    // it out.
    EXPECT_FALSE(Decide(ally));  // in the rim band, and the biter stands outside on the same side

    // Now the biter is 0.05 from the ally. Being near the rim stops a chase, not a blow at an
    // enemy within reach.
    biter->Data()->SetPosition({1.8f, 0, 0.05f});
    EXPECT_TRUE(As<ZombieMeleeAttackCommand>(Decide(ally)));
}

// The allies of a group that decide in one frame share the enemies they sort out of the candidates; what changes
// between two of their decisions is seen all the same.
TEST_F(AllyDefaultAITest, AlliesDecidingInOneFrameSeeTheTargetsThatCameMovedOrWentMeanwhile) {
    const Ref<FightingAgent> first = Ally({0.5f, 0, 0});
    const Ref<FightingAgent> second = Ally({-0.5f, 0, 0});
    // At 30 units it is a candidate but too far to chase, so the first decision gives nothing.
    const Ref<Wgo> far = Biter({30, 0, 0});
    EXPECT_FALSE(Decide(first));

    const Ref<Wgo> near = Biter({3, 0, 0});
    const Ref<MobCommandGoTo> chase = As<MobCommandGoTo>(Decide(second));
    ASSERT_TRUE(chase) << "a target registered since the last decision";
    EXPECT_EQ(chase->TargetEntity(), near);

    // The biter is destroyed without the test unregistering it, so the AI must not pick an entity
    // that is gone.
    DestroyNow(near->GetSceneObject());
    EXPECT_FALSE(Decide(first)) << "a target destroyed since the last decision";

    // Only a position changes here, so distances have to be measured anew for each decision. From
    // x = 0.5 the biter is now 3.5 away.
    far->Data()->SetPosition({-3, 0, 0});
    const Ref<MobCommandGoTo> turn = As<MobCommandGoTo>(Decide(first));
    ASSERT_TRUE(turn) << "a target that came near among the same candidates";
    EXPECT_EQ(turn->TargetEntity(), far);
}

TEST_F(AllyDefaultAITest, AnArcherStepsBackTwiceAndThenHasToWait) {
    const Ref<FightingAgent> bowman = ArmedFighter();
    group->AddAgent(bowman);
    bowman->SetAgentAI(ai);
    bowman->FlagController = flag;
    bowman->AssignWeapon(GameBalance::Me()->GetDataOrNull<ItemDef>("bow"));
    ai->followDistance = 5;
    const Ref<Wgo> biter = Biter({1, 0, 0});

    // Each decision to step back uses up one retreat, though the archer is not moved between them.
    for (int retreat = 0; retreat < 2; retreat++) {
        const Ref<MobCommandGoTo> away = As<MobCommandGoTo>(Decide(bowman));
        ASSERT_TRUE(away) << retreat;
        // The biter stands at x = 1, so moving away means a negative x. The goal is a bare
        // position without a target entity.
        EXPECT_LT(away->CustomPosition().x, -0.5f);
        EXPECT_FALSE(away->TargetEntity());
    }
    EXPECT_FALSE(bowman->CanReposition());
    EXPECT_TRUE(As<ZombieBowAttackCommand>(Decide(bowman))) << "the biter at the edge of its reach is shot at";
    // After 4.1 seconds the archer may step back again.
    StepSeconds(4.1f);
    EXPECT_TRUE(bowman->CanReposition());
}

TEST_F(AllyDefaultAITest, AlliesContestAPointUntilItIsFullyTheirsAndCaptureStandingOnIt) {
    const Ref<SceneObject> holder = New<SceneObject>("Point");
    holder->GetTransform()->SetPosition({0, 0, 1});
    const Ref<FightingCapturePoint> point = holder->AddComponent<FightingCapturePoint>();
    point->radius = 1.5f;
    point->ownedByTeamInGame = Team::Player;
    // The point is already the player's, but its progress is below 1, so it still counts as
    // contested.
    point->currentProgress = 0.9f;
    flag->CapturePoint = point;
    const Ref<FightingAgent> onPoint = Ally({0, 0, 1.2f});
    // The walker is about 2.12 from the point, outside its radius of 1.5, yet about 1.58 from the
    // flag and so inside the flag's circle. It therefore heads for the point and not for the flag.
    const Ref<FightingAgent> walker = Ally({1.5f, 0, -0.5f});

    EXPECT_TRUE(As<MobCommandFlagCapture>(Decide(onPoint)));
    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(walker));
    ASSERT_TRUE(walk);
    EXPECT_TRUE(As<AllyCapturePointDestinationModifier>(walk->DestinationModifier()));

    point->currentProgress = 1;
    // At full progress there is nothing left to gain, and the ally on the point gets no command.
    EXPECT_FALSE(Decide(onPoint));
    // Progress goes back to 0.9 so that the lock alone is the reason for staying idle.
    point->currentProgress = 0.9f;
    point->lockedForCapture = true;
    EXPECT_FALSE(Decide(onPoint));
}

TEST_F(AllyDefaultAITest, WithTheFlagSetOnAnObjectOnlyAnchoredAlliesFight) {
    // The biter is 0.5 from the ally, well within this distance, so the refusal below is not a
    // matter of reach.
    ai->attackDistance = 1;
    const Ref<FightingAgent> ally = Ally({0.5f, 0, 0});
    Biter({1, 0, 0});
    flag->SetIsSetAtPoint(true);
    EXPECT_FALSE(Decide(ally));  // no object to dock at either
    // Only the anchoring changes between the two decisions, and with it the ally strikes.
    ally->IsAnchoredAtDockPoint = true;
    EXPECT_TRUE(As<ZombieMeleeAttackCommand>(Decide(ally)));
}

}  // namespace
}  // namespace hollowmere
