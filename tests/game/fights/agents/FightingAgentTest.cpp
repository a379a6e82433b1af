/*
 * Exercises a fighting agent's own workings: setup from its definition, turning, the reposition
 * allowance, the command life cycle, pausing, weapon choice and damage passed between combatants.
 * Commands are given straight to the agent and ticked with CustomUpdate, without asking the group
 * or an AI, so a scripted command's log shows exactly which stages ran. StepSeconds moves the
 * clock that cooldowns and pause lengths are measured by, whereas CustomUpdate ticks just the one
 * agent. The hit tests build an attack context by hand and send it through an attack component,
 * whose target may strike back before the first hit has returned.
 */
#include "engine/navigation/AvoidanceAgent.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/BareCombatEntity.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using CommandType = MobCommand::CommandType;

class FightingAgentTest : public FighterFixture {};

TEST_F(FightingAgentTest, SetUpTakesTheFighterNumbersAndFailsLoudlyWithoutADefinition) {
    const Ref<FightingAgent> biter = Fighter("zmb_biter", {1, 0, 1});
    EXPECT_TRUE(biter->IsValid());
    EXPECT_EQ(biter->GetWgo()->Data()->HpComponent()->MaxHpValue(), 10);
    EXPECT_EQ(biter->RichAI()->maxSpeed, 1.5f);
    EXPECT_FALSE(biter->RvoController()->locked);

    // The error has to be announced before the fighter is made, because it is logged while the
    // fighter is being set up.
    log.ExpectError("[ZombieAgent] FighterDef not found for wgo: stranger.");
    bool reported = true;
    // The callback receives the agent before its setup has finished, early enough to subscribe to
    // OnInitialized. The flag starts as true, so only an event that really fires with false can
    // turn it.
    const Ref<FightingAgent> stranger = Fighter("stranger", {2, 0, 2}, [&](const Ref<FightingAgent>& agent) {
        agent->OnInitialized.Add(Unowned, [&](bool valid) { reported = valid; });
    });
    EXPECT_FALSE(stranger->IsValid());
    EXPECT_FALSE(reported);
}

TEST_F(FightingAgentTest, ATurnNeedsToFitTheWayBetterByTwelveDegrees) {
    struct Case {
        float movementDegrees;
        bool instant;
        float expectedDegrees;
    };
    // Facing moves in steps, and the agent starts at 0 degrees. For a movement of 40 the current
    // facing is off by 40 and the 90 step by 50, so it stays. For 100 the current facing is off by
    // 100 and the 90 step by 10, so it turns. The instant flag does not bypass the steps: the
    // result is 90 and not 100.
    for (const Case& c : List<Case>{{40, false, 0}, {100, false, 90}, {100, true, 90}}) {
        const Ref<FightingAgent> agent = Fighter("zmb_biter", {});
        // A known starting direction is forced in first, because the outcome of the next call
        // depends on the facing the agent already has. Each case also gets a new fighter, so no
        // facing carries over.
        agent->SetFacingDirection({1, 0}, true);
        const float radians = c.movementDegrees * Math::DEG_TO_RAD;
        agent->SetFacingDirection({Math::Cos(radians), Math::Sin(radians)}, c.instant);
        const Vector2 facing = agent->GetWgo()->Data()->MovableDirection();
        const float degrees = Math::Atan2(facing.y, facing.x) * Math::RAD_TO_DEG;
        EXPECT_NEAR(degrees, c.expectedDegrees, 0.01f) << c.movementDegrees;
    }
}

TEST_F(FightingAgentTest, RepositionsRunOutAndComeBackAfterTheirCooldown) {
    const Ref<FightingAgent> archer = Fighter("zmb_biter", {});
    // The first argument is how many repositions are allowed and the second is the cooldown in
    // seconds. Two of three leave one to spend, the third exhausts them, and 2.1 s later the
    // allowance is back.
    archer->ConsumeReposition(3, 2);
    archer->ConsumeReposition(3, 2);
    EXPECT_TRUE(archer->CanReposition());
    archer->ConsumeReposition(3, 2);
    EXPECT_FALSE(archer->CanReposition());
    StepSeconds(2.1f);
    EXPECT_TRUE(archer->CanReposition());

    // A limit of 0 means the allowance does not run out; read as a plain count, it would block the
    // agent after this very call.
    archer->ConsumeReposition(0, 5);
    EXPECT_TRUE(archer->CanReposition());
}

TEST_F(FightingAgentTest, ACommandRunsFromStartToFinishAndReportsOnlyWhenAsked) {
    const Ref<FightingAgent> agent = Fighter("zmb_biter", {});
    int completions = 0;
    // Counts the completion event separately from the command's own log, since a command can
    // finish without the event being raised.
    agent->OnCommandCompleted.Add(Unowned, [&](Ref<FightingAgent>, Ref<MobCommand>) { ++completions; });
    const Ref<ScriptedCommand> first = New<ScriptedCommand>();
    first->SetTargetEntity(Fighter("npc_archer", {3, 0, 0})->GetWgo());

    agent->SetCommand(first);
    EXPECT_EQ(first->log, "init start ");
    EXPECT_TRUE(agent->IsExecutingCommand());
    // Clearing from outside still runs the command's finish stage, so it can release what it took,
    // but it does not raise the completion event. The command is remembered as the previous one,
    // and its target as the last entity.
    agent->ClearCommand();
    EXPECT_EQ(first->log, "init start finish ");
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(agent->PreviousCommand(), first);
    EXPECT_EQ(agent->LastEntity.Get(), first->TargetEntity());

    const Ref<ScriptedCommand> second = New<ScriptedCommand>();
    // Makes the command end itself during its update. This is the way out that raises the
    // completion event, and update, finish and event all happen within the single tick below.
    second->finishOnUpdate = true;
    agent->SetCommand(second);
    agent->CustomUpdate(0.1f);
    EXPECT_EQ(second->log, "init start update finish ");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(agent->IsExecutingCommand());
}

TEST_F(FightingAgentTest, ADyingAgentTakesNoCommandAndIsNotTicked) {
    const Ref<FightingAgent> agent = Fighter("zmb_biter", {});
    // Dying starts before the command is offered, so the command is turned down before its init
    // stage and its log stays empty.
    agent->PlayDying();
    const Ref<ScriptedCommand> command = New<ScriptedCommand>();
    agent->SetCommand(command);
    agent->CustomUpdate(0.1f);
    EXPECT_EQ(command->log, "");
    EXPECT_FALSE(agent->IsExecutingCommand());
}

TEST_F(FightingAgentTest, APauseHoldsTheAgentAndTellsTheCommandHowLongItLasted) {
    const Ref<FightingAgent> agent = Fighter("zmb_biter", {});
    const Ref<ScriptedCommand> command = New<ScriptedCommand>();
    agent->SetCommand(command);

    agent->PauseMovement();
    EXPECT_TRUE(agent->RvoController()->locked);
    // A tick during the pause does not get through to the command: its log gains no "update".
    agent->CustomUpdate(0.1f);
    EXPECT_EQ(command->log, "init start ");
    // The pause is timed by the clock and not by the ticks the agent was given. The 0.1 passed to
    // CustomUpdate above must not be counted: 2.1 would miss the tolerance of 0.05 around 2.
    StepSeconds(2);
    agent->UnpauseMovement();

    EXPECT_FALSE(agent->RvoController()->locked);
    EXPECT_NEAR(command->compensated, 2, 0.05f);
    // A second call without a pause in between must change nothing, or the command's timers would
    // be shifted twice for one pause.
    agent->UnpauseMovement();
    EXPECT_NEAR(command->compensated, 2, 0.05f);
}

TEST_F(FightingAgentTest, WeaponsSetTheAttackCommandByTheirType) {
    struct Case {
        std::string item;
        CommandType expected;
        bool keepsWeapon;
    };
    for (const Case& c : List<Case>{{"pike", CommandType::ZombiePikeAttack, true},
                                    {"bow", CommandType::ZombieBowAttack, true},
                                    {"sword", CommandType::ZombieMeleeAttack, true},
                                    {"", CommandType::None, false}}) {
        const Ref<FightingAgent> agent = ArmedFighter();
        // The bow goes in first, so the second assignment always has a weapon to replace. A null
        // definition in its place must take the bow away and set the attack command type back to
        // None.
        agent->AssignWeapon(GameBalance::Me()->GetDataOrNull<ItemDef>("bow"));
        agent->AssignWeapon(c.item.empty() ? nullptr : GameBalance::Me()->GetDataOrNull<ItemDef>(c.item));
        EXPECT_EQ(agent->AttackCommandType(), c.expected) << c.item;
        EXPECT_EQ(agent->GetWeapon() != nullptr, c.keepsWeapon) << c.item;
    }
    const Ref<FightingAgent> pikeman = ArmedFighter();
    pikeman->AssignWeapon(GameBalance::Me()->GetDataOrNull<ItemDef>("pike"));
    // The command type alone would not show that a weapon object was taken up, so the object and
    // the attack component's view of it are checked as well.
    EXPECT_EQ(pikeman->GetWeapon()->GetSceneObject()->Name(), "LongPike");
    EXPECT_TRUE(pikeman->GetAttackComponent()->HasEquippedWeapon());
}

// The view hands every hit on the fighter to its agent; here that hand-over is done by the test.
TEST_F(FightingAgentTest, ReturnedDamageHurtsTheAttackerOnceAndNeverComesBack) {
    const Ref<FightingAgent> thorny = Fighter("zmb_thorny", {});
    const Ref<FightingAgent> attacker = Fighter("npc_archer", {1, 0, 0});
    const Ref<AttackComponent> attack = attacker->GetAttackComponent();
    const Ref<HPComponent> attackerHp = attacker->GetWgo()->Data()->HpComponent();
    const Ref<HPComponent> thornyHp = thorny->GetWgo()->Data()->HpComponent();
    thorny->GetWgo()->SetIsActiveCombatant(true);
    attacker->GetWgo()->SetIsActiveCombatant(true);
    // Builds a hit of 4 by the attacker through its own attack component. Just the weapon and the
    // return flag vary, the two things that the calls below turn on.
    const auto Hit = [&](const Ref<ItemDef>& weapon, bool isReturn) {
        return AttackContext(attacker->GetWgo(), MireConsts::Fighting::TeamType::Player, nullptr, weapon, 4, isReturn,
                             attack, {1, 0, 0}, {-1, 0, 0});
    };

    // Bare hands: the hit carries no weapon at all.
    attack->DoHit(thorny->GetWgo(), Hit(nullptr, false));
    // The same hit is first dealt and then reported to the agent. Dealing it takes 4 from the
    // thorny fighter, 30 to 26, and reporting it sends 3 back, which takes the attacker from 8 to
    // 5.
    thorny->ProvideReturnDamageLogic(Hit(nullptr, false));
    EXPECT_EQ(thornyHp->Hp(), 30 - 4);
    EXPECT_EQ(attackerHp->Hp(), 8 - 3);

    // Three hits that must send nothing back: one made with the spit item, one that is itself
    // returned damage, and one that names no attack component. If returned damage were answered in
    // turn, two thorny fighters could go on hurting each other without end.
    thorny->ProvideReturnDamageLogic(Hit(GameBalance::Me()->GetDataOrNull<ItemDef>("spit"), false));
    thorny->ProvideReturnDamageLogic(Hit(nullptr, true));
    thorny->ProvideReturnDamageLogic(AttackContext(attacker->GetWgo(), MireConsts::Fighting::TeamType::Player, nullptr,
                                                   nullptr, 2, false, nullptr, {}, {}));
    EXPECT_EQ(attackerHp->Hp(), 8 - 3);
}

// A defender whose reaction to a hit strikes back at once, through the same attack component that is still dealing
// the first hit.
class Retaliator : public BareCombatEntity {
public:
    Retaliator() : BareCombatEntity(TeamType::WildZombie, EntityType::Zombie, New<HPComponent>(20, 20)) {}

    // Filled in by the test after construction. It is a weak reference, so the defender does not
    // keep the attacker's component alive.
    Weak<AttackComponent> striker;
    Ref<ICombatEntity> target;
    int reactions = 0;

    void OnOtherCombatTargetHitMe(AttackContext context) override {
        // The counter goes up before the early return, so a hit delivered twice shows in the count
        // even though it is not answered twice. The check also stops an endless exchange if the
        // strike back came round to this defender again.
        if (++reactions > 1 || context.isReturnDamage) return;
        const Ref<AttackComponent> component = striker;
        // Runs while the outer DoHit on the same component is still in progress. The context is
        // reused with its damage changed to 1, so the strike keeps the attacker and the component
        // of the first hit.
        component->DoHit(target, context.WithCustomDamage(1));
    }
};

TEST_F(FightingAgentTest, AHitWhoseReactionStrikesBackThroughTheSameRuleLandsEachHitOnce) {
    const Ref<FightingAgent> attacker = Fighter("npc_archer", {1, 0, 0});
    attacker->GetWgo()->SetIsActiveCombatant(true);
    const Ref<AttackComponent> attack = attacker->GetAttackComponent();
    const Ref<Retaliator> defender = New<Retaliator>();
    defender->striker = attack;
    defender->target = attacker->GetWgo();

    attack->DoHit(defender, AttackContext(attacker->GetWgo(), MireConsts::Fighting::TeamType::Player, nullptr, nullptr,
                                          5, false, attack, {}, {1, 0, 0}));

    // The outer hit of 5 takes the defender from 20 to 15 and the nested hit of 1 takes the
    // attacker from 8 to 7. Any other number would mean that one hit was lost, repeated or given
    // the other's damage.
    EXPECT_EQ(defender->hp->Hp(), 20 - 5);
    EXPECT_EQ(attacker->GetWgo()->Data()->HpComponent()->Hp(), 8 - 1);
    EXPECT_EQ(defender->reactions, 1);
}

}  // namespace
}  // namespace hollowmere
