#include "game/definitions/FighterDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPhysicalBody.h"
#include "support/game/MeadowSquadsPlayTest.h"

namespace hollowmere {
namespace {

// Who strikes, and whom.
enum class Striker {
    WildBiter,    // a wave biter that goes for the keeper
    SquadZombie,  // the rack's zombie with a sword, at a wild biter that stands still
};

struct ReachCase {
    std::string name;
    Striker striker;
    float pastReach;              // how much farther than the striker's reach its target stands; below 0 is inside
    bool swordInKitOnly = false;  // the zombie carries its sword in its kit, not in the weapon slot
};

void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

// A fighter that stands with its target at its reach, or a hair inside or outside it, strikes: none stands idle
// because it is too near to walk on and too far to swing.
class FighterReachPlayTest : public MeadowSquadsPlayTest, public testing::WithParamInterface<ReachCase> {
protected:
    static constexpr const char* BITER = "zmb_biter";
    static constexpr const char* SWORD = "rusty_sword";

    static float BiterReach() {
        return GameBalance::Me()->GetData<FighterDef>(BITER)->atkRange->EvaluateFloat(MireExpressionContext());
    }

    // A squad's zombie reaches as far as its weapon, in whole metres.
    static float SwordReach() { return std::trunc(GameBalance::Me()->GetData<ItemDef>(SWORD)->atkRange); }

    Ref<ICombatEntity> Keeper() const { return player->PhysicalBody(); }

    // The keeper stands still and a wave biter is put east of him.
    void BiterBesideTheKeeper(float distance) {
        ChooseSquads(false, false);
        StartTheFight();
        RunFor(1);
        target = Keeper();
        striker = AgentOf(WildFighter(BITER, target->CombatEntityPosition() + Vector3(distance, 0, 0)));
    }

    // The rack's zombie at its flag, a still biter east of it.
    void ZombieBesideABiter(float distance, bool swordInKitOnly) {
        const Ref<ZombieWgoData> zombie = SeatZombie(0, SWORD);
        if (swordInKitOnly) zombie->equippedWeapon = zombie->equippedHand = SGuid();
        ChooseSquads(true, false);
        StartTheFight();
        RunFor(1);
        const List<Ref<AlliesSpawn>> squads = SpawnedSquads();
        ASSERT_EQ(squads.Count(), 1);
        const Ref<AlliesSpawn> squad = squads.First();
        ASSERT_EQ(squad->Fighters().Count(), 1);
        striker = AgentOf(squad->Fighters().First());
        PutAt(striker, squad->Flag()->Data()->Position() + Vector3(0.5f, 0, 0));
        const Ref<WgoData> biter =
            StillWildFighter(BITER, striker->GetWgo()->Data()->Position() + Vector3(distance, 0, 0));
        target = As<ICombatEntity>(GameScene::GetWgoViewGlobal(biter->UniqueId()));
    }

    // The reach that the striker's own row gives it now, as its fight reads it.
    float ReachOfTheStriker() const {
        MireExpressionContext about;
        about.combatEntity = striker->GetWgo();
        about.wgoData = striker->GetWgo()->Data();
        return GameBalance::Me()->GetData<FighterDef>(about.wgoData->id)->atkRange->EvaluateFloat(about);
    }

    float Gap() const {
        return AgentGeometry::FlatDistance(striker->GetWgo()->Data()->Position(), target->CombatEntityPosition());
    }

    Ref<FightingAgent> striker;
    Ref<ICombatEntity> target;
};

TEST_P(FighterReachPlayTest, ItStrikesTheTargetAtItsReach) {
    const ReachCase& c = GetParam();
    const float reach = c.striker == Striker::WildBiter ? BiterReach() : SwordReach();
    ASSERT_GT(reach, 0);
    if (c.striker == Striker::WildBiter)
        BiterBesideTheKeeper(reach + c.pastReach);
    else
        ZombieBesideABiter(reach + c.pastReach, c.swordInKitOnly);
    ASSERT_TRUE(striker);
    ASSERT_TRUE(target);
    if (c.striker == Striker::SquadZombie)
        EXPECT_EQ(std::trunc(ReachOfTheStriker()), reach) << "it reaches as far as the sword it drew";
    EXPECT_NEAR(Gap() - reach, c.pastReach, 0.00003f) << "placed where the case asks";
    const Ref<HPComponent> hp = target->CombatEntityHpComponent();
    const int full = hp->Hp();
    RunUntil([&] { return hp->Hp() < full; }, 6);
    EXPECT_LT(hp->Hp(), full) << "struck from " << Gap() << " with a reach of " << reach;
}

INSTANTIATE_TEST_SUITE_P(ShippedMeadow, FighterReachPlayTest,
                         testing::Values(ReachCase{"BiterJustInside", Striker::WildBiter, -0.00005f},
                                         ReachCase{"BiterAtReach", Striker::WildBiter, 0},
                                         ReachCase{"BiterJustOutside", Striker::WildBiter, 0.00005f},
                                         ReachCase{"BiterAStepOutside", Striker::WildBiter, 0.3f},
                                         ReachCase{"ZombieJustInside", Striker::SquadZombie, -0.00005f},
                                         ReachCase{"ZombieAtReach", Striker::SquadZombie, 0},
                                         ReachCase{"ZombieJustOutside", Striker::SquadZombie, 0.00005f},
                                         ReachCase{"ZombieAStepOutside", Striker::SquadZombie, 0.3f},
                                         ReachCase{"ZombieWithTheSwordInItsKit", Striker::SquadZombie, -0.3f, true}),
                         [](const testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hollowmere
