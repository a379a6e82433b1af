/*
 * Runs the military base inside a small world: swapping base buildings for fight buildings and
 * back, seating the mercenaries, sending them to fight and taking them home, and building squad
 * containers. The fixture starts the world from short definition rows and supplies baked seats for
 * the mercenary container. Records are made through Add, which also readies their main part, and
 * the base then refers to them by id. Tests therefore check both sides: what the base lists and
 * what the world still holds.
 */
#include "game/fights/MilitaryBaseData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

// Three container places are defined although the base holds up to four containers. Of the
// contracts, money_price_5 stands first and becomes the default.
constexpr const char* ROWS = R"(
itemDefs: [{id: empty}, {id: inventory}]
wgoDefs:
  - {id: barricade_pre}
  - {id: barricade_fight}
  - {id: tower_fight}
  - {id: fighter_container}
  - {id: fighter_container_place_1}
  - {id: fighter_container_place_2}
  - {id: fighter_container_place_3}
  - {id: fighter_container_mercenary}
  - {id: flag}
  - {id: npc_town_barracks_mercenary_1}
  - {id: npc_town_barracks_mercenary_2}
  - {id: npc_town_barracks_mercenary_3}
  - {id: npc_town_barracks_mercenary_4}
mercenariesDefs: [{id: money_price_5, money: 5}, {id: money_price_9, money: 9}]
worldZoneDefs: [{id: town_guard_barracks}]
)";

constexpr const char* TEMPLE =
    "{id: RuinedTemple, worldZones: [{id: town_guard_barracks, wholeZoneRect: [0, 0, 20, 20]}]}";

// The barracks in the temple: base buildings, squad containers and the mercenaries with their own container.
class MilitaryBaseFightsTest : public ZombieFixture {
protected:
    void SetUp() override {
        StartWorld(ROWS, TEMPLE);
        // The container has four seats, one unit to either side on x and two units to either side
        // on z. Their order here gives the seat indexes 0 to 3.
        const std::string yaml = R"(dataList:
  - {id: fighter_container_mercenary, pointsList: [{hash: 16336, dockPoints: [{position: [-1, 0, 0]}, {position: [1, 0, 0]}, {position: [0, 0, 2]}, {position: [0, 0, -2]}]}]})";
        WgoPartBakedDataCollection::SetReference(Read<Ref<WgoPartBakedDataCollection>>(ParseYaml(yaml)));
    }

    Ref<MilitaryBaseData> Base() const { return game->gameSave->militaryBaseData; }
    Ref<GameSceneData> Temple() const { return World()->GetGameSceneDataById("RuinedTemple"); }

    // Dock points belong to the main part, so it is created and prepared at once. A record that
    // gets no such part is still returned.
    Ref<WgoData> Add(std::string id, Vector3 position) {
        const Ref<WgoData> record = Temple()->AddWgoData(std::move(id), position);
        record->TryCreateMainWgoPartData();
        if (const Ref<WgoPartData> part = record->MainWgoPartData()) part->PrepareForGame();
        return record;
    }

    // The building is placed in the world first and then listed by the base, so its id can be
    // resolved in both.
    Ref<WgoData> AddBaseBuilding(Vector3 position) {
        const Ref<WgoData> building = Add("barricade_pre", position);
        Base()->AddBaseBuilding(building);
        return building;
    }

    // The mercenaries stand each beside a seat of their container at (10, 0, 10).
    Ref<WgoData> AddMercenaries(int count) {
        const Ref<WgoData> container = Add("fighter_container_mercenary", {10, 0, 10});
        // With the container at (10, 0, 10) the seats are at (9, 0, 10), (11, 0, 10), (10, 0, 12)
        // and (10, 0, 8). Each mercenary stands one unit from its own, so number n is nearest to
        // seat n - 1.
        const Vector3 beside[] = {{8, 0, 10}, {12, 0, 10}, {10, 0, 13}, {10, 0, 7}};
        for (int number = 1; number <= count; ++number) {
            Add(Format("npc_town_barracks_mercenary_{0}", number), beside[number - 1]);
        }
        return container;
    }

    // Turns the stored ids into records, in the base's own order.
    List<Ref<WgoData>> BaseBuildings() {
        List<Ref<WgoData>> buildings;
        for (const SGuid& id : Base()->baseBuildings) buildings.Add(World()->GetWgoData(id));
        return buildings;
    }
};

TEST_F(MilitaryBaseFightsTest, AFightBuildingTakesTheFirstBaseBuildingsPlaceAndGivesItBackAsANewOne) {
    const Ref<WgoData> first = AddBaseBuilding({1, 0, 1});
    const Ref<WgoData> second = AddBaseBuilding({3, 0, 1});
    const Ref<WgoData> fightBuilding = Add("barricade_fight", {50, 0, 50});

    // Adding a fight building uses up the base building at the front of the list: it leaves the
    // world, and the second one stays.
    Base()->AddFightBuilding(fightBuilding);

    EXPECT_FALSE(World()->GetWgoData(first->UniqueId())) << "the first base building left the barracks";
    EXPECT_EQ(BaseBuildings(), List<Ref<WgoData>>{second});
    EXPECT_EQ(Base()->FightBuildings(), List<Ref<WgoData>>{fightBuilding});

    Base()->ReturnFightBuildingsToBase();

    EXPECT_FALSE(World()->GetWgoData(fightBuilding->UniqueId())) << "the fight building left the field";
    EXPECT_TRUE(Base()->GetFightBuildings().IsEmpty());
    const List<Ref<WgoData>> back = BaseBuildings();
    // The checks below index into the list, so a wrong count has to end the test here.
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0], second);
    // The replacement is a new record with a new id. It goes to the end of the list but stands at
    // the old spot, (1, 0, 1).
    EXPECT_EQ(back[1]->id, "barricade_pre");
    EXPECT_EQ(back[1]->Position(), Vector3(1, 0, 1)) << "where the one it stood for stood";
    EXPECT_NE(back[1]->UniqueId(), first->UniqueId());
}

TEST_F(MilitaryBaseFightsTest, AFightBuildingWithoutABaseBuildingGivesNothingBack) {
    const Ref<WgoData> tower = Add("tower_fight", {50, 0, 50});
    // No base building is there to be used up, so the tower's id is kept in a list of its own.
    Base()->AddFightBuilding(tower);
    // This list is reached through a reference that may be null, hence the check before it is
    // used.
    ASSERT_TRUE(Base()->fightingBuildingsSpawnedNotFromBase);
    EXPECT_TRUE(Base()->fightingBuildingsSpawnedNotFromBase->Contains(tower->UniqueId()));

    // Removing the tower clears its mark and creates no base building in exchange.
    Base()->RemoveFightBuilding(tower);

    EXPECT_TRUE(Base()->baseBuildings.IsEmpty());
    EXPECT_TRUE(Base()->fightingBuildingsSpawnedNotFromBase->IsEmpty());

    const Ref<WgoData> stranger = Add("barricade_fight", {60, 0, 50});
    // The expected error is announced before the call that logs it. This barricade was never added
    // to the base.
    log.ExpectError("Military Base Data: can not find fight building [" + stranger->UniqueId().Id() +
                    "] to return to base");
    Base()->RemoveFightBuilding(stranger);
}

TEST_F(MilitaryBaseFightsTest, PreparingSeatsEachMercenaryNearestToItOnceAndAMissingOneIsTriedAgainLater) {
    // The fourth mercenary is left out on purpose, so the first attempt cannot complete.
    const Ref<WgoData> container = AddMercenaries(3);
    log.ExpectError("Military Base Data: can not find mercenary fighter with id npc_town_barracks_mercenary_4");
    Base()->PrepareForGame();
    // The container's id is recorded only when all are seated; while it is empty, the next call
    // tries again.
    EXPECT_TRUE(Base()->MercenaryContainerId().IsEmpty()) << "not recorded while one is missing";
    EXPECT_EQ(Base()->MercenariesPaymentId(), "money_price_5") << "the first contract of the balance";

    Add("npc_town_barracks_mercenary_4", {10, 0, 7});
    // Every seat is freed, so the retry starts from an empty container.
    for (const Ref<DockPointData>& seat : container->MainWgoPartData()->GetDockPoints()) seat->UnOccupy();
    Base()->PrepareForGame();
    // The second call in a row must change nothing: nobody is seated twice or moved to another
    // seat.
    Base()->PrepareForGame();

    EXPECT_EQ(Base()->MercenaryContainerId(), container->UniqueId());
    const Ref<WgoPartData> seats = container->MainWgoPartData();
    for (int number = 1; number <= 4; ++number) {
        const Ref<WgoData> mercenary = World()->GetWgoData(Format("npc_town_barracks_mercenary_{0}", number));
        EXPECT_EQ(seats->GetOccupiedDockPointIndex(mercenary->UniqueId()), number - 1) << number;
        EXPECT_EQ(mercenary->takenDockPointsParentSGuid, container->UniqueId());
    }
}

TEST_F(MilitaryBaseFightsTest, AMercenaryLeavesItsSeatForTheFightAndComesBackToIt) {
    const Ref<WgoData> container = AddMercenaries(4);
    Base()->PrepareForGame();
    const Ref<WgoData> mercenary = World()->GetWgoData("npc_town_barracks_mercenary_2");

    // Leaving removes the mercenary from the world and frees its seat, while the base keeps the
    // fighter together with the seat's index, 1.
    Base()->RemoveFighterFromContainer(mercenary);

    EXPECT_FALSE(World()->GetWgoData(mercenary->UniqueId()));
    EXPECT_FALSE(mercenary->IsInteractable());
    EXPECT_TRUE(mercenary->takenDockPointsParentSGuid.IsEmpty());
    EXPECT_FALSE(container->MainWgoPartData()->GetDockPointByIndex(1)->IsOccupied());
    ASSERT_EQ(Base()->Fighters().Count(), 1);
    EXPECT_EQ(Base()->Fighters()[0].dockPointIndex, 1);

    // Puts the mercenary back into the world far from the barracks, as one standing on a
    // battlefield.
    mercenary->SetPosition({40, 0, 40});
    World()->AddWgoData(mercenary);
    Base()->ReturnFighterToContainer(mercenary);

    EXPECT_EQ(World()->GetWgoData(mercenary->UniqueId()), mercenary);
    EXPECT_EQ(mercenary->WorldId(), "RuinedTemple");
    // The container's (10, 0, 10) plus the offset of seat 1, (1, 0, 0).
    EXPECT_EQ(mercenary->Position(), Vector3(11, 0, 10)) << "at its own seat";
    EXPECT_TRUE(container->MainWgoPartData()->GetDockPointByIndex(1)->IsOccupiedBy(mercenary->UniqueId()));
    EXPECT_TRUE(mercenary->IsInteractable());
    EXPECT_TRUE(Base()->Fighters().IsEmpty());
}

TEST_F(MilitaryBaseFightsTest, ContainersAreBuiltOnTheirPlacesInTurnAndCountAsSquadSlots) {
    const Ref<WgoData> flag = Add("flag", {0, 0, 0});
    flag->SetIsHidden(true);
    const Ref<WgoData> place = Add("fighter_container_place_1", {2, 0, 2});
    // The place names its flag by id in its own string values; through this link the upgrade can
    // show the hidden flag.
    place->GetGameResStr().Set("fighters_flag", flag->UniqueId().Id());
    Add("fighter_container_place_2", {4, 0, 2});

    // Each call turns one more place into a container, first place_1 and then place_2.
    Base()->UpgradeFighterContainers();
    Base()->UpgradeFighterContainers();

    ASSERT_EQ(Base()->fighterContainers.Count(), 2);
    // The place's record is kept and only its definition id changes, so its unique id still finds
    // it.
    EXPECT_EQ(place->id, "fighter_container");
    EXPECT_FALSE(flag->IsHidden()) << "the container's flag shows";
    // Squad slots count from 1 in building order. An unknown or empty id gives -1.
    EXPECT_EQ(Base()->GetSquadSlotIndex(place->UniqueId()), 1);
    EXPECT_EQ(Base()->GetSquadSlotIndex(Base()->fighterContainers[1]), 2);
    EXPECT_EQ(Base()->GetSquadSlotIndex(SGuid::NewGuid()), -1);
    EXPECT_EQ(Base()->GetSquadSlotIndex({}), -1);

    log.ExpectError("Military Base Data: can not find upgradable fighter container");
    // No third place stands in the world, so this upgrade logs an error and the count stays at
    // two.
    Base()->UpgradeFighterContainers();
    // Two made-up ids raise the count from two to four, the limit. Another upgrade must then add
    // nothing.
    for (int filler = 0; filler < 2; ++filler) Base()->AddFighterContainer(SGuid::NewGuid());
    EXPECT_TRUE(Base()->IsMaxFighterContainers());
    Base()->UpgradeFighterContainers();
    EXPECT_EQ(Base()->fighterContainers.Count(), 4);
}

TEST_F(MilitaryBaseFightsTest, UnpayingForgetsThePaidContractAndPayingKeepsIt) {
    Base()->RememberPaidPayment("money_price_9");
    Base()->SetIsMercenaryPayed(true);
    EXPECT_EQ(Base()->PaidPaymentId(), "money_price_9");
    // Ending the payment also clears the remembered contract, so the next payment starts with
    // none.
    Base()->SetIsMercenaryPayed(false);
    EXPECT_EQ(Base()->PaidPaymentId(), "");
}

}  // namespace
}  // namespace hollowmere
