/*
 * Checks the info panel that describes a station: its header, fuel, tick length, worker and
 * picture. Most of the tests put a bare panel on the GUI root with AddPanel() and call Draw() with
 * a record from RecordFor(), then read the labels back by their path under the panel. The last
 * test goes the long way instead, walking up to the furnace and opening its window, to see that
 * the window's own panel behaves the same. Stations come from the world data of a new game, so
 * changing a station's inventory there is what a following panel should react to.
 */
#include "engine/assets/Assets.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/CraftDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

class InfoWidgetPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(0.5f);
    }

    // Finds the first record with this exact id in the yard's scene. Tests assert on the result
    // where a missing station would otherwise make the later checks meaningless.
    static Ref<WgoData> InTheYard(const std::string& id) {
        const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        return yard->wgoDataList.Find([&](const Ref<WgoData>& record) { return record->id == id; });
    }

    // The player is set as the worker by hand, because no one is working at the station when a
    // bare panel is drawn. The worker's portrait and mastery in the panel are therefore the
    // player's.
    static Ref<UIInfoWidgetData> RecordFor(const std::string& stationId) {
        const Ref<UIInfoWidgetData> record = New<UIInfoWidgetData>(InTheYard(stationId), std::string(), true);
        record->ForcedWorker = MainGame::GetPlayerController();
        return record;
    }

    // The panel as a station window holds it, over the middle of the screen.
    static Ref<UIInfoWidget> AddPanel() {
        const Ref<SceneObject> panel =
            Instantiate(Assets::Load<SceneObject>("tooltips/info_widget"), GUIElements::Instance()->Root());
        return panel->GetComponent<UIInfoWidget>();
    }

    // Walks up to a station of the yard and uses it.
    void OpenStation(const std::string& id) {
        // The player is put 1.3 short of the station along z, then walks at it with W for a moment
        // so that he ends up close and facing it before E is pressed. The pauses let each stage
        // settle before the next input.
        const Ref<WgoData> station = InTheYard(id);
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        player->SetPosition(station->Position() + Vector3(0, 0, -1.3f), true, true);
        RunFor(0.4f);
        HoldKey(KeyCode::W);
        RunFor(0.6f);
        ReleaseKey(KeyCode::W);
        RunFor(0.2f);
        PressKey(KeyCode::E);
        RunFor(0.4f);
    }

    // Takes the first panel that is active together with all its parents, so one lying inside a
    // closed window is passed over. Returns null when none is shown.
    static Ref<UIInfoWidget> ShownPanel() {
        for (const Ref<UIInfoWidget>& panel : Scenes::FindComponents<UIInfoWidget>()) {
            if (panel->GetSceneObject()->IsActiveInHierarchy()) return panel;
        }
        return nullptr;
    }

    // The path is relative to the panel and must lead to an object with a TextLabel, since neither
    // lookup is checked on the way. It also reads hidden labels, which the check after Hide() may
    // rely on.
    static std::string TextOf(const Ref<UIInfoWidget>& panel, std::string_view path) {
        return panel->GetTransform()->Find(path)->GetSceneObject()->GetComponent<TextLabel>()->Text();
    }

    // Looks at the whole chain of parents: a row that is switched on inside a switched-off group
    // counts as not shown.
    static bool IsShown(const Ref<UIInfoWidget>& panel, std::string_view path) {
        return panel->GetTransform()->Find(path)->GetSceneObject()->IsActiveInHierarchy();
    }
};

// The furnace's first recipe turns planks into fuel, so its panel counts the fuel against what the furnace holds.
TEST_F(InfoWidgetPlayTest, AFuelledStationShowsItsFuelLiveAndItsWorker) {
    const Ref<WgoData> furnace = InTheYard("furnace");
    ASSERT_TRUE(furnace);
    const Ref<UIInfoWidget> panel = AddPanel();
    panel->Draw(RecordFor("furnace"));
    Step(2);

    EXPECT_EQ(TextOf(panel, "Text/Header"), Localized("furnace"));
    ASSERT_TRUE(IsShown(panel, "Text/Rows/Fuel"));
    // The text is kept so that the later check can tell a redrawn label from one that happened to
    // hold the right digit from the start.
    const std::string before = TextOf(panel, "Text/Rows/Fuel/Label");
    EXPECT_NE(before.find("/"), std::string::npos) << "held against the room for it: " << before;
    EXPECT_TRUE(IsShown(panel, "WorkerPanel")) << "the worker's portrait";
    EXPECT_FALSE(log.Contains("No data for object [TalentDef]")) << "a furnace has no talent to look up";

    // The stock is changed without another Draw(), so a new label can come just from the panel
    // following the inventory.
    furnace->GetInventory()->AddItemToInventory(New<Item>("fire", 5));
    Step(2);
    EXPECT_NE(TextOf(panel, "Text/Rows/Fuel/Label"), before) << "the fuel follows the furnace's stock";
    EXPECT_NE(TextOf(panel, "Text/Rows/Fuel/Label").find('5'), std::string::npos);
    Screenshot("info_widget_furnace");

    // Hiding comes before the second delivery. If the furnace began empty, it now holds 5 + 3 = 8,
    // so a label still showing 5 was not refreshed.
    panel->Hide();
    furnace->GetInventory()->AddItemToInventory(New<Item>("fire", 3));
    Step();
    EXPECT_NE(TextOf(panel, "Text/Rows/Fuel/Label").find('5'), std::string::npos) << "a hidden panel stops following";
}

TEST_F(InfoWidgetPlayTest, AStationWithATalentShowsItsWorkersMastery) {
    const Ref<UIInfoWidget> panel = AddPanel();
    panel->Draw(RecordFor("workbench"));
    Step(2);
    EXPECT_EQ(TextOf(panel, "Text/Header"), Localized("workbench"));
    EXPECT_TRUE(IsShown(panel, "WorkerPanel/Frame/Icon/Talent")) << "the badge of the workbench's talent";
    // The expected number is asked of the player at run time, so the test holds whatever mastery a
    // new game starts with.
    EXPECT_EQ(TextOf(panel, "WorkerPanel/Frame/Icon/Talent/Value"),
              Format("{0}", MainGame::GetPlayerController()->GetMasteryLevelForTalentBranch("talent_orange")));
    Screenshot("info_widget_workbench");
}

// The kitchen range cooks by itself and has no tick length of its own, so it works and reads at the default one.
// The furnace burns its fuel by itself too, so it tells its tick beside the fuel it holds.
TEST_F(InfoWidgetPlayTest, AnAutomaticStationTellsHowLongOneOfItsTicksLasts) {
    const Ref<UIInfoWidget> panel = AddPanel();
    panel->Draw(RecordFor("kitchen_oven"));
    Step(2);
    ASSERT_TRUE(IsShown(panel, "Text/Rows/Tick"));
    const std::string tick = TextOf(panel, "Text/Rows/Tick/Label");
    // Just the end of the label is compared, which leaves room for an icon or words in front of
    // the time.
    EXPECT_TRUE(tick.ends_with("0:05")) << tick;
    EXPECT_FALSE(IsShown(panel, "Text/Rows/Fuel")) << "the range burns no fuel";
    Screenshot("info_widget_kitchen_range");

    // The same panel is drawn again for another station, so the fuel row hidden for the range has
    // to come back.
    panel->Draw(RecordFor("furnace"));
    Step(2);
    EXPECT_TRUE(IsShown(panel, "Text/Rows/Fuel"));
    ASSERT_TRUE(IsShown(panel, "Text/Rows/Tick"));
    EXPECT_TRUE(TextOf(panel, "Text/Rows/Tick/Label").ends_with("0:05"));
    Screenshot("info_widget_furnace_tick");
}

// What a station's first recipe is worked by decides: the workbench is all handwork, and a garden bed is planted by
// hand though its fertilizers work by themselves, so neither tells a tick.
TEST_F(InfoWidgetPlayTest, AStationWhoseFirstRecipeIsWorkedByHandTellsNoTick) {
    const Ref<UIInfoWidget> panel = AddPanel();
    for (const char* station : {"workbench", "garden_empty"}) {
        SCOPED_TRACE(station);
        // Each station is checked to exist first; without a record, a missing tick row would prove
        // nothing.
        ASSERT_TRUE(InTheYard(station));
        panel->Draw(RecordFor(station));
        Step(2);
        EXPECT_FALSE(IsShown(panel, "Text/Rows/Tick"));
    }
}

// These tables and desks are not workbenches and stand in zones without a picture, or near none, so only their own
// names them.
TEST_F(InfoWidgetPlayTest, TheAlchemyAndMorgueTablesAndTheBuildDesksShowPicturesOfTheirOwn) {
    const std::pair<const char*, const char*> tables[] = {
        {"alchemy_workbench", "i_b_alchemy_table"},   {"autopsy_table_1", "i_b_autopsy_table"},
        {"embalming_table_1", "i_b_embalming_table"}, {"build_desk", "i_b_build_desk"},
        {"conveyor_build_desk", "i_b_build_desk"},    {"fight_build_desk", "i_b_fight_build_desk"}};
    for (const auto& [station, picture] : tables) {
        Ref<WgoData> record;
        Ref<GameSceneData> scene;
        // These stations are not all looked for in the yard: the search goes through the whole
        // world data. The scene is an output the call asks for and the test does not use it.
        ASSERT_TRUE(MainGame::GetWorldData()->TryGetWgoData(station, record, scene)) << station;
        const Ref<UIInfoWidgetData> info = New<UIInfoWidgetData>(record, std::string(), true);
        ASSERT_TRUE(info->Icon) << station;
        EXPECT_EQ(info->Icon->Name(), picture) << station;
    }
}

TEST_F(InfoWidgetPlayTest, WhileInfoPanelsAreSwitchedOffDrawingOneHidesIt) {
    const Ref<UIInfoWidget> panel = AddPanel();
    // The flag is static and so shared by every panel, including those of later tests. It is put
    // back at the end, and the check before that is an EXPECT, which lets the test run on to the
    // reset even when it fails.
    UIInfoWidget::IsDisabled = true;
    panel->Draw(RecordFor("furnace"));
    EXPECT_FALSE(panel->GetSceneObject()->IsActiveSelf());
    UIInfoWidget::IsDisabled = false;
}

TEST_F(InfoWidgetPlayTest, TheFurnacesWindowOpensWithItsPanelFollowingItsFuel) {
    OpenStation("furnace");
    const Ref<UIInfoWidget> panel = ShownPanel();
    ASSERT_TRUE(panel) << "the furnace's window shows its info panel";
    EXPECT_EQ(TextOf(panel, "Text/Header"), Localized("furnace"));
    InTheYard("furnace")->GetInventory()->AddItemToInventory(New<Item>("fire", 7));
    Step(2);
    EXPECT_NE(TextOf(panel, "Text/Rows/Fuel/Label").find('7'), std::string::npos);

    // Bread comes in three stars, so its recipe reads the energy of all three as one range.
    const Ref<UICraftPreviewItemCell> bread =
        MireUI::GetWindow<UICraftWindow>()->CraftPreviewItemCells().Find([](const Weak<UICraftPreviewItemCell>& cell) {
            // A cell may have no data or no craft, so both are tested before the id is read.
            return cell->Data() && cell->Data()->CraftDef && cell->Data()->CraftDef->id == "bread";
        });
    ASSERT_TRUE(bread);
    // The layout is brought up to date first, as the mouse is aimed at the cell's rectangle and an
    // old one could send it elsewhere.
    Canvas::ForceUpdateCanvases();
    MoveMouse(bread->ItemCell()->GetRectTransform()->WorldRect().Center());
    Step(2);
    // Stays empty when no tooltip line carries the effect's caption, and then the search for the
    // range below fails too.
    std::string effect;
    for (const std::string& line : ShownTooltipLines()) {
        if (line.find(Localized("ui_effect_on_use")) != std::string::npos) effect = line;
    }
    EXPECT_NE(effect.find("+15-30"), std::string::npos) << effect;
    Screenshot("furnace_window");
}

}  // namespace
}  // namespace hollowmere
