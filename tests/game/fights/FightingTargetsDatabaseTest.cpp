/*
 * Checks the register of fight targets: lookup by line, sector and team, repeated registration,
 * removal, pruning and clearing, and the check that tells barricades and towers from other
 * targets. The fixture hooks two counters to the database's events, so a test sees both whether a
 * call changed the lists and whether it announced the change. Fighters are bare entities with a
 * side and hit points. Expected lists are compared element by element, which makes registration
 * order part of what is tested.
 */
#include <gtest/gtest.h>

#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/HPComponent.h"
#include "game/world/data/WgoData.h"
#include "support/LogCapture.h"
#include "support/game/BalanceTest.h"
#include "support/game/BareCombatEntity.h"

namespace hollowmere {
namespace {

using Team = MireConsts::Fighting::TeamType;

// A fighter reduced to its side and its hit points.
class Dummy : public BareCombatEntity {
public:
    // The first argument of the hit point component stays 10 while the second varies, so a dummy
    // can start at zero hit points without having taken any damage.
    Dummy(Team team, int hitPoints) : BareCombatEntity(team, EntityType::Soldier, New<HPComponent>(10, hitPoints)) {}

    // Lets a test destroy the entity while it still holds a Ref to it, so the database is left
    // with a record of something gone.
    void Destroy() { MarkDestroyed(); }
};

// Each test gets a new database with both counters at zero.
class FightingTargetsDatabaseTest : public testing::Test {
protected:
    FightingTargetsDatabaseTest() {
        // Members are initialised before this body runs, so the database already exists. The
        // handlers only count and ignore which record came or went.
        targets->OnTargetAdded.Add(Unowned, [this](Ref<TargetInfo>) { ++added; });
        targets->OnTargetRemoved.Add(Unowned, [this](Ref<TargetInfo>) { ++removed; });
    }

    // Both flags are false, the plain registration. Two calls make two separate entities, even
    // with equal arguments.
    Ref<Dummy> Fighter(Team team, int line, int sector, int hitPoints = 10) {
        const Ref<Dummy> fighter = New<Dummy>(team, hitPoints);
        targets->Register(fighter, line, sector, false, false);
        return fighter;
    }

    Ref<FightingTargetsDatabase> targets = New<FightingTargetsDatabase>();
    int added = 0;
    int removed = 0;
    LogCapture log;
};

TEST_F(FightingTargetsDatabaseTest, TargetsAreFoundByLineSectorAndTeam) {
    const Ref<Dummy> guard = Fighter(Team::Player, 0, 1);
    const Ref<Dummy> zombie = Fighter(Team::WildZombie, 2, 0);
    const Ref<Dummy> straggler = Fighter(Team::WildZombie, 2, 3);

    // A line or sector of -1 matches every value, so two of them return the whole register.
    EXPECT_EQ(targets->GetTargets(-1, -1), (List<Ref<ICombatEntity>>{guard, zombie, straggler}));
    EXPECT_EQ(targets->GetTargets(2, -1), (List<Ref<ICombatEntity>>{zombie, straggler}));
    EXPECT_EQ(targets->GetTargets(-1, 1), (List<Ref<ICombatEntity>>{guard}));
    EXPECT_EQ(targets->GetTargets(2, 3), (List<Ref<ICombatEntity>>{straggler}));
    EXPECT_EQ(targets->GetEnemyCountOnLine(2), 2);
    EXPECT_EQ(targets->GetEnemyCountOnLine(0), 0);
    EXPECT_EQ(targets->GetTargetsByTeam(Team::WildZombie), (List<Ref<ICombatEntity>>{zombie, straggler}));
    EXPECT_TRUE(targets->IsTargetOnLine(guard, 0));
    EXPECT_FALSE(targets->IsTargetOnLine(guard, 2));
    EXPECT_EQ(added, 3);
}

TEST_F(FightingTargetsDatabaseTest, ARegistrationAgainEitherMovesTheTargetOrAddsASecondRecord) {
    const Ref<Dummy> zombie = Fighter(Team::WildZombie, 0, 0);

    // With the fourth argument true the existing record is moved from (0, 0) to (1, 2): still one
    // record, and no second added event.
    targets->Register(zombie, 1, 2, true, false);
    EXPECT_EQ(targets->AllTargets().Count(), 1);
    EXPECT_EQ(targets->GetTargetInfo(zombie)->LineId, 1);
    EXPECT_EQ(targets->GetTargetInfo(zombie)->SectorId, 2);
    EXPECT_EQ(added, 1);

    // With that argument false the same entity gets a second record, and this one is announced.
    targets->Register(zombie, 3, 0, false, true);
    EXPECT_EQ(targets->GetTargetCountByTeam(Team::WildZombie), 2);
    EXPECT_EQ(added, 2);

    // The place given is that of the second record. The first one stands at (1, 2), so nothing
    // matches and nothing is removed.
    targets->Unregister(zombie, 3, 0);
    EXPECT_EQ(removed, 0) << "only the first record is looked at";
    // Without a place the first record goes wherever it stands. The one left is the second,
    // registered with the last flag set, and it is persistent.
    targets->Unregister(zombie);
    EXPECT_EQ(targets->AllTargets().Count(), 1);
    EXPECT_TRUE(targets->GetTargetInfo(zombie)->IsPersistent());
    EXPECT_EQ(targets->GetTargetCountByTeam(Team::WildZombie), 1);
    EXPECT_EQ(removed, 1);
}

TEST_F(FightingTargetsDatabaseTest, UnknownTargetsAndRecordsAreIgnored) {
    const Ref<Dummy> stranger = New<Dummy>(Team::Player, 10);
    targets->Unregister(stranger);
    // A record built by hand was never in the database, so removing it must not raise the removed
    // event.
    targets->RemoveEntry(New<TargetInfo>(stranger, Team::Player, 0, 0, false));
    targets->RemoveEntry(nullptr);

    EXPECT_FALSE(targets->GetTargetInfo(stranger));
    EXPECT_FALSE(targets->IsTargetOnLine(stranger, 0));
    EXPECT_EQ(removed, 0);
}

TEST_F(FightingTargetsDatabaseTest, PruningDropsTheKilledAndTheDestroyedButNotTheUnhurtAtZero) {
    // Zero hit points from the start, with no damage taken: pruning has to keep it.
    const Ref<Dummy> unhurt = Fighter(Team::WildZombie, 0, 0, 0);
    const Ref<Dummy> killed = Fighter(Team::WildZombie, 0, 0);
    const Ref<Dummy> gone = Fighter(Team::Player, 1, 0);
    const Ref<Dummy> healthy = Fighter(Team::Player, 1, 0);
    // 20 damage against 10 hit points kills this one, which sets it apart from the unhurt fighter
    // that also stands at zero.
    killed->CombatEntityHpComponent()->ApplyDamage(20);
    gone->Destroy();
    List<Ref<ICombatEntity>> handedBack;

    const bool pruned =
        targets->PruneDeadTargets({Unowned, [&](Ref<ICombatEntity> entity) { handedBack.Add(entity); }});

    EXPECT_TRUE(pruned);
    EXPECT_EQ(targets->GetTargets(-1, -1), (List<Ref<ICombatEntity>>{unhurt, healthy}));
    EXPECT_EQ(targets->GetTargetsByTeam(Team::Player), (List<Ref<ICombatEntity>>{healthy}));
    // Both dropped entities reach the callback, and each also raises the removed event.
    EXPECT_EQ(handedBack.Count(), 2);
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(log.Contains(Format("Pruned Dead Target: {0}", killed->CombatEntityUID()))) << log.ToString();
    // The killed target is logged by its id, the destroyed one only by its team.
    EXPECT_TRUE(log.Contains("Pruned orphan target: Player")) << log.ToString();
    // A second pass finds nothing more to drop and reports false. The callback may be left out.
    EXPECT_FALSE(targets->PruneDeadTargets());
}

TEST_F(FightingTargetsDatabaseTest, ClearingEmptiesEveryListWithoutEvents) {
    Fighter(Team::Player, 0, 0);
    // The reference is taken while the team has no targets yet, so the list must stay the same
    // object through later registrations and through clearing.
    const List<Ref<ICombatEntity>>& zombies = targets->GetTargetsByTeam(Team::WildZombie);
    Fighter(Team::WildZombie, 0, 0);
    EXPECT_EQ(zombies.Count(), 1) << "a team's list follows later registrations";

    targets->Clear();

    EXPECT_TRUE(targets->AllTargets().IsEmpty());
    EXPECT_EQ(targets->GetTargetCountByTeam(Team::Player), 0);
    EXPECT_TRUE(zombies.IsEmpty());
    // Clearing raises no removed events, so a listener that keeps its own tally will not hear of
    // it.
    EXPECT_EQ(removed, 0);
}

class FightingWgoTargetTest : public BalanceTest {};

TEST_F(FightingWgoTargetTest, ABarricadeIsKnownByItsInteractionOrItsGroup) {
    // The fence qualifies by interaction type alone, the tower and the wall by group alone. The
    // chest has both fields set, but neither value qualifies.
    UseBalance(R"(
wgoDefs:
  - {id: spiked_fence, interactionType: Barricade}
  - {id: watchtower, wgoGroup: towers}
  - {id: log_wall, wgoGroup: barricades}
  - {id: chest, wgoGroup: storage, interactionType: Chest}
)");
    struct Case {
        std::string id;
        bool isBarricadeOrTower;
    };
    for (const Case& c :
         List<Case>{{"spiked_fence", true}, {"watchtower", true}, {"log_wall", true}, {"chest", false}}) {
        EXPECT_EQ(FightingWgoTarget::IsBarricadeOrTower(New<WgoData>(c.id, Vector3())), c.isBarricadeOrTower) << c.id;
    }
    // An empty reference and a combat entity that is no world object both give false.
    EXPECT_FALSE(FightingWgoTarget::IsBarricadeOrTower(Ref<WgoData>()));
    EXPECT_FALSE(FightingWgoTarget::IsBarricadeOrTower(Ref<ICombatEntity>(New<Dummy>(Team::Player, 1))));
}

}  // namespace
}  // namespace hollowmere
