/*
 * Drives the controller that runs a group of fighting agents: its queue of path searches, the
 * handing out and ticking of commands, target lists, and joining or leaving. Members share a
 * scripted AI whose decisions a test supplies and whose calls are counted, and scripted commands
 * write down each stage they pass. The group is advanced by hand with CustomUpdate, so every
 * expectation belongs to a known tick. Path searches run on between ticks and finish only when
 * frames are stepped.
 */
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/navigation/movement/PathCalculationData.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using Team = MireConsts::Fighting::TeamType;

class AgentsGroupBehaviourControllerTest : public FighterFixture {
protected:
    // Creates a fighter and adds it to the group. Tests that only need an enemy or a target call
    // Fighter instead.
    Ref<FightingAgent> Member(std::string id, Vector3 position) {
        const Ref<FightingAgent> agent = Fighter(std::move(id), position);
        group->AddAgent(agent);
        return agent;
    }

    // The queue of path requests is keyed by this id.
    static SGuid IdOf(const Ref<FightingAgent>& agent) { return agent->GetWgo()->Data()->UniqueId(); }

    Ref<PathCalculationData> Request(const Ref<FightingAgent>& agent, Vector3 to) {
        return New<PathCalculationData>(IdOf(agent), agent->RichAI(), to);
    }

    // Every member gets commands from this AI.
    Ref<ScriptedAI> GiveEveryoneAnAI() {
        const Ref<ScriptedAI> ai = New<ScriptedAI>();
        for (const Weak<FightingAgent>& member : group->Agents()) member->SetAgentAI(ai);
        return ai;
    }
};

TEST_F(AgentsGroupBehaviourControllerTest, AtMostTenSearchesStartInATickAndABusyMoverWaitsItsTurn) {
    List<Ref<FightingAgent>> members;
    // Twelve members with one request each are two more than a tick may start, so two are left
    // over.
    for (int i = 0; i < 12; i++) members.Add(Member("zmb_biter", {static_cast<float>(i), 0, 0}));
    for (const Ref<FightingAgent>& agent : members) group->AddPathCalculation(Request(agent, {0, 0, 10}));

    group->CustomUpdate(FRAME_SECONDS);
    EXPECT_EQ(group->PendingPathCalculations(), 2);
    EXPECT_TRUE(members[0]->RichAI()->IsPathCalculationInFlight());

    // The first agent asks again while its search still runs: it keeps its turn without using one of the ten.
    group->AddPathCalculation(Request(members[0], {0, 0, 12}));
    group->CustomUpdate(FRAME_SECONDS);
    // Three requests were waiting: members 10 and 11 and the new one of member 0. The first two
    // start, and member 0 stays queued because its mover is busy.
    EXPECT_EQ(group->PendingPathCalculations(), 1);
    EXPECT_TRUE(members[10]->RichAI()->IsPathCalculationInFlight());

    // Lets the running searches finish, so the waiting request can start at the next tick.
    StepFrames(3);
    group->CustomUpdate(FRAME_SECONDS);
    EXPECT_EQ(group->PendingPathCalculations(), 0);
    EXPECT_EQ(members[0]->RichAI()->Destination(), (Vector3{0, 0, 12}));
}

TEST_F(AgentsGroupBehaviourControllerTest, ANewerRequestTakesThePlaceOfTheOlderOne) {
    const Ref<FightingAgent> first = Member("zmb_biter", {});
    const Ref<FightingAgent> second = Member("zmb_biter", {1, 0, 0});
    group->AddPathCalculation(Request(first, {5, 0, 0}));
    group->AddPathCalculation(Request(second, {6, 0, 0}));
    const Ref<PathCalculationData> newer = Request(first, {7, 0, 0});
    // The same agent asks again, so the queue still holds two requests and only the newer
    // destination is used.
    group->AddPathCalculation(newer);
    group->AddPathCalculation(nullptr);

    EXPECT_EQ(group->PendingPathCalculations(), 2);
    group->RemovePathCalculation(IdOf(second));
    EXPECT_EQ(group->PendingPathCalculations(), 1);
    group->CustomUpdate(FRAME_SECONDS);
    EXPECT_EQ(first->RichAI()->Destination(), (Vector3{7, 0, 0}));
}

TEST_F(AgentsGroupBehaviourControllerTest, TheDeadLeaveTheGroupStopTheirCommandAndDieOnce) {
    const Ref<FightingAgent> dead = Member("zmb_biter", {});
    const Ref<FightingAgent> alive = Member("zmb_biter", {1, 0, 0});
    const Ref<ScriptedAI> ai = GiveEveryoneAnAI();
    const Ref<ScriptedCommand> command = New<ScriptedCommand>();
    dead->SetCommand(command);
    // The hit points are set to zero after the command has begun, so the command has to be wound
    // up and not just dropped.
    dead->GetWgo()->Data()->HpComponent()->SetHp(0);

    group->CustomUpdate(FRAME_SECONDS);
    EXPECT_EQ(group->AgentsCount(), 1);
    EXPECT_TRUE(dead->IsDyingNow());
    // The command still gets one update in the tick in which the death is noticed, and then it is
    // finished.
    EXPECT_EQ(command->log, "init start update finish ");
    EXPECT_EQ(ai->asked, 1);  // only the living one, which got nothing

    group->CustomUpdate(FRAME_SECONDS);
    EXPECT_EQ(group->AgentsCount(), 1);
    // The dead agent is not asked in the second tick either; the count rises by one, for the
    // living agent.
    EXPECT_EQ(ai->asked, 2);
}

TEST_F(AgentsGroupBehaviourControllerTest, AnEndedCommandIsFollowedAtOnceAndNoMemberIsTickedTwice) {
    const Ref<FightingAgent> first = Member("zmb_biter", {});
    const Ref<FightingAgent> second = Member("zmb_biter", {1, 0, 0});
    const Ref<FightingAgent> third = Member("zmb_biter", {2, 0, 0});
    const Ref<ScriptedAI> ai = GiveEveryoneAnAI();
    OrderedMap<std::string, int> updates;
    List<Ref<ScriptedCommand>> made;
    ai->decide = [&](const Ref<FightingAgent>& agent, const AgentAI::PotentialTargets&) -> Ref<MobCommand> {
        const Ref<ScriptedCommand> command = New<ScriptedCommand>();
        // The third agent's walk ends at its first update, and takes the second out of the group as it goes.
        command->finishOnUpdate = agent == third;
        made.Add(command);
        return command;
    };
    // The first tick hands out the commands in joining order, so made[0], made[1] and made[2]
    // belong to the first, second and third agent.
    group->CustomUpdate(FRAME_SECONDS);
    ASSERT_EQ(made.Count(), 3);
    // Clears the log so that it shows only what the second tick does.
    made[2]->log.clear();
    // The third agent is ticked before the second here, so this removal happens while the group is
    // being walked and before the second has had its turn.
    made[2]->onUpdate = [&] { group->RemoveAgent(IdOf(second)); };

    group->CustomUpdate(FRAME_SECONDS);

    EXPECT_EQ(made[0]->log, "init start update ");
    EXPECT_EQ(made[1]->log, "init start ");  // it had left the group before its turn
    EXPECT_EQ(made[2]->log, "update finish ");
    ASSERT_EQ(made.Count(), 4);
    // The new command is started but not updated: an agent gets one update per tick, even when its
    // command is replaced.
    EXPECT_EQ(made[3]->log, "init start ");  // the third agent's next command, given in the same frame
    EXPECT_EQ(third->CurrentCommand(), made[3]);
    EXPECT_EQ(group->AgentsCount(), 2);
}

TEST_F(AgentsGroupBehaviourControllerTest, CommandsThatEndAsTheyStartAreHandedOutOnceAFrameNotWithoutEnd) {
    const Ref<FightingAgent> agent = Member("zmb_biter", {});
    const Ref<ScriptedAI> ai = GiveEveryoneAnAI();
    ai->decide = [](const Ref<FightingAgent>&, const AgentAI::PotentialTargets&) -> Ref<MobCommand> {
        const Ref<ScriptedCommand> command = New<ScriptedCommand>();
        // The command is over as soon as it begins. If the group asked again each time within the
        // same pass, the tick would never end.
        command->finishOnStart = true;
        return command;
    };
    group->CustomUpdate(FRAME_SECONDS);
    EXPECT_EQ(ai->asked, 1);
    EXPECT_FALSE(agent->IsExecutingCommand());
    group->CustomUpdate(FRAME_SECONDS);
    EXPECT_EQ(ai->asked, 2);  // idle again, and asked again in the next pass
}

TEST_F(AgentsGroupBehaviourControllerTest, ALineWithoutTargetsOfItsOwnGivesEveryTargetOfTheTeam) {
    const Ref<FightingAgent> guard = Fighter("npc_guard", {});
    const Ref<FightingAgent> archer = Fighter("npc_archer", {1, 0, 0});
    const Ref<FightingAgent> biter = Fighter("zmb_biter", {2, 0, 0});
    AddTarget(guard->GetWgo(), 0, 1);
    AddTarget(archer->GetWgo(), 1, 0);
    AddTarget(biter->GetWgo(), 1, 0);
    group->SetTargetTeam(Team::Player);

    group->SetTargetLineIdx(1);
    EXPECT_EQ(group->Targets(), (List<Ref<ICombatEntity>>{archer->GetWgo()}));
    group->SetTargetLineIdx(3);
    EXPECT_EQ(group->Targets(), (List<Ref<ICombatEntity>>{guard->GetWgo(), archer->GetWgo()}));
    // With -1 no line is chosen, and the whole team is given as well.
    group->SetTargetLineIdx(-1);
    EXPECT_EQ(group->Targets().Count(), 2);
}

TEST_F(AgentsGroupBehaviourControllerTest, RetargetingKeepsAnEqualCommandAndReplacesADifferentOne) {
    const Ref<FightingAgent> agent = Member("zmb_biter", {});
    const Ref<FightingAgent> enemy = Fighter("npc_guard", {3, 0, 0});
    const Ref<ScriptedAI> ai = GiveEveryoneAnAI();
    // Starts empty and is captured by reference, so the test changes what the AI decides by
    // assigning it later.
    Ref<ICombatEntity> aimAt;
    ai->decide = [&](const Ref<FightingAgent>&, const AgentAI::PotentialTargets&) -> Ref<MobCommand> {
        const Ref<ScriptedCommand> command = New<ScriptedCommand>();
        command->SetTargetEntity(aimAt);
        return command;
    };
    group->CustomUpdate(FRAME_SECONDS);
    const Ref<MobCommand> first = agent->CurrentCommand();
    // Queued while the first command runs, so it is out of date once that command is replaced.
    group->AddPathCalculation(Request(agent, {0, 0, 5}));

    // The AI builds a new command object here, but it equals the running one, so the agent keeps
    // the old object and its progress.
    group->TryRetargetAgents();
    EXPECT_EQ(agent->CurrentCommand(), first);

    aimAt = enemy->GetWgo();
    // Now the target differs: the old command is finished and the new one takes its place.
    group->TryRetargetAgents();
    EXPECT_NE(agent->CurrentCommand(), first);
    EXPECT_EQ(As<ScriptedCommand>(first)->log, "init start finish ");
    group->CustomUpdate(FRAME_SECONDS);
    EXPECT_EQ(group->PendingPathCalculations(), 0);  // the stale request was dropped
    // The mover never received a destination, so the queued request was discarded and not started.
    EXPECT_EQ(agent->RichAI()->Destination().x, Math::INFINITE);
}

TEST_F(AgentsGroupBehaviourControllerTest, JoiningAnotherGroupLeavesTheFirstWithItsRequests) {
    const Ref<FightingAgent> agent = Member("zmb_biter", {});
    group->AddPathCalculation(Request(agent, {0, 0, 5}));
    const Ref<AgentsGroupBehaviourController> other =
        New<SceneObject>("Other")->AddComponent<AgentsGroupBehaviourController>();

    // An agent belongs to one group at a time, so joining the second takes it out of the first,
    // together with its queued request.
    other->AddAgent(agent);

    EXPECT_EQ(group->AgentsCount(), 0);
    EXPECT_EQ(group->PendingPathCalculations(), 0);
    EXPECT_EQ(other->AgentsCount(), 1);
    EXPECT_EQ(agent->ParentController(), other);
}

TEST_F(AgentsGroupBehaviourControllerTest, AnAgentOfAMaskedKindDecidesWithTheGroupsAI) {
    const Ref<ScriptedAI> both = New<ScriptedAI>();
    const Ref<ScriptedAI> zombies = New<ScriptedAI>();
    using Kind = MireConsts::Fighting::EntityType;
    // The entries have to be in place before the members join, because the AI is assigned on
    // joining.
    group->AgentAIByEntityTypeMask().entries = {{Kind::Soldier | Kind::Zombie, both}, {Kind::Zombie, zombies}};

    const Ref<FightingAgent> zombie = Member("zmb_biter", {});
    const Ref<FightingAgent> soldier = Member("npc_guard", {1, 0, 0});

    // The mask has to be equal, not just overlapping: the zombie passes over the combined entry,
    // and the soldier, found only in that one, gets no AI.
    EXPECT_EQ(zombie->GetAgentAI(), zombies);
    EXPECT_FALSE(soldier->GetAgentAI());
    // This overload takes the index in the group. On leaving, the agent loses the AI the group
    // gave it.
    group->RemoveAgent(0);
    EXPECT_FALSE(zombie->GetAgentAI());
}

}  // namespace
}  // namespace hollowmere
