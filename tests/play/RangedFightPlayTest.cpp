/*
 * Sets up small ranged fights in the yard and checks who is hit, who is spared and when the
 * shooting stops. Agents are spawned at offsets from the keeper and given an attack command, or,
 * for the turret, switched on directly. Each fight then runs until a condition on arrows, hits or
 * health holds. Health is read before the shooting starts, since the checks compare against that
 * value.
 */
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/AutomaticTurret.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/attacks/BowAttackEmulationComponent.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/agents/debug/DevTestAgentsController.h"
#include "game/fights/agents/projectiles/ArrowProjectile.h"
#include "game/fights/agents/projectiles/ZombieMouthSpitWeapon.h"
#include "game/gameflow/GameScene.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// Gives no command whenever it is asked, so an agent with this AI acts only on what the test
// itself starts.
class IdleAI : public AgentAI {
public:
    Ref<MobCommand> GetCommand(const Ref<FightingAgent>&, const PotentialTargets&) override { return nullptr; }
};

// Archers and spitters beside the keeper in the yard of a new game, shooting with the game's own projectiles.
class RangedFightPlayTest : public YardPlayTest {
protected:
    // A failed spawn is returned as null, for the caller to assert on. With no AI passed, null
    // goes on to the controller.
    Ref<FightingAgent> Spawn(std::string id, Vector3 offset, const Ref<AgentAI>& ai = nullptr) {
        const Ref<FightingAgent> agent =
            DevTestAgentsController::Instance()->SpawnTestAgent(std::move(id), PlayerPosition() + offset, ai);
        if (agent) agent->GetWgo()->SetIsActiveCombatant(true);
        return agent;
    }

    template <class C>
    static void Order(const Ref<FightingAgent>& agent, Ref<C> command, const Ref<ICombatEntity>& target) {
        // The target goes in before the agent receives the command, so the agent never holds one
        // without a target.
        command->SetTargetEntity(target);
        agent->SetCommand(command);
    }

    Vector3 PlayerPosition() const { return player->GetPlayerData()->Position(); }

    static int HpOf(const Ref<FightingAgent>& agent) { return agent->GetWgo()->Data()->HpComponent()->Hp(); }
};

TEST_F(RangedFightPlayTest, AnArchersArrowSticksInTheZombieItHurts) {
    const Ref<FightingAgent> archer = Spawn("npc_archer", {-1.5f, 0, 1.5f});
    const Ref<FightingAgent> biter = Spawn("zmb_biter", {1.5f, 0, 1.5f});
    ASSERT_TRUE(archer && biter);
    const Ref<BowWeapon> bow = archer->GetSceneObject()->GetComponentInChildren<BowWeapon>(Inactive::Include);
    ASSERT_TRUE(bow);
    // The cast to a weapon reference picks the overload that takes a weapon; another takes an item
    // type.
    archer->GetAttackComponent()->EquipWeapon(Ref<Weapon>(bow));
    const int hp = HpOf(biter);

    Ref<ArrowProjectile> arrow;
    Order(archer, New<ZombieBowAttackCommand>(), biter->GetWgo());
    RunUntil([&] {
        // The test keeps its own reference to the arrow, so it can still be examined if the bow's
        // list empties.
        if (!bow->Arrows().IsEmpty()) arrow = bow->Arrows()[0];
        return arrow && arrow->WasHit();
    });
    EXPECT_LT(HpOf(biter), hp);
    EXPECT_TRUE(arrow->IsSpawned());
    EXPECT_TRUE(arrow->GetTransform()->IsChildOf(biter->GetTransform()));
    Screenshot("arrow_in_a_zombie");
}

TEST_F(RangedFightPlayTest, ASpitterSpitsPastItsOwnSideAtASoldier) {
    const Ref<FightingAgent> spitter = Spawn("zmb_spitter", {-1.5f, 0, 3});
    // The biter stands on the straight line between the two: x runs -1.5, 0, 1.5 at the same
    // depth, so the spit has to pass it to reach the guard.
    const Ref<FightingAgent> shield = Spawn("zmb_biter", {0, 0, 3});
    const Ref<FightingAgent> guard = Spawn("npc_pikeman", {1.5f, 0, 3});
    ASSERT_TRUE(spitter && shield && guard);
    const Ref<ZombieMouthSpitWeapon> mouth = As<ZombieMouthSpitWeapon>(spitter->GetAttackComponent()->GetWeapon());
    ASSERT_TRUE(mouth);
    List<Ref<ICombatEntity>> struck;
    mouth->OnHit.Add(Unowned, [&](Ref<ICombatEntity> entity, AttackContext) { struck.Add(entity); });

    Order(spitter, New<ZombieSpitAttackCommand>(4.0f), guard->GetWgo());
    RunUntil([&] { return !struck.IsEmpty(); });
    EXPECT_EQ(struck[0], Ref<ICombatEntity>(guard->GetWgo()));
    // Full health shows that the biter in between was not hurt, which the first entry in the hit
    // list alone would not prove.
    EXPECT_EQ(HpOf(shield), shield->GetWgo()->Data()->HpComponent()->MaxHpValue());
}

TEST_F(RangedFightPlayTest, AWatchtowerShootsAtTheZombieInSightUntilItIsSwitchedOff) {
    const Ref<Wgo> tower = DevTestAgentsController::Instance()->GetGameScene()->AddWgoData(
        "npc_turret", PlayerPosition() + Vector3(2, 0, 1.2f));
    ASSERT_TRUE(tower);
    const Ref<AutomaticTurret> turret = tower->GetComponentInChildren<AutomaticTurret>(Inactive::Include);
    ASSERT_TRUE(turret && turret->bow);
    // The idle AI gives the biter no orders of its own while the turret aims at it.
    const Ref<FightingAgent> biter = Spawn("zmb_biter", {-1, 0, 1.6f}, New<IdleAI>());
    ASSERT_TRUE(biter);
    const int hp = HpOf(biter);

    turret->Activate();  // as the fight does when it starts
    RunUntil([&] { return turret->bow->Arrows().Any([](const auto& arrow) { return arrow->IsSpawned(); }); });
    Step(6);  // half way
    Screenshot("watchtower_shooting");
    RunUntil([&] { return HpOf(biter) < hp; });
    EXPECT_EQ(turret->CurrentTarget(), biter);

    turret->Deactivate();
    RunFor(1);  // what was in flight has landed
    // Health is read again only now, because an arrow loosed before the switch-off may still have
    // hurt the biter. The next three seconds must leave this number unchanged.
    const int afterwards = HpOf(biter);
    RunFor(3);
    EXPECT_EQ(HpOf(biter), afterwards) << "a turret switched off shoots no more";
}

TEST_F(RangedFightPlayTest, TheKeeperDrawsHisSwordAndHisBow) {
    const Ref<AttackComponent> attacks = player->GetAttackComponent();
    attacks->EquipWeapon(ItemType::Sword);
    ASSERT_TRUE(attacks->GetWeapon());
    EXPECT_EQ(attacks->GetWeapon()->GetItemType(), ItemType::Sword);
    attacks->EquipWeapon(ItemType::Bow);
    EXPECT_TRUE(Is<BowWeapon>(attacks->GetWeapon()));
}

TEST_F(RangedFightPlayTest, AScriptedShotWithoutATargetCallsBackAtOnceAndLoosesNothing) {
    // The scene alone drives it: its own AI never decides anything.
    const Ref<FightingAgent> archer = Spawn("npc_archer", {-1.5f, 0, 1.5f}, New<IdleAI>());
    ASSERT_TRUE(archer);
    const Ref<BowWeapon> bow = archer->GetSceneObject()->GetComponentInChildren<BowWeapon>(Inactive::Include);
    archer->GetAttackComponent()->EquipWeapon(Ref<Weapon>(bow));
    const Ref<BowAttackEmulationComponent> emulation =
        archer->GetSceneObject()->AddComponent<BowAttackEmulationComponent>();
    emulation->Init(archer->GetAttackComponent(), archer->GetAttackComponent()->GetAnimationComponent());

    int finished = 0;
    // The list holds one null entry, so it is not empty: the attack has a target slot with nobody
    // in it.
    const List<Ref<WgoData>> none{nullptr};
    emulation->SetTargets(&none);
    emulation->PerformAttack(Callback<>(Unowned, [&] { ++finished; }));
    // No frame has been stepped since the attack began, so the count is 1 only if the callback ran
    // inside that call.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(emulation->IsAttacking());
    // Ten frames give an arrow loosed late the time to show up in the bow's list.
    Step(10);
    EXPECT_TRUE(bow->Arrows().IsEmpty());
}

}  // namespace
}  // namespace hollowmere
