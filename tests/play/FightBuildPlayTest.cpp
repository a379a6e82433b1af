/*
 * Plays the building of fight defences at two desks: pieces built at the barracks are recorded in
 * the base's baseBuildings, and placing one on the field uses up such a record and lends a fight
 * piece until the pre-fight is cancelled. BuildAt is the shared path through window, entry,
 * pointer and click, and the outcome is read mainly from the saved base data and the world's
 * records. The tests hand out materials and move the player before they build, and enter the
 * pre-fight before they use the field's desk.
 */
#include "engine/input/KeyCode.h"
#include "game/building/BuildController.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WorldData.h"
#include "support/game/BuildDeskPlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* MEADOW = "fight_A1_1";
// The same 1.3 that the fight level tests expect from a shown point's Radius(), so the two have to
// change together.
constexpr float POINT_AREA_RADIUS = 1.3f;

// The barricades and towers of the barracks, built at its desk and placed on a field from the field's desk.
class FightBuildPlayTest : public BuildDeskPlayTest {
protected:
    void SetUp() override {
        BuildDeskPlayTest::SetUp();
        // The base data hangs on the running game's save, so it can be fetched only after the
        // parent's set-up.
        base = MainGame::Instance()->gameSave->militaryBaseData;
    }

    static Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }
    static Ref<WgoData> Record(SGuid id) { return MainGame::GetWorldData()->GetWgoData(id); }

    // Chooses the desk's entry and puts it down at that spot, then leaves build mode and the desk's window.
    void BuildAt(std::string_view deskId, std::string_view entryId, Vector3 spot) {
        // A failed ASSERT in here returns from this helper only; the calling test runs on to its
        // own checks, so the first failure reported is the one to read.
        const Ref<UIBuildingWindow> window = OpenDesk(deskId);
        ASSERT_TRUE(window);
        const Ref<UIBuildingWidget> entry = EntryOf(window, entryId);
        ASSERT_TRUE(entry) << entryId << " is not offered at " << deskId;
        SetDrawing(Drawing::On);
        Screenshot(Format("{0}_window", deskId));
        SetDrawing(Drawing::Skipped);
        entry->OnPress();
        // Gives the press half a second to lead into build mode, which has to be active before the
        // pointer is moved.
        RunFor(0.5f);
        ASSERT_TRUE(Controller()->IsBuildModeActive());
        PointAt(spot);
        // Asked before the click, so that an occupied spot fails here and not later as a missing
        // building.
        ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive()) << "the spot is free";
        PressKey(KeyCode::Mouse0);
        RunFor(0.3f);
        SetDrawing(Drawing::On);
        Screenshot(Format("{0}_placed", entryId));
        SetDrawing(Drawing::Skipped);
        // One press for each layer, the inner one first: Mouse1 ends build mode, then Escape
        // closes the window behind it. A test can therefore call BuildAt again straight away, as
        // those with a barricade and a tower do.
        PressKey(KeyCode::Mouse1);
        RunFor(0.3f);
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
    }

    // Arms the player through the tool belt, since a pre-fight entered without sword or bow logs
    // an error, then teleports and starts the pre-fight. Arrival is told by position: the village
    // spots used here have an x of 12 or less, while the field's building spot lies at 195, so x
    // above 150 means the field.
    void EnterThePreFight() {
        const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
        belt->AddItemToInventory(New<Item>("militia_armor_0"));
        belt->AddItemToInventory(New<Item>("iron_sword"));
        const Ref<FightingLevel> meadow = MainGame::GetFightingLevel(MEADOW);
        ASSERT_TRUE(meadow);
        Fights()->TeleportToLevel(meadow, meadow->levelGdPointId, false);
        Fights()->StartPreFight(MEADOW);
        RunUntil([] { return MainGame::GetPlayerData()->Position().x > 150; });
        RunFor(1);
    }

    Ref<MilitaryBaseData> base;
};

TEST_F(FightBuildPlayTest, ABarricadeBuiltAtTheBarracksIsPlacedOnTheFieldForTheFightAndGoesBackWhenItIsCancelled) {
    // Four planks are just what the barricade takes, as the count of zero after building shows.
    GivePlayer("plank", 4);
    GivePlayer("stone", 2);
    player->SetPosition({-18.2f, 0, -0.6f}, true, true);
    RunFor(1);
    BuildAt("fight_build_desk", "barricade_b", {-23, 0, -0.6f});
    ASSERT_EQ(base->baseBuildings.Count(), 1) << "the barricade is kept at the barracks";
    const Ref<WgoData> kept = Record(base->baseBuildings.First());
    EXPECT_EQ(kept->id, "barricade_pre");
    // Noted now, because the record will have left the world by the time the returned barricade is
    // compared with it.
    const Vector3 keptAt = kept->Position();
    EXPECT_EQ(New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("plank"), 0);
    // Builds the window's data directly, so the defence quality can be checked without opening the
    // window.
    const Ref<UIPrefightWindowData> choice = New<UIPrefightWindowData>(MEADOW, Callback<>{}, true);
    EXPECT_EQ(choice->BuildingsQuality, 3) << "the kept barricade defends the meadow";
    EXPECT_TRUE(choice->HasEnoughDefencePower()) << "and is enough for its lock";

    EnterThePreFight();
    // One barricade changes its id on the way: the entry barricade_b leaves the record
    // barricade_pre at the barracks, the entry barricade_pre_fb turns that into barricade_fight on
    // the field, and cancelling brings back a barricade_pre.
    BuildAt("field_build_desk", "barricade_pre_fb", {195, 0, 4});
    EXPECT_TRUE(WgoDataScriptsManager::HasScript(ViewOf("field_build_desk")->Data()))
        << "the field desk opens building mode through its script";
    const List<Ref<WgoData>> lent = base->FightBuildings();
    ASSERT_EQ(lent.Count(), 1) << "the placed barricade is lent to the fight";
    EXPECT_EQ(lent.First()->id, "barricade_fight");
    // The local reference still holds the old record, so only a fresh lookup by its id tells that
    // the world has dropped it.
    EXPECT_FALSE(Record(kept->UniqueId())) << "paid with the barricade from the barracks";

    Fights()->CancelPreFight();
    RunFor(2);
    ASSERT_EQ(base->baseBuildings.Count(), 1);
    const Ref<WgoData> back = Record(base->baseBuildings.First());
    EXPECT_EQ(back->id, "barricade_pre");
    EXPECT_EQ(back->Position(), keptAt) << "where it was built";
    EXPECT_TRUE(base->GetFightBuildings().IsEmpty());
}

// The window that the alarm bell opens lists what the barracks keep for a fight, and still draws the squads below.
TEST_F(FightBuildPlayTest, TheBellsWindowListsTheBarracksBarricadeAndTowerAndDrawsThePaidGuardsCard) {
    GivePlayer("plank", 10);
    GivePlayer("stone", 6);
    player->SetPosition({-18.2f, 0, -0.6f}, true, true);
    RunFor(1);
    BuildAt("fight_build_desk", "barricade_b", {-23, 0, -0.6f});
    BuildAt("fight_build_desk", "tower_b", {-23, 0, 1.5f});
    ASSERT_EQ(base->baseBuildings.Count(), 2);
    // The guard is paid and the player armed before the bell is used, so that the window finds
    // both when it opens.
    base->SetIsMercenaryPayed(true);
    const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
    belt->AddItemToInventory(New<Item>("militia_armor_0"));
    belt->AddItemToInventory(New<Item>("iron_sword"));
    ApplyScreenSize(1280, 720);

    player->SetPosition({12, 0, -10}, true, true);
    RunFor(0.5f);
    WalkUpTo(ViewOf("fight_alarm_bell"));
    PressKey(KeyCode::E);
    RunFor(0.5f);
    const Ref<UIPrefightWindow> window = MireUI::GetWindow<UIPrefightWindow>();
    ASSERT_TRUE(window->IsShown());
    SetDrawing(Drawing::On);
    Screenshot("fight_prefight_window_with_buildings");
    SetDrawing(Drawing::Skipped);

    EXPECT_EQ(window->ShownLinked().Count(), 2) << "one entry for the barricade, one for the tower";
    // The barricade alone gives 3, as the test with one barricade shows, which leaves 4 for the
    // tower.
    EXPECT_EQ(window->Data()->BuildingsQuality, 7);
    const Ref<UIPrefightSquadWidget> guard = window->SquadWidgets().Find(
        [](const Weak<UIPrefightSquadWidget>& card) { return card && card->Data() && card->Data()->IsMercenary; });
    ASSERT_TRUE(guard) << "the guard's card is drawn";
    EXPECT_TRUE(guard->GetSceneObject()->IsActiveInHierarchy());
}

// What the barracks' desk builds it also takes down: the barricade and the tower go at once, give back what they
// cost, and are no longer kept for a fight.
TEST_F(FightBuildPlayTest, ABarricadeAndATowerBuiltAtTheBarracksAreTakenDownThereWithTheirCostGivenBack) {
    GivePlayer("plank", 10);
    GivePlayer("stone", 6);
    player->SetPosition({-18.2f, 0, -0.6f}, true, true);
    RunFor(1);
    const Vector3 barricadeSpot{-23, 0, -0.6f};
    const Vector3 towerSpot{-23, 0, 1.5f};
    BuildAt("fight_build_desk", "barricade_b", barricadeSpot);
    BuildAt("fight_build_desk", "tower_b", towerSpot);
    ASSERT_EQ(base->baseBuildings.Count(), 2);

    // Remove mode outlasts the first click, so choosing it once serves both pieces.
    ChooseModeAtDesk(BuildingDef::BuildingMode::Remove, "fight_build_desk");
    PointAt(barricadeSpot);
    SetDrawing(Drawing::On);
    Screenshot("fight_build_desk_remove_barricade");
    SetDrawing(Drawing::Skipped);
    Click();
    PointAt(towerSpot);
    Click();
    EXPECT_TRUE(base->baseBuildings.IsEmpty()) << "the barracks keep neither for a fight";
    // Counted in the world as well as in the base's list, so a piece struck off the list but left
    // standing would still be noticed.
    EXPECT_EQ(RecordCountOf("barricade_pre"), 0);
    EXPECT_EQ(RecordCountOf("tower_pre"), 0);
    // Everything handed out at the start comes back. The barricade takes 4 of the planks, so the
    // tower's share is 6.
    EXPECT_EQ(DroppedCount("plank"), 10);
    EXPECT_EQ(DroppedCount("stone"), 6);
}

// The old road is laid out as the meadow moved east, and its desk and stands go with it.
TEST_F(FightBuildPlayTest, EachFieldHasItsOwnDeskAndAStandAtEachOfItsPoints) {
    const Ref<WgoDataList> desks = MainGame::GetWorldData()->GetWgoDataList("field_build_desk");
    ASSERT_EQ(desks->Count(), 2);
    // With exactly two desks, comparing the first with the last covers the only pair.
    EXPECT_NE(desks->First()->Position(), desks->Last()->Position());
    for (const char* levelId : {MEADOW, "fight_C1_1"}) {
        const Ref<FightingLine> line = MainGame::GetFightingLevel(levelId)->GetFightingLine(0);
        for (int index = 0; index < line->sectors.Count(); ++index) {
            // Within the point's area, which is only measured once the point is shown in a fight.
            const Vector3 pole = line->sectors[index]->point->GetTransform()->Position();
            const bool hasStand =
                MainGame::GetWorldData()->GetWgoDataList("flag_stand")->Any([&](const Ref<WgoData>& stand) {
                    const Vector3 offset = stand->Position() - pole;
                    // Measured on the ground plane, so a difference in height between stand and
                    // pole does not count. An offset of (1, 0.5, 0.5) gives the length of (1,
                    // 0.5), about 1.12, which is within 1.3.
                    return Vector2(offset.x, offset.z).Magnitude() < POINT_AREA_RADIUS;
                });
            EXPECT_TRUE(hasStand) << levelId << " sector " << index;
        }
    }
}

}  // namespace
}  // namespace hollowmere
