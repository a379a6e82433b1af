#include "engine/scene/Scene.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/debug/DevTestAgentsController.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/world/data/GameSceneData.h"
#include "support/game/MeadowSquadsPlayTest.h"

namespace hollowmere {
namespace {

// Who strikes the blow that a case measures.
enum class Striker {
    SquadFighter,     // a fighter of the squad strikes a wild fighter standing in front of it
    WildZombie,       // a wild fighter strikes the squad fighter it was put beside
    Tower,            // the tower's archer shoots a wild fighter in its reach
    Barricade,        // a wild fighter strikes the barricade, which strikes back
    WildOnABuilding,  // a wild fighter strikes the barricade or tower that it goes for
};

struct DamageCase {
    std::string name;
    Striker striker;
    std::string squadWeapon;           // what the rack's zombie carries, or the guard's fighter instead of its own
    std::string allyId;                // the squad's fighter or the building that strikes or is struck
    float reach;                       // how far east of the striker its target stands
    ItemType drawn;                    // what the squad's fighter has in hand
    std::string wildId = "zmb_biter";  // the wild side's fighter that strikes or is struck
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

int RowValue(std::string_view fighterId, Ref<MireExpression> FighterDef::* value) {
    const Ref<FighterDef> row = GameBalance::Me()->GetDataOrNull<FighterDef>(fighterId);
    return row ? (row.Get()->*value)->EvaluateInt(MireExpressionContext()) : 0;
}

int ArmorOf(const Ref<WgoData>& record) {
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
    return As<ICombatEntity>(view)->ArmorValue();
}

// One blow of each shipped fighter and of each weapon that a squad carries into the meadow, struck at a target in
// front of the striker: the target loses the striker's damage less its own armour.
class FighterDamagePlayTest : public MeadowSquadsPlayTest, public testing::WithParamInterface<DamageCase> {
protected:
    // Where the buildings stand, on the biters' way along the meadow's middle.
    static constexpr Vector3 FIELD_SPOT{199, 0, 0};

    void EnterTheFight(const DamageCase& c) {
        const bool withSquad = c.striker == Striker::SquadFighter || c.striker == Striker::WildZombie;
        const bool guard = withSquad && c.allyId.starts_with("npc_");
        if (guard && !c.squadWeapon.empty()) Rearm(World()->GetWgoData(c.allyId), c.squadWeapon);
        if (!guard && withSquad) SeatZombie(0, c.squadWeapon);
        ChooseSquads(withSquad && !guard, guard);
        EnterThePreFight();
        if (!withSquad) building = PlaceFightBuilding(c.allyId);
        Fights()->Play();
        RunFor(1);
    }

    // The guard's fighter leaves its own weapon at the tent and takes that one.
    static void Rearm(const Ref<WgoData>& fighter, std::string weapon) {
        fighter->GetInventory()->RemoveItemByGroup("weapon");
        fighter->GetInventory()->AddItemToInventory(New<Item>(std::move(weapon), 1));
    }

    Ref<WgoData> PlaceFightBuilding(std::string id) {
        const Ref<GameSceneData> scene = World()->GetGameSceneDataById("RuinedTemple");
        const Ref<WgoData> placed = scene->AddWgoData(std::move(id), FIELD_SPOT);
        Base()->AddFightBuilding(placed);
        RunFor(0.3f);
        return placed;
    }

    // The squad's fighter of that id, at its flag; the rest of the squad steps far aside and stops fighting.
    Ref<WgoData> SquadFighterAtItsFlag(const std::string& fighterId) {
        const List<Ref<AlliesSpawn>> squads = SpawnedSquads();
        if (squads.Count() != 1) return nullptr;
        const Ref<AlliesSpawn> squad = squads.First();
        const Ref<AgentsGroupBehaviourController> group = squad->FlagController()->AgentsController();
        Ref<WgoData> chosen;
        for (const Ref<WgoData>& fighter : squad->Fighters()) {
            if (!chosen && fighter->id == fighterId) {
                chosen = fighter;
                continue;
            }
            group->RemoveAgent(fighter->UniqueId());
            fighter->SetPosition(fighter->Position() + Vector3(-15, 0, 0));
        }
        if (chosen) PutAt(AgentOf(chosen), squad->Flag()->Data()->Position() + Vector3(0.5f, 0, 0));
        return chosen;
    }

    // The first blow that the target takes, whatever follows it.
    int FirstBlowOn(const Ref<WgoData>& target) {
        const int full = HpOf(target);
        RunUntil([&] { return HpOf(target) < full; }, 20);
        return full - HpOf(target);
    }

    Ref<WgoData> building;
};

TEST_P(FighterDamagePlayTest, TheTargetInFrontLosesTheStrikersDamageLessItsArmour) {
    const DamageCase& c = GetParam();
    EnterTheFight(c);
    Ref<WgoData> striker;
    Ref<WgoData> target;
    int expected = 0;
    switch (c.striker) {
        case Striker::SquadFighter: {
            striker = SquadFighterAtItsFlag(c.allyId);
            ASSERT_TRUE(striker) << "the squad brings " << c.allyId;
            const Ref<Weapon> weapon = AgentOf(striker)->GetWeapon();
            ASSERT_TRUE(weapon) << "a weapon is drawn";
            EXPECT_EQ(weapon->GetItemType(), c.drawn);
            EXPECT_TRUE(weapon->GetSceneObject()->IsActiveSelf()) << "and shown";
            target = StillWildFighter(c.wildId, striker->Position() + Vector3(c.reach, 0, 0));
            expected = RowValue(striker->id, &FighterDef::atkDamage) - ArmorOf(target);
            break;
        }
        case Striker::WildZombie:
            target = SquadFighterAtItsFlag(c.allyId);
            ASSERT_TRUE(target) << "the squad brings " << c.allyId;
            AgentOf(target)->ParentController()->RemoveAgent(target->UniqueId());  // it only takes the blow
            striker = WildFighter(c.wildId, target->Position() + Vector3(c.reach, 0, 0));
            expected = RowValue(striker->id, &FighterDef::atkDamage) - ArmorOf(target);
            break;
        case Striker::Tower:
            target = StillWildFighter(c.wildId, FIELD_SPOT + Vector3(c.reach, 0, 0));
            expected = RowValue(building->id, &FighterDef::atkDamage) - ArmorOf(target);
            break;
        case Striker::Barricade:
            target = WildFighter(c.wildId, FIELD_SPOT + Vector3(c.reach, 0, 0));
            expected = RowValue(building->id, &FighterDef::retDamage) - ArmorOf(target);
            break;
        case Striker::WildOnABuilding:
            target = building;
            striker = WildFighter(c.wildId, FIELD_SPOT + Vector3(c.reach, 0, 0));
            expected = RowValue(striker->id, &FighterDef::atkDamage) - ArmorOf(target);
            break;
    }
    ASSERT_GT(expected, 0) << "a blow that hurts";
    EXPECT_EQ(FirstBlowOn(target), expected);
    if (c.drawn == ItemType::Bow && striker) {
        EXPECT_GT(AgentGeometry::FlatDistance(striker->Position(), target->Position()), 2) << "shot from afar";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShippedFighters, FighterDamagePlayTest,
    testing::Values(
        DamageCase{"GuardPikeman", Striker::SquadFighter, "", "npc_town_barracks_mercenary_1", 0.9f, ItemType::Pike},
        DamageCase{"GuardArcher", Striker::SquadFighter, "", "npc_town_barracks_mercenary_3", 3.2f, ItemType::Bow},
        DamageCase{"GuardWithSword", Striker::SquadFighter, "rusty_sword", "npc_town_barracks_mercenary_1", 0.6f,
                   ItemType::Sword},
        DamageCase{"ZombieWithPike", Striker::SquadFighter, "long_pike", "zmb_wild_mob_allie", 0.9f, ItemType::Pike},
        DamageCase{"ZombieWithBow", Striker::SquadFighter, "hunting_bow", "zmb_wild_mob_allie", 3.2f, ItemType::Bow},
        DamageCase{"ZombieWithSword", Striker::SquadFighter, "rusty_sword", "zmb_wild_mob_allie", 0.5f,
                   ItemType::Sword},
        DamageCase{"WildClawsOnTheGuard", Striker::WildZombie, "", "npc_town_barracks_mercenary_1", 0.5f,
                   ItemType::Pike},
        DamageCase{"WildClawsOnAZombie", Striker::WildZombie, "long_pike", "zmb_wild_mob_allie", 0.5f, ItemType::Pike},
        DamageCase{"WildSpitOnTheGuard", Striker::WildZombie, "", "npc_town_barracks_mercenary_1", 3, ItemType::Pike,
                   "zmb_spitter"},
        DamageCase{"LeglessOnABarricade", Striker::WildOnABuilding, "", "barricade_fight", 1.2f, ItemType::None,
                   "zmb_legless"},
        DamageCase{"DoorCarrierOnATower", Striker::WildOnABuilding, "", "tower_fight", 1.2f, ItemType::None,
                   "zmb_door_carrier"},
        DamageCase{"PlainWildZombieOnTheGuard", Striker::WildZombie, "", "npc_town_barracks_mercenary_1", 0.5f,
                   ItemType::Pike, "zmb_wild_01"},
        DamageCase{"Tower", Striker::Tower, "", "tower_fight", 3, ItemType::None},
        DamageCase{"Barricade", Striker::Barricade, "", "barricade_fight", 1.2f, ItemType::None}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hollowmere
