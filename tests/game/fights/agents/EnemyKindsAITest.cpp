/*
 * Puts enemy AIs behind the group controller and checks which command comes back for a given set
 * of defenders. The fixture aims the group at the Player team and lays a floor; a test then
 * registers defenders as targets, enrols an enemy with its AI and asks the group for a decision.
 * The commands returned are inspected and not handed to the agent, so no enemy walks or leaps
 * here. What changes between two decisions is therefore the target list, a defender's data, the
 * AI's own memory or the clock. The landing test skips the decision and questions the AI's
 * reservations directly.
 */
#include "engine/physics/Collider.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ai/EnemyLeglessZombieJumpAI.h"
#include "game/fights/agents/ai/EnemySpitAI.h"
#include "game/fights/agents/ai/EnemyWithDoorAI.h"
#include "game/fights/agents/commands/LeglessZombieJumpCommand.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

class EnemyKindsAITest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        group->SetTargetTeam(MireConsts::Fighting::TeamType::Player);
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height at
        // which the fighters are placed, and it reaches 20 units out from the origin on x and z.
        Box(MireConsts::Layers::GROUND, {0, -0.5f, 0}, {40, 1, 40});
    }

    static void Box(int layer, Vector3 center, Vector3 size) {
        const Ref<SceneObject> box = New<SceneObject>("Box");
        box->SetLayer(layer);
        box->GetTransform()->SetPosition(center);
        box->AddComponent<BoxCollider>()->SetSize(size);
    }

    // A defender goes into the target list but does not join the group, so it can be chosen but is
    // not asked for decisions. The view is returned rather than the agent because commands name
    // their target by its view.
    Ref<Wgo> Defender(std::string id, Vector3 position) {
        const Ref<Wgo> view = Fighter(std::move(id), position)->GetWgo();
        AddTarget(view);
        return view;
    }

    // The caller keeps the AI and may pass the same instance for several agents; the landing test
    // depends on this, since reservations are compared between agents of one AI.
    Ref<FightingAgent> Enemy(std::string id, Vector3 position, const Ref<AgentAI>& ai) {
        const Ref<FightingAgent> agent = Fighter(std::move(id), position);
        group->AddAgent(agent);
        agent->SetAgentAI(ai);
        return agent;
    }

    // Asks for a command without starting it. A null answer means there was nothing to do, and
    // tests that expect one kind of command cast the answer, so a different kind also reads as
    // null.
    Ref<MobCommand> Decide(const Ref<FightingAgent>& agent) { return group->GetNewCommand(agent); }
};

TEST_F(EnemyKindsAITest, ADoorEnemyGoesOnlyForObjectsWhoseGroupNamesOneOfItsOwn) {
    const Ref<EnemyWithDoorAI> ai = New<EnemyWithDoorAI>();
    const Ref<FightingAgent> enemy = Enemy("zmb_biter", {}, ai);
    Defender("npc_guard", {2, 0, 0});
    const Ref<Wgo> gate = Defender("npc_gate", {5, 0, 0});

    // With no group named, even the guard 2 units away is passed over. Once "gate" is listed the
    // enemy walks to the gate at 5 units, so the group name decides and not the distance.
    EXPECT_FALSE(Decide(enemy));
    ai->objGroupsToAttack = {"gate"};
    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(enemy));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->TargetEntity(), gate);
}

TEST_F(EnemyKindsAITest, ALeglessZombieLeapsBehindAMovingTargetOnceAndWaitsAfterAFailedSearch) {
    const Ref<EnemyLeglessZombieJumpAI> ai = New<EnemyLeglessZombieJumpAI>();
    const Ref<FightingAgent> crawler = Enemy("zmb_biter", {}, ai);
    EXPECT_FALSE(As<LeglessZombieJumpCommand>(Decide(crawler)));
    EXPECT_TRUE(ai->IsJumpOnCooldown(crawler));  // the empty search waits out the cooldown too

    const Ref<Wgo> guard = Defender("npc_guard", {2, 0, 0});
    Defender("npc_gate", {1, 0, 1});  // does not move: never leapt at
    EXPECT_FALSE(As<LeglessZombieJumpCommand>(Decide(crawler)));
    // The guard was already there for the refused decision above, which fell inside the cooldown
    // begun by the empty search. Stepping 3.1 s outlasts that cooldown, so the same targets now
    // give a leap.
    StepSeconds(3.1f);

    const Ref<LeglessZombieJumpCommand> jump = As<LeglessZombieJumpCommand>(Decide(crawler));
    ASSERT_TRUE(jump);
    // The gate is the nearer of the two, about 1.41 units away against 2, so picking by distance
    // alone would return it.
    EXPECT_EQ(jump->TargetEntity(), guard);
    EXPECT_GT(jump->LandingPosition().x, 2.4f);  // behind the guard as the crawler sees it
    EXPECT_FLOAT_EQ(jump->JumpDuration(), 0.35f);
    EXPECT_EQ(ai->JumpCountOf(crawler), 1);

    // Waits the cooldown out again, so that the refusal below can only come from the leap already
    // counted for this crawler.
    StepSeconds(3.1f);
    EXPECT_FALSE(As<LeglessZombieJumpCommand>(Decide(crawler)));  // one leap per crawler
}

TEST_F(EnemyKindsAITest, LandingSpotsOfOtherCrawlersAndSpotsUnderTheCrawlerAreRefused) {
    const Ref<EnemyLeglessZombieJumpAI> ai = New<EnemyLeglessZombieJumpAI>();
    const Ref<FightingAgent> first = Enemy("zmb_biter", {}, ai);
    const Ref<FightingAgent> second = Enemy("zmb_biter", {0, 0, 3}, ai);
    // The spot is held for the first crawler at x = 3. For the second, 3.5 is 0.5 away and taken,
    // while 3.7 is 0.7 away and free, so the blocking radius lies between those two. The holder is
    // not blocked by its own reservation.
    ai->ReserveLandingPosition(first, {3, 0, 0});

    EXPECT_TRUE(ai->IsLandingReservedByAnotherAgent(second, {3.5f, 0, 0}));
    EXPECT_FALSE(ai->IsLandingReservedByAnotherAgent(first, {3.5f, 0, 0}));
    EXPECT_FALSE(ai->IsLandingReservedByAnotherAgent(second, {3.7f, 0, 0}));
    // The second crawler stands at (0, 0, 3). A landing 0.1 from there is no real leap and is
    // refused, while 0.5 is far enough.
    EXPECT_FALSE(ai->IsValidLandingPosition(second, {0, 0, 3}, {0.1f, 0, 3}));
    EXPECT_TRUE(ai->IsValidLandingPosition(second, {0, 0, 3}, {0.5f, 0, 3}));

    // Reservations run out with time: after 1.3 s and a cleanup, the spot refused to the second
    // crawler above is free again. Without expiry, one leap would block its surroundings for good.
    StepSeconds(1.3f);
    ai->CleanupExpiredLandingReservations();
    EXPECT_FALSE(ai->IsLandingReservedByAnotherAgent(second, {3.5f, 0, 0}));
}

TEST_F(EnemyKindsAITest, ASpitterKeepsItsTargetWhileItCanHitIt) {
    const Ref<EnemySpitAI> ai = New<EnemySpitAI>();
    const Ref<FightingAgent> spitter = Enemy("zmb_spitter", {}, ai);
    const Ref<Wgo> first = Defender("npc_guard", {3, 0, 0});
    const Ref<ZombieSpitAttackCommand> spit = As<ZombieSpitAttackCommand>(Decide(spitter));
    ASSERT_TRUE(spit);
    EXPECT_EQ(spit->TargetEntity(), first);
    EXPECT_FLOAT_EQ(spit->AttackRange(), 4);

    // The newcomer is closer, 1 unit against 3, and gets a raised priority as well, yet the
    // spitter stays with its first target. This keeps it from switching back and forth between
    // targets that are both in range.
    const Ref<Wgo> nearer = Defender("npc_guard", {1, 0, 0});
    nearer->SetAttackPriority(20);
    EXPECT_EQ(As<ZombieSpitAttackCommand>(Decide(spitter))->TargetEntity(), first);

    // At 9 units the first target is outside the attack range of 4, so the hold on it ends and the
    // defender at 1 unit is taken.
    first->Data()->SetPosition({9, 0, 0});
    EXPECT_EQ(As<ZombieSpitAttackCommand>(Decide(spitter))->TargetEntity(), nearer);
}

TEST_F(EnemyKindsAITest, ASpitterWalksInForAClearLineButSpitsAtBarricadesOverWalls) {
    const Ref<EnemySpitAI> ai = New<EnemySpitAI>();
    const Ref<FightingAgent> spitter = Enemy("zmb_spitter", {}, ai);
    // The wall fills x from 1.35 to 1.65 and z from -1.5 to 1.5, so it cuts the straight line from
    // the spitter at the origin to the guard at x = 3.
    Box(MireConsts::Layers::OBSTACLES, {1.5f, 0.5f, 0}, {0.3f, 2, 3});
    const Ref<Wgo> hidden = Defender("npc_guard", {3, 0, 0});

    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(spitter));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->TargetEntity(), hidden);
    // The guard at 3 units is already within the range of 4, so a walk that ended at attack range
    // would stop at once with the wall still between them. The tiny offset keeps the spitter
    // walking until it is almost there or gets another command.
    EXPECT_FLOAT_EQ(walk->DestinationCompletionOffset(), 1.0f / 15);

    // The line to the barricade crosses x = 1.5 at z = 0.3, which is inside the wall too. It is
    // about 2.55 units away and is spat at all the same, so the clear line asked for with the
    // guard does not apply to it.
    const Ref<Wgo> barricade = Defender("npc_barricade", {2.5f, 0, 0.5f});
    const Ref<ZombieSpitAttackCommand> spit = As<ZombieSpitAttackCommand>(Decide(spitter));
    ASSERT_TRUE(spit);
    EXPECT_EQ(spit->TargetEntity(), barricade);
}

TEST_F(EnemyKindsAITest, ASpitterOnlyApproachesWithinItsDeAggroDistance) {
    const Ref<EnemySpitAI> ai = New<EnemySpitAI>();
    const Ref<FightingAgent> spitter = Enemy("zmb_spitter", {}, ai);
    const Ref<Wgo> far = Defender("npc_guard", {16, 0, 0});
    EXPECT_FALSE(Decide(spitter));
    // The limit for approaching lies between 12 and 16 units. With nothing in the way, the walk
    // ends 4 units from the guard, which is the spitter's attack range.
    far->Data()->SetPosition({12, 0, 0});
    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(spitter));
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->DestinationCompletionOffset(), 4);
}

}  // namespace
}  // namespace hollowmere
