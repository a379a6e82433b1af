/*
 * Checks which target an enemy picks and whether it walks, strikes or stays. Most tests ask the
 * group for a command, so its target team, registered defenders and fighting line all take part; a
 * few call the targeting functions directly. Decisions weigh nearby defenders, the frontmost
 * defender on the line, and capture points not yet owned. Objects with dock points are approached
 * at the dock and struck from there. Tests set distances, owners and hit points by hand instead of
 * playing a fight.
 */
#include "engine/physics/Collider.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ai/EnemyDefaultAI.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLine.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using Team = MireConsts::Fighting::TeamType;

class EnemyDefaultAITest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        // A new AI for each test, because several tests change its fields. Enemies within one test
        // share it.
        ai = New<EnemyDefaultAI>();
        group->SetTargetTeam(Team::Player);
    }

    // A defender of the player's side, registered as a target.
    Ref<Wgo> Defender(Vector3 position, int line = -1, int sector = -1, std::string id = "npc_guard") {
        // A defender needs both steps: the fighter itself, and its entry among the group's
        // targets, which decisions draw on.
        const Ref<Wgo> view = Fighter(std::move(id), position)->GetWgo();
        AddTarget(view, line, sector);
        return view;
    }

    Ref<FightingAgent> Enemy(Vector3 position) {
        const Ref<FightingAgent> agent = Fighter("zmb_biter", position);
        // Commands are requested from the group, so the agent has to join it as well as carry the
        // AI.
        group->AddAgent(agent);
        agent->SetAgentAI(ai);
        return agent;
    }

    Ref<MobCommand> Decide(const Ref<FightingAgent>& agent) { return group->GetNewCommand(agent); }

    // A line of the given points, from the player's base outwards.
    Ref<FightingLine> Line(int index, const List<Ref<FightingCapturePoint>>& points) {
        // The order of the points matters: a point's place in the list becomes its sector index,
        // so index 0 is the one nearest the player's base.
        const Ref<FightingLine> line = New<SceneObject>("Line")->AddComponent<FightingLine>();
        line->lineIdx = index;
        for (int i = 0; i < points.Count(); i++) {
            const Ref<FightingSector> sector = New<SceneObject>("Sector")->AddComponent<FightingSector>();
            sector->point = points[i];
            sector->sectorIdx = i;
            line->sectors.Add(sector);
        }
        group->SetFightingLine(line);
        return line;
    }

    static Ref<FightingCapturePoint> Point(Vector3 position, Team owner, float radius = 2) {
        const Ref<SceneObject> object = New<SceneObject>("Point");
        object->GetTransform()->SetPosition(position);
        const Ref<FightingCapturePoint> point = object->AddComponent<FightingCapturePoint>();
        point->radius = radius;
        // Ownership is written directly, so no capture has to be played out.
        point->ownedByTeamInGame = owner;
        return point;
    }

    Ref<EnemyDefaultAI> ai;
};

TEST_F(EnemyDefaultAITest, TheHighestPriorityInRangeWinsThenTheNearestThenTheFirst) {
    const Ref<Wgo> near = Defender({1, 0, 0});
    const Ref<Wgo> decoy = Defender({6, 0, 0});
    const Ref<Wgo> twin = Defender({-1, 0, 0});
    const Ref<Wgo> atTheLimit = Defender({0, 0, 8});
    const Ref<Wgo> fallen = Defender({0, 0, 0.5f});
    // At 0.5 this one is the nearest of all, so it would win each distance check below if the dead
    // were not skipped.
    fallen->Data()->HpComponent()->SetHp(0);
    const List<Ref<ICombatEntity>> all{near, decoy, twin, atTheLimit, fallen};

    // near and twin are both 1 away with equal priority, so the earlier one in the list wins.
    EXPECT_EQ(AgentAI::GetClosestTarget({}, all, Team::WildZombie, 10, false), near);
    decoy->SetAttackPriority(20);
    // Priority comes before distance: the decoy at 6 beats the two at 1.
    EXPECT_EQ(AgentAI::GetClosestTarget({}, all, Team::WildZombie, 10, false), decoy);
    // The range excludes its own limit. The decoy stands at exactly 6 and drops out despite its
    // priority, as does the target at 8 with a range of 8 below.
    EXPECT_EQ(AgentAI::GetClosestTarget({}, all, Team::WildZombie, 6, false), near);
    EXPECT_EQ(AgentAI::GetClosestTarget({}, {atTheLimit}, Team::WildZombie, 8, false), nullptr);
    near->SetAttackPriority(-5);
    decoy->SetAttackPriority(-5);
    // With near and decoy lowered, twin and atTheLimit share the highest priority left, and twin
    // is closer.
    EXPECT_EQ(AgentAI::GetClosestTarget({}, all, Team::WildZombie, 10, false), twin);
    EXPECT_EQ(AgentAI::GetClosestTarget({}, AgentAI::PotentialTargets(), Team::WildZombie, 10, false), nullptr);
}

TEST_F(EnemyDefaultAITest, ATargetBehindAWallIsNotSeen) {
    const Ref<Wgo> hidden = Defender({4, 0, 0});
    const Ref<SceneObject> wall = New<SceneObject>("Wall");
    wall->SetLayer(MireConsts::Layers::OBSTACLES);
    wall->GetTransform()->SetPosition({2, 0.5f, 0});
    // The wall reaches from z = -2 to 2 around x = 2. It cuts the line along z = 0, while the one
    // along z = 3 passes beside it.
    wall->AddComponent<BoxCollider>()->SetSize({0.5f, 2, 4});

    // The last argument asks for a clear line of sight. Without it the same defender is found
    // through the wall.
    EXPECT_EQ(AgentAI::GetClosestTarget({}, {hidden}, Team::WildZombie, 10, true), nullptr);
    EXPECT_EQ(AgentAI::GetClosestTarget({}, {hidden}, Team::WildZombie, 10, false), hidden);
    // The result is true for a clear line and false for a blocked one.
    EXPECT_FALSE(AgentAI::TryLineCastByRecast({0, 0.5f, 0}, {4, 0.5f, 0}));
    EXPECT_TRUE(AgentAI::TryLineCastByRecast({0, 0.5f, 3}, {4, 0.5f, 3}));
}

TEST_F(EnemyDefaultAITest, ANearDefenderIsApproachedAndStruckWithTheFightersNumbers) {
    const Ref<FightingAgent> enemy = Enemy({});
    const Ref<Wgo> guard = Defender({5, 0, 0});

    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(enemy));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->TargetEntity(), guard);
    // The walk counts as done 1 away from the guard, which matches the reach of the strike checked
    // below.
    EXPECT_FLOAT_EQ(walk->DestinationCompletionOffset(), 1);
    EXPECT_TRUE(As<CombatEntityDestinationModifier>(walk->DestinationModifier()));

    // Moved through its data to 0.5 away, inside the reach of 1, so the next decision turns from
    // walking to striking.
    guard->Data()->SetPosition({0.5f, 0, 0});
    const Ref<ZombieMeleeAttackCommand> bite = As<ZombieMeleeAttackCommand>(Decide(enemy));
    ASSERT_TRUE(bite);
    EXPECT_FLOAT_EQ(bite->AttackRange(), 1);
    // Comes from the biter's fighter definition; an agent without one strikes for 1, as a later
    // test shows.
    EXPECT_EQ(bite->Damage(), 3);
    EXPECT_EQ(bite->TargetEntity(), guard);
}

TEST_F(EnemyDefaultAITest, StandingExactlyAtTheReachOfTheWalkStrikes) {
    const Ref<FightingAgent> enemy = Enemy({});
    // A distance of 1 equals the walk's completion offset. If both walking and striking left out
    // that limit, an enemy here would have nothing to do.
    Defender({1, 0, 0});
    EXPECT_TRUE(As<ZombieMeleeAttackCommand>(Decide(enemy))) << "too near to walk on is near enough to strike";
}

TEST_F(EnemyDefaultAITest, AnAgentWithoutAFighterDefinitionUsesTheAssetsReachAndDamage) {
    // Has to be announced before the fighter is made. The Enemy helper is not used because it
    // makes a biter, which has a definition.
    log.ExpectError("[ZombieAgent] FighterDef not found for wgo: stranger.");
    const Ref<FightingAgent> stranger = Fighter("stranger", {});
    group->AddAgent(stranger);
    stranger->SetAgentAI(ai);
    Defender({0.8f, 0, 0});

    const Ref<ZombieMeleeAttackCommand> bite = As<ZombieMeleeAttackCommand>(Decide(stranger));
    ASSERT_TRUE(bite);
    EXPECT_FLOAT_EQ(bite->AttackRange(), 1);
    // Reach and damage both fall back to the AI's own values, and that damage is 1, not the
    // biter's 3.
    EXPECT_EQ(bite->Damage(), 1);
}

TEST_F(EnemyDefaultAITest, TheFrontmostDefenderOnTheLineWinsOverANearerOne) {
    Line(0, {Point({0, 0, 20}, Team::WildZombie), Point({0, 0, 30}, Team::WildZombie)});
    const Ref<FightingAgent> enemy = Enemy({0, 0, 40});
    const Ref<Wgo> behind = Defender({0, 0, 25}, 0, 0);
    const Ref<Wgo> front = Defender({0, 0, 28}, 0, 1);
    // At 11 away this is the nearest to the enemy, but it must lose to the front defender at 12,
    // who stands on the enemy's own line.
    Defender({0, 0, 29}, 1, 3);  // on another line
    // The closest defender is 11 away, so none is taken for being near and the choice falls to the
    // line.
    ai->aggroDistance = 5;

    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(enemy));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->TargetEntity(), front);
    EXPECT_EQ(ai->FindFrontmostTargetOnLine(enemy, group->GetFightingLine(), false, {}), front);
    EXPECT_NE(front, behind);
}

TEST_F(EnemyDefaultAITest, EnemiesWalkOntoThePointTheyDoNotOwnYet) {
    // Named from the enemies' side: this point is already zombie-owned, and the one at 20 still
    // belongs to the player.
    const Ref<FightingCapturePoint> ours = Point({0, 0, 30}, Team::WildZombie);
    const Ref<FightingCapturePoint> theirs = Point({0, 0, 20}, Team::Player);
    Line(0, {theirs, ours});
    const Ref<FightingAgent> enemy = Enemy({0, 0, 35});

    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(enemy));
    ASSERT_TRUE(walk);
    const Ref<ControlPointDestinationModifier> toPoint =
        As<ControlPointDestinationModifier>(walk->DestinationModifier());
    ASSERT_TRUE(toPoint);
    EXPECT_EQ(toPoint->TargetControlPoint(), theirs);
    // The enemy at 35 passes its own point at 30 and heads for the centre of the one at 20.
    EXPECT_EQ(walk->CustomPosition(), (Vector3{0, 0, 20}));

    theirs->ownedByTeamInGame = Team::WildZombie;
    EXPECT_FALSE(Decide(enemy));  // every point is theirs and nobody is left to fight
}

TEST_F(EnemyDefaultAITest, OnThePointOnlyTheRimGoesForADefenderWithinReachOfIt) {
    const Ref<FightingCapturePoint> point = Point({0, 0, 20}, Team::Player, 2);
    Line(0, {point});
    // With a radius of 2, one agent stands 0.5 from the centre and the other 1.8, near the edge.
    // Both hold the point while no defender is about.
    const Ref<FightingAgent> deep = Enemy({0, 0, 20.5f});
    const Ref<FightingAgent> rim = Enemy({0, 0, 21.8f});
    EXPECT_FALSE(Decide(deep));
    EXPECT_FALSE(Decide(rim));

    ai->aggroDistance = 3;
    // The guard is 2.5 from the centre, within the aggro distance of 3, but 4.3 from the rim
    // agent. So the reach is measured from the point, not from the agent. The deep agent still
    // stays, to keep holding it.
    const Ref<Wgo> guard = Defender({0, 0, 17.5f});
    EXPECT_FALSE(Decide(deep));
    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(rim));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->TargetEntity(), guard);
}

// A gate with one dock point a little in front of it, on the fighting mesh.
TEST_F(EnemyDefaultAITest, AnObjectWithAFreeDockPointIsApproachedThereAndStruckFromIt) {
    // The baked entry has to carry the hash of the state the gate will be in, or its dock points
    // would not be found.
    const int state = WgoPartData::GetStateHash("", WgoPartData::ANY_ROTATION);
    // Doubled braces are literal ones for the formatter; the single pair takes the hash. The entry
    // must be in place before the gate's part is prepared.
    WgoPartBakedDataCollection::Instance()->AddOrUpdate(Read<Ref<WgoPartBakedData>>(ParseYaml(Format(
        "{{id: npc_gate, pointsList: [{{hash: {}, dockPoints: [{{position: [-0.6, 0, 0], direction: Right}}]}}]}}",
        state))));
    const Ref<FightingAgent> enemy = Enemy({});
    const Ref<Wgo> gate = Defender({3, 0, 0}, -1, -1, "npc_gate");
    gate->Data()->MainWgoPartData()->PrepareForGame();
    const Ref<DockPointData> dock = gate->Data()->MainWgoPartData()->GetDockPointByIndex(0);
    ASSERT_TRUE(dock);

    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(Decide(enemy));
    ASSERT_TRUE(walk);
    // Much tighter than the 1 used for a defender in the open, because the enemy has to arrive at
    // the dock itself.
    EXPECT_FLOAT_EQ(walk->DestinationCompletionOffset(), 1.0f / 15);
    const Ref<CombatEntityDestinationModifier> toDock =
        As<CombatEntityDestinationModifier>(walk->DestinationModifier());
    ASSERT_TRUE(toDock);
    EXPECT_EQ(toDock->CustomDockPoint(), dock);

    // The gate is at 3 and its dock 0.6 in front of it, so 3 - 0.6 = 2.4 puts the enemy right on
    // the dock.
    enemy->GetWgo()->Data()->SetPosition({2.4f, 0, 0});
    const Ref<ZombieMeleeAttackCommand> bite = As<ZombieMeleeAttackCommand>(Decide(enemy));
    ASSERT_TRUE(bite);
    EXPECT_EQ(bite->CustomDockPoint(), dock);
    EXPECT_FLOAT_EQ(bite->AttackRange(), 1);
    // The claim is recorded on both sides: the dock knows its occupant, and the occupant's data
    // knows which object the dock belongs to. The two must agree.
    EXPECT_TRUE(dock->IsOccupiedBy(enemy->GetWgo()->CombatEntityUID()));
    EXPECT_EQ(enemy->GetWgo()->Data()->takenDockPointsParentSGuid, gate->Data()->UniqueId());
}

TEST_F(EnemyDefaultAITest, MissingStepsFallBackToTheDefaultOnes) {
    const Ref<FightingAgent> enemy = Enemy({});
    const Ref<Wgo> guard = Defender({5, 0, 0});
    ai->customDecisionSteps = {nullptr, nullptr};

    EXPECT_TRUE(As<MobCommandGoTo>(Decide(enemy)));
    // Null steps are removed from the list itself, and a list left empty means the default steps
    // are used.
    EXPECT_TRUE(ai->customDecisionSteps.IsEmpty());

    // A list with a real step replaces the defaults. The guard at 5 would otherwise be walked to,
    // as it was just above.
    ai->customDecisionSteps = {New<EnemyDefaultAI::CapturePointDecisionStep>()};
    EXPECT_FALSE(Decide(enemy));  // no line, no level: the capture step alone has nothing to do
}

TEST_F(EnemyDefaultAITest, IgnoredKindsAreNeverTargets) {
    const Ref<FightingAgent> enemy = Enemy({});
    Defender({5, 0, 0});
    // The guard counts as a soldier, so this rules it out at a distance where it is otherwise
    // approached.
    ai->ignoreEntityTypes = MireConsts::Fighting::EntityType::Soldier;
    EXPECT_FALSE(Decide(enemy));
}

}  // namespace
}  // namespace hollowmere
