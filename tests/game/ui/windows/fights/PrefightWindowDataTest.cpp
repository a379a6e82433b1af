/*
 * Fills a small military base with squads, mercenaries and buildings, opens the record behind the
 * prefight window for a chosen fight, and checks the squads, buildings and defence power it
 * offers. Squads are containers in which fighters occupy dock points by id; the base holds the ids
 * of containers and buildings, and the record turns them into slots and a power sum. Pressing a
 * card switches its squad in the record it was drawn from and can open or close the other slots.
 * The last tests ask the base and the payment rule directly, without a window.
 */
#include "game/definitions/FightDef.h"
#include "game/fights/MercenaryPayments.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

// A barracks with squad containers of three seats, a mercenaries' container and fights of every kind.
class PrefightWindowDataTest : public ZombieFixture {
protected:
    // The sums in the tests come from these qualities: pike 5, bow 2, armour 3, barricade 12,
    // tower 8. barricade_pre and tower_pre each have a building definition ending in _fb that
    // leads to a fight object, while well has none. fight_follow carries a lock of 30 but is also
    // the onWinNextFightId of fight_one, and that frees it from the lock.
    static constexpr const char* ROWS = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: body_zombie, itemGroupIds: [body, zombie], inventorySize: 12}
  - {id: collar_copper, type: Collar, redSkullsMinCollar: 0, redSkullsMaxCollar: 4}
  - {id: sword, type: Sword, isWeapon: true, quality: 2}
  - {id: pike, type: Pike, isWeapon: true, quality: 5, itemGroupIds: [weapon]}
  - {id: bow, type: Bow, isWeapon: true, quality: 2, itemGroupIds: [weapon]}
  - {id: armor_0, type: BodyArmor, quality: 3}
  - {id: barricade_pre}
  - {id: tower_pre}
wgoDefs:
  - {id: zombie}
  - {id: fighter_container}
  - {id: fighter_container_mercenary}
  - {id: npc_town_barracks_mercenary_1, inventorySize: 4}
  - {id: barricade_pre, quality: "12"}
  - {id: tower_pre, quality: "8"}
  - {id: well, quality: "40"}
  - {id: barricade_fight, wgoGroup: barricades}
  - {id: tower_fight, wgoGroup: towers}
buildingDefs:
  - {id: barricade_pre_fb, wgoId: barricade_fight}
  - {id: tower_pre_fb, wgoId: tower_fight}
fightDefinitions:
  - {id: fight_locked, squads: 2, defencePowerLock: 30}
  - {id: fight_one, squads: 1, onWinNextFightId: fight_follow}
  - {id: fight_follow, squads: 2, defencePowerLock: 30}
  - {id: fight_no_barricades, squads: 2, isBarricadesUnavailable: true}
  - {id: fight_C1_1, squads: 2}
worldZoneDefs: [{id: yard}]
)";

    void SetUp() override {
        StartWorld(ROWS);
        // The baked parts supply the dock points, three for a squad container and two for the
        // mercenaries' one, so they must be in place before AddContainer prepares a part.
        const std::string yaml = R"(dataList:
  - {id: fighter_container, pointsList: [{hash: 16336, dockPoints: [{}, {}, {}]}]}
  - {id: fighter_container_mercenary, pointsList: [{hash: 16336, dockPoints: [{}, {}]}]})";
        WgoPartBakedDataCollection::SetReference(Read<Ref<WgoPartBakedDataCollection>>(ParseYaml(yaml)));
    }

    Ref<MilitaryBaseData> Base() const { return game->gameSave->militaryBaseData; }

    Ref<WgoData> AddContainer(std::string id = "fighter_container") {
        const Ref<WgoData> container = Home()->AddWgoData(std::move(id), {4, 0, 4});
        // Seats are reached through the main part data, so the part is created and prepared before
        // the container is handed out.
        container->TryCreateMainWgoPartData();
        container->MainWgoPartData()->PrepareForGame();
        return container;
    }

    // Seats a zombie holding the items given; the first weapon and the armour are equipped.
    Ref<ZombieWgoData> Seat(const Ref<WgoData>& container, int point, std::initializer_list<const char*> items) {
        const Ref<ZombieWgoData> zombie = MakePlaced();
        for (const char* itemId : items) {
            List<Ref<Item>> added;
            // Equipping goes by added[0], the entry the inventory reports back, and not by the
            // Item passed in.
            zombie->ZombieItem()->AddItemToInventory(New<Item>(itemId, 1), added);
            // Armour is equipped by writing its id to the zombie; the other items go through slot
            // matching.
            if (std::string_view(itemId) == "armor_0") {
                zombie->equippedArmor = added[0]->UniqueId();
            } else {
                zombie->EquipItemToMatchingSlot(added[0]);
            }
        }
        container->MainWgoPartData()->GetDockPointByIndex(point)->Occupy(zombie->UniqueId());
        return zombie;
    }

    // A container whose one equipped fighter brings the given power with a pike or a bow.
    Ref<WgoData> SquadWorth(int power) {
        const Ref<WgoData> container = AddContainer();
        // Only 8 and 5 give the power asked for: 8 picks the pike, 5 + 3, and any other value
        // picks the bow, 2 + 3.
        Seat(container, 0, {power == 8 ? "pike" : "bow", "armor_0"});
        Base()->fighterContainers.Add(container->UniqueId());
        return container;
    }

    Ref<WgoData> AddBaseBuilding(std::string id) {
        const Ref<WgoData> building = Home()->AddWgoData(std::move(id), {6, 0, 6});
        // The base stores the building's id, not the object, and a building that is merely placed
        // in the world is not on this list.
        Base()->baseBuildings.Add(building->UniqueId());
        return building;
    }

    // The gear only goes into the mercenary's inventory and nothing is equipped, unlike in Seat.
    // The base has a single field for this container, so a second call would replace the first.
    Ref<WgoData> AddMercenaries(std::initializer_list<const char*> gear) {
        const Ref<WgoData> container = AddContainer("fighter_container_mercenary");
        const Ref<WgoData> mercenary = Home()->AddWgoData("npc_town_barracks_mercenary_1", {5, 0, 5});
        for (const char* itemId : gear) mercenary->GetInventory()->AddItemToInventory(New<Item>(itemId, 1));
        container->MainWgoPartData()->GetDockPointByIndex(0)->Occupy(mercenary->UniqueId());
        Base()->fighterContainerMercenary = container->UniqueId();
        return container;
    }

    // A card that only stands in for the window's own, so that the switches have something to redraw.
    Ref<UIPrefightSquadWidget> CardFor(const Ref<UIPrefightSquadWidgetData>& record) {
        const Ref<SceneObject> object = New<SceneObject>("Card");
        // Some callers drop the returned card, so the object is held here for the rest of the
        // test.
        cards.Add(object);
        const Ref<UIPrefightSquadWidget> card = object->AddComponent<UIPrefightSquadWidget>();
        card->Draw(record);
        return card;
    }

    // The tests fill the base before opening, and the new record is expected to show its
    // buildings, squads and power at once.
    static Ref<UIPrefightWindowData> Open(std::string fightId) {
        return New<UIPrefightWindowData>(std::move(fightId), Callback<>(), true);
    }

    List<Ref<SceneObject>> cards;
};

TEST_F(PrefightWindowDataTest, AZombieCountsOnlyWithAPikeOrABowAndBodyArmour) {
    const Ref<WgoData> container = AddContainer();
    // One of the three seats counts: the sword is not a weapon the squad accepts, and the bow
    // comes without armour. A rejected zombie shows None for both, even for the piece it does
    // carry.
    Seat(container, 0, {"sword", "armor_0"});
    Seat(container, 1, {"pike", "armor_0"});
    Seat(container, 2, {"bow"});

    const Ref<UIPrefightSquadWidgetData> squad =
        New<UIPrefightSquadWidgetData>(container, false, false, true, UIPrefightSquadWidgetData::SquadPressed(),
                                       UIPrefightSquadWidgetData::SquadPressed());

    EXPECT_EQ(squad->SquadPower, 5 + 3);
    EXPECT_EQ(squad->FightersWeapons, (List<ItemType>{ItemType::None, ItemType::Pike, ItemType::None}));
    EXPECT_EQ(squad->FightersArmors, (List<ItemType>{ItemType::None, ItemType::BodyArmor, ItemType::None}));
    EXPECT_TRUE(squad->HasAnyFighterInSquad);
    EXPECT_FALSE(squad->IsTurnedOn);

    const Ref<UIPrefightSquadWidgetData> empty = New<UIPrefightSquadWidgetData>();
    EXPECT_EQ(empty->SquadPower, 0);
    EXPECT_FALSE(empty->HasAnyFighterInSquad || empty->CanBeTurnedOn || empty->IsTurnedOn);
}

TEST_F(PrefightWindowDataTest, SquadsRaiseTheDefencePowerToTheLock) {
    AddBaseBuilding("barricade_pre");
    AddBaseBuilding("tower_pre");
    AddBaseBuilding("well");  // no fight variant: neither listed nor counted
    SquadWorth(8);
    SquadWorth(5);

    const Ref<UIPrefightWindowData> record = Open("fight_locked");
    EXPECT_TRUE(record->ShowDefencePowerRequirement);
    EXPECT_EQ(record->BuildingInZone.Count(), 2);
    // 12 for the barricade plus 8 for the tower; the squads add nothing until they are switched
    // on.
    EXPECT_EQ(record->CurrentDefencePower, 20);
    EXPECT_FALSE(record->HasEnoughDefencePower());
    // The list has a fixed length, whatever the number of containers. Slot 0 is the mercenaries'
    // place, so the two squads sit in slots 1 and 2.
    EXPECT_EQ(record->SquadWidgetDatas.Count(), UIPrefightWindowData::SQUAD_SLOTS);

    const Ref<UIPrefightSquadWidget> first = CardFor(record->SquadWidgetDatas[1]);
    const Ref<UIPrefightSquadWidget> second = CardFor(record->SquadWidgetDatas[2]);
    // 20 + 8 = 28 stays under the lock of 30; the second squad's 5 brings the sum to 33.
    first->OnPressedDefault();
    EXPECT_EQ(record->CurrentDefencePower, 28);
    EXPECT_FALSE(record->HasEnoughDefencePower());
    second->OnPressedDefault();
    EXPECT_EQ(record->CurrentDefencePower, 33);
    EXPECT_TRUE(record->HasEnoughDefencePower());
    EXPECT_EQ(record->CurrentSquadCount, 2);

    EXPECT_FALSE(Open("fight_follow")->ShowDefencePowerRequirement) << "a fight that another leads on to has no lock";
    EXPECT_TRUE(Open("fight_follow")->HasEnoughDefencePower());
}

TEST_F(PrefightWindowDataTest, TheAllowedSquadsLimitWhatCanBeSwitchedOn) {
    // Paid mercenaries are switched on as soon as the record is made, and they use up one of the
    // allowed squads.
    Base()->isMercenaryPayed = true;
    AddMercenaries({"pike", "armor_0"});
    SquadWorth(8);
    SquadWorth(5);
    SquadWorth(5);

    const Ref<UIPrefightWindowData> one = Open("fight_one");
    EXPECT_EQ(one->CurrentSquadCount, 1);
    EXPECT_TRUE(one->SquadWidgetDatas[0]->IsMercenary && one->SquadWidgetDatas[0]->IsTurnedOn);
    // The mercenaries have taken the one allowed place, so the three squads are blocked.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(one->SquadWidgetDatas[i]->CanBeTurnedOn) << i;

    const Ref<UIPrefightWindowData> two = Open("fight_locked");
    const List<Ref<UIPrefightSquadWidgetData>>& squads = two->SquadWidgetDatas;
    const Ref<UIPrefightSquadWidget> first = CardFor(squads[1]);
    // Squads 2 and 3 need cards as well, because pressing the first one changes whether they can
    // be switched on.
    CardFor(squads[2]);
    CardFor(squads[3]);
    EXPECT_TRUE(squads[1]->CanBeTurnedOn && squads[2]->CanBeTurnedOn && squads[3]->CanBeTurnedOn);
    // Two squads are allowed: the mercenaries and the first squad fill both places, and the others
    // close. Switching the first off frees a place and opens them again.
    first->OnPressedDefault();
    EXPECT_FALSE(squads[2]->CanBeTurnedOn || squads[3]->CanBeTurnedOn);
    first->OnPressedTurnedOn();
    EXPECT_TRUE(squads[1]->CanBeTurnedOn && squads[2]->CanBeTurnedOn && squads[3]->CanBeTurnedOn);
    EXPECT_TRUE(squads[0]->IsTurnedOn) << "the mercenaries stay";
    EXPECT_EQ(two->CurrentSquadCount, 1);
}

TEST_F(PrefightWindowDataTest, UnpaidMercenariesComeOnlyToTheLastBattleAndCountThere) {
    AddMercenaries({"pike"});

    // Without payment the mercenaries' slot still exists but holds no container.
    EXPECT_EQ(Open("fight_locked")->SquadWidgetDatas[0]->WgoData, nullptr);

    const Ref<UIPrefightWindowData> last = Open("fight_C1_1");
    const Ref<UIPrefightSquadWidgetData> mercenaries = last->SquadWidgetDatas[0];
    EXPECT_TRUE(mercenaries->IsMercenary && mercenaries->IsTurnedOn && mercenaries->HasAnyFighterInSquad);
    EXPECT_EQ(mercenaries->SquadPower, 5) << "a mercenary without armour still counts";
    // The container has two seats, yet the list holds one entry, for the mercenary who sits there.
    EXPECT_EQ(mercenaries->FightersArmors, (List<ItemType>{ItemType::None}));
    EXPECT_EQ(last->CurrentDefencePower, 5);
    // The base answers false here although the window has counted the mercenaries' 5.
    EXPECT_FALSE(Base()->CountUnpaidMercenaryPower());
}

TEST_F(PrefightWindowDataTest, AForbiddenBuildingIsListedButAddsNothing) {
    AddBaseBuilding("barricade_pre");
    AddBaseBuilding("tower_pre");

    const Ref<UIPrefightWindowData> record = Open("fight_no_barricades");

    EXPECT_EQ(record->BuildingInZone.Count(), 2);
    // Only the tower's 8 counts; with the barricade the sum would be 12 + 8 = 20.
    EXPECT_EQ(record->BuildingsQuality, 8);
    // The check takes the id of the building definition, not of the object kept at the base. This
    // one leads to barricade_fight, whose group is barricades.
    EXPECT_TRUE(UIPrefightWindowData::IsUnavailableInFight(record->FightDefinition, "barricade_pre_fb"));
    EXPECT_FALSE(UIPrefightWindowData::IsUnavailableInFight(record->FightDefinition, "tower_pre_fb"));
}

TEST_F(PrefightWindowDataTest, TheBaseKnowsWhoSitsInItsContainers) {
    const Ref<WgoData> squad = SquadWorth(8);
    const Ref<WgoData> seated = World()->GetWgoData(squad->MainWgoPartData()->GetDockPointByIndex(0)->OccupiedBy());
    const Ref<WgoData> mercenaries = AddMercenaries({"pike"});
    const Ref<WgoData> mercenary =
        World()->GetWgoData(mercenaries->MainWgoPartData()->GetDockPointByIndex(0)->OccupiedBy());
    const Ref<ZombieWgoData> standing = MakePlaced();

    // The second argument decides whether mercenaries are looked at as well. A zombie that sits in
    // no container is not found even with true.
    EXPECT_TRUE(Base()->ContainsFighter(seated, false));
    EXPECT_FALSE(Base()->ContainsFighter(mercenary, false));
    EXPECT_TRUE(Base()->ContainsFighter(mercenary, true));
    EXPECT_FALSE(Base()->ContainsFighter(standing, true));
    EXPECT_TRUE(Base()->HasFighterWithUniqueId(mercenary->UniqueId())) << "a mercenary is the base's too";
    // The containers still have empty seats here, and a default id must not pass for a fighter in
    // one of them.
    EXPECT_FALSE(Base()->HasFighterWithUniqueId(SGuid()));
}

TEST_F(PrefightWindowDataTest, FightBuildingsArePaidWithTheBuildingsKeptAtTheBase) {
    AddBaseBuilding("barricade_pre");
    AddBaseBuilding("barricade_pre");
    const Ref<WgoData> tower = AddBaseBuilding("tower_pre");
    Base()->RemoveBaseBuilding(tower);

    // The tower has left the base before this call, so it must not turn up as payment.
    const List<Ref<Inventory>> inventories = Base()->CreateBaseBuildingsInventory();

    ASSERT_EQ(inventories.Count(), 1);
    const auto pieces = [&](std::string_view id) {
        int count = 0;
        // Adds up Count() over the matching items, so two single items and one stack of two both
        // give 2.
        for (const Ref<Item>& item : inventories[0]->Data()->GetInventory())
            count += item->id == id ? item->Count() : 0;
        return count;
    };
    EXPECT_EQ(pieces("barricade_pre"), 2);
    EXPECT_EQ(pieces("tower_pre"), 0);
}

TEST(MercenaryPaymentsTest, OnlyPaidMercenariesGoIntoAFightButTheLastBattleTakesThemAnyway) {
    // The first argument says whether the mercenaries are paid. It decides the answer for
    // fight_A1_1, while fight_C1_1 gives true even without payment.
    EXPECT_TRUE(MercenaryPayments::CanBringToFight(true, "fight_A1_1"));
    EXPECT_FALSE(MercenaryPayments::CanBringToFight(false, "fight_A1_1"));
    EXPECT_TRUE(MercenaryPayments::CanBringToFight(false, "fight_C1_1"));
}

}  // namespace
}  // namespace hollowmere
