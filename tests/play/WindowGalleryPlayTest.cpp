/*
 * Opens the game's windows one after another at each screen size and takes a look at each, with
 * the size's suffix in the picture's name. Most tests first bring the game into the state they
 * need, such as full pockets, begun quests or a known map, and then hand ForEachSize a lambda that
 * opens, looks and closes. That state lives in the running game and carries over from one size to
 * the next, so the lambda has to leave no window open behind it. Where a picture alone would not
 * tell, rectangles, label texts or the shown state are checked as well.
 */
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSystem.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/character/CharPage.h"
#include "game/ui/windows/character/map/UIMapZone.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GalleryPlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

// Every window a player opens, at every size, in whatever language the run is set to.
class WindowGalleryPlayTest : public GalleryPlayTest {
protected:
    // The buttons of the pause window stand one step apart, whichever of them are shown.
    static void ExpectEvenlySpacedPauseButtons() {
        // The layout is brought up to date first, because the rectangles are read at once, with no
        // frame run in between.
        Canvas::ForceUpdateCanvases();
        const Ref<Transform> column =
            MireUI::GetWindow<UIGamePauseWindow>()->GetTransform()->Find("Frame/Content/Column");
        ASSERT_TRUE(column);
        std::vector<float> gaps;
        std::optional<Rect> above;
        for (int index = 0; index < column->ChildCount(); ++index) {
            const Ref<Transform> child = column->GetChild(index);
            // Hidden children and those that are no buttons are passed over without touching the
            // last rectangle, so a hole left by a hidden button shows up as one wider gap.
            if (!child->GetSceneObject()->IsActiveSelf() || !child->GetComponent<MireButton>()) continue;
            const Rect rect = RectTransform::Of(child->GetSceneObject())->WorldRect();
            // The children are taken from top to bottom and y grows upwards. With a button at y
            // 100 and the next at y 60 and 30 high, the gap is 100 - (60 + 30) = 10.
            if (above) gaps.push_back(above->y - (rect.y + rect.height));
            above = rect;
        }
        // At least two shown buttons are needed to make one gap, and gaps.front() below must not
        // be read from an empty list.
        ASSERT_GE(gaps.size(), 1u);
        for (const float gap : gaps) EXPECT_NEAR(gap, gaps.front(), 0.5f);
    }
};

TEST_F(WindowGalleryPlayTest, TheKeepersOwnWindowsFitAtEverySize) {
    struct Window {
        const char* name;
        KeyCode key;
    };
    const Window windows[] = {{"inventory", KeyCode::I}, {"character", KeyCode::Tab}, {"inspirations", KeyCode::N},
                              {"quests", KeyCode::J},    {"tech-tree", KeyCode::T},   {"map", KeyCode::M},
                              {"pause", KeyCode::Escape}};
    // These pages are unlocked once, before the first size, so that their keys have a page to
    // open.
    for (const CharPage page : {CharPage::TechTree, CharPage::QuestTree, CharPage::Map, CharPage::Inspiration}) {
        Progression::Knowledge()->UnlockCharTab(page);
    }
    ForEachSize([&](const std::string& suffix) {
        LookAt("yard" + suffix);
        for (const Window& window : windows) {
            PressKey(window.key);
            LookAt(window.name + suffix);
            // The buttons are measured while the pause window is still open, so this has to come
            // before CloseAll.
            if (window.key == KeyCode::Escape) ExpectEvenlySpacedPauseButtons();
            CloseAll();
        }
    });
}

// One of each kind the pockets take, as many as there are cells for, so that every cell holds something to read.
void FillThePockets() {
    const Ref<Inventory> pockets = Progression::Player()->inventory;
    for (const Ref<ItemDef>& definition : GameBalance::Me()->itemDefs) {
        const Ref<Item> item = New<Item>(definition->id, 1);
        // An item the pockets refuse is skipped and the walk goes on, since a later kind may still
        // be taken.
        if (pockets->CanAddItemToInventory(item)) pockets->AddItemToInventory(item);
    }
}

// Every quest of the story under way at once, as the longest list the quest page can have.
void BeginEveryQuest() {
    for (const auto& [id, quest] : Progression::Quests()->questCollection->questsCache) {
        // Quests that are already under way, finished or not yet open are left alone. The status
        // is asked at each quest's own turn, after the quests before it have been started.
        if (!Progression::Quests()->IsQuestInStatus(id, QuestStatus::Available)) continue;
        // The quest is started through the game's expression language. For an id of "a" the text
        // evaluated is StartQuest("a").
        New<MireExpression>(Format("StartQuest(\"{0}\")", id))->Evaluate();
    }
}

// The shown cell whose item has the longest name in the language played.
Ref<UIItemCell> CellWithTheLongestName() {
    Ref<UIItemCell> longest;
    size_t longestName = 0;
    // The search covers the cells of the whole scene, so the result depends on which windows are
    // open at the call. It is null when no shown cell holds an item.
    for (const Ref<UIItemCell>& cell : Scenes::FindComponents<UIItemCell>()) {
        const Ref<Item> item = cell->DisplayingItem();
        if (!item || !cell->GetSceneObject()->IsActiveInHierarchy()) continue;
        // The length is the localized text's size(), not its width on the screen.
        const size_t name = MireLocBase::L(item->id).size();
        // On a tie the earlier cell stays: with lengths 5, 9 and 9 the second cell is returned. A
        // cell with an empty name is never chosen.
        if (name <= longestName) continue;
        longest = cell;
        longestName = name;
    }
    return longest;
}

TEST_F(WindowGalleryPlayTest, FullPocketsAndEveryQuestBegunFitAtEverySize) {
    Progression::Knowledge()->UnlockCharTab(CharPage::QuestTree);
    FillThePockets();
    BeginEveryQuest();
    RunFor(0.5f);
    ForEachSize([&](const std::string& suffix) {
        PressKey(KeyCode::I);
        LookAt("full-pockets" + suffix);
        CloseAll();
        PressKey(KeyCode::J);
        LookAt("every-quest" + suffix);
        CloseAll();
        // An ASSERT inside the lambda returns from the lambda alone, so it ends the look at this
        // size and not the whole test.
        ASSERT_TRUE(UseObject("chest"));
        LookAt("full-pockets-at-the-chest" + suffix);
        // The cell is looked up anew at each size while the chest is open, so the chest's own
        // cells compete with those of the pockets.
        const Ref<UIItemCell> longest = CellWithTheLongestName();
        ASSERT_TRUE(longest);
        // The cell's place must be current before the pointer is sent to its middle, or the
        // pointer could rest beside it.
        Canvas::ForceUpdateCanvases();
        MoveMouse(CenterOnScreen(longest));
        LookAt("longest-item-name" + suffix);
        CloseAll();
    });
}

// Every area of the map known and every place on it visited, whichever the map's pages draw.
void KnowEveryPlaceOnTheMap() {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    for (const Ref<Canvas>& canvas : Canvas::RootCanvases()) {
        // The map's pages are closed when this runs, so inactive zones have to be included or they
        // would be missed.
        for (const Ref<UIMapZone>& zone : canvas->GetComponentsInChildren<UIMapZone>(Inactive::Include)) {
            // An area can be drawn on more than one page. The check keeps each id in the list
            // once, and the places below are treated the same way.
            if (!knowledge->knownMapZones.Contains(zone->Id())) knowledge->knownMapZones.Add(zone->Id());
        }
        for (const Ref<UIMapWorldZone>& place : canvas->GetComponentsInChildren<UIMapWorldZone>(Inactive::Include)) {
            const std::string& id = place->WorldZoneId();
            if (!knowledge->visitedWorldZones.Contains(id)) knowledge->visitedWorldZones.Add(id);
        }
    }
}

TEST_F(WindowGalleryPlayTest, TheMapWithEveryPlaceKnownFitsAtEverySize) {
    Progression::Knowledge()->UnlockCharTab(CharPage::Map);
    KnowEveryPlaceOnTheMap();
    ForEachSize([&](const std::string& suffix) {
        PressKey(KeyCode::M);
        LookAt("map-every-place" + suffix);
        CloseAll();
    });
}

// The settings name the size the game runs at, even where the display does not list it.
bool SettingsShowTheResolution(const std::string& resolution) {
    const Ref<UIGameSettingsWindow> settings = MireUI::GetWindow<UIGameSettingsWindow>();
    // The label's whole text must equal the resolution. A label that merely contains it among
    // other words does not count.
    return settings->GetComponentsInChildren<TextLabel>().Any(
        [&](const Ref<TextLabel>& label) { return label->Text() == resolution; });
}

TEST_F(WindowGalleryPlayTest, TheMenusOfARunningGameFitAtEverySize) {
    ForEachSize([&](const std::string& suffix) {
        MireUI::GetWindow<UIGameSettingsWindow>()->Open(nullptr);
        LookAt("settings" + suffix);
        // The suffix without its first character is the size as the settings write it. Were the
        // suffix "-1280x720", a label would have to read "1280x720". An empty suffix would make
        // substr throw.
        EXPECT_TRUE(SettingsShowTheResolution(suffix.substr(1)));
        CloseAll();
        MireUI::GetWindow<UIGameBindingSettingsWindow>()->Open(nullptr);
        LookAt("controls" + suffix);
        CloseAll();
        BugReporter::TryOpen();
        LookAt("bug-report" + suffix);
        CloseAll();
    });
}

// What the world's own stations, chests, boards and traders open when the keeper uses them.
TEST_F(WindowGalleryPlayTest, TheWindowsOfTheWorldsObjectsFitAtEverySize) {
    const char* objects[] = {"workbench",
                             "sawhorse",
                             "furnace",
                             "kitchen_oven",
                             "kiln",
                             "chest",
                             "conveyor_chest",
                             "build_desk",
                             "tool_rack",
                             "town_chalk_board",
                             "town_palette",
                             "market_keeper",
                             "donation_box",
                             "prayer_stand",
                             "survey_table",
                             "alchemy_workbench",
                             "alchemy_mix",
                             "alchemy_folio",
                             "pr_machine_1",
                             "resurrection_table_1",
                             "grave_body",
                             "crematorium_1",
                             "fight_build_desk",
                             "field_build_desk",
                             "conveyor_build_desk",
                             "barracks_flag",
                             "pond"};
    ForEachSize([&](const std::string& suffix) {
        for (const char* wgoId : objects) {
            // An object that opens no window is named in the output and passed over, not failed,
            // so the list may hold objects that have nothing to open in this state of the game.
            if (!UseObject(wgoId)) {
                std::cout << "[Gallery] no window at " << wgoId << std::endl;
                continue;
            }
            LookAt(wgoId + suffix);
            CloseAll();
        }
    });
}

// The places a player comes to, as they look with no window open.
TEST_F(WindowGalleryPlayTest, TheWorldsPlacesShowNoStrayLabelAtEverySize) {
    const char* placeMarks[] = {"resurrection_table_1", "prayer_stand", "town_chalk_board", "town_palette",
                                "grave_body",           "pond",         "fight_build_desk", "field_build_desk"};
    ForEachSize([&](const std::string& suffix) {
        for (const char* wgoId : placeMarks) {
            // Here a place that cannot be reached fails the test, as the picture would otherwise
            // show some other spot under this name.
            ASSERT_TRUE(PlaceKeeperSouthOf(wgoId, 2)) << wgoId;
            LookAt(Format("place-{0}{1}", wgoId, suffix));
        }
    });
}

// The question before leaving for the menu, the menu itself with a save to go on from, and what its buttons open.
TEST_F(WindowGalleryPlayTest, TheMainMenuAndItsWindowsFitAtEverySize) {
    // The save is made while the game still runs, before ReturnToMenu, so that the menu's load
    // button has something to offer.
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    ForEachSize([&](const std::string& suffix) {
        PressKey(KeyCode::Escape);
        // The pause window gets a moment to open before its button is clicked.
        RunFor(0.4f);
        Click("Column/ToMenu");
        LookAt("dialog-leave-for-the-menu" + suffix);
        // The question is closed without an answer, so the keeper is still in the game when the
        // next size presses Escape.
        CloseAll();
    });
    // The leaving itself happens once, between the two rounds: the first needs the running game,
    // the second the main menu.
    ReturnToMenu();
    ForEachSize([&](const std::string& suffix) {
        LookAt("menu" + suffix);
        struct Button {
            const char* path;
            const char* name;
        };
        const Button buttons[] = {{"Column/Load", "load"},
                                  {"Column/Settings", "settings"},
                                  {"Column/Credits", "credits"},
                                  {"ModsButton", "mods"}};
        // The binding unpacks each entry in order, so button is the path to click and name goes
        // into the picture's name.
        for (const auto& [button, name] : buttons) {
            Click(button);
            LookAt(Format("menu-{0}{1}", name, suffix));
            PressKey(KeyCode::Escape);
            RunFor(0.6f);
            // Each button is clicked from the menu itself, so Escape must have led back there
            // before the next one is tried.
            ASSERT_TRUE(IsMainMenuShown()) << button;
        }
    });
}

// The vendors are fetched from the current save at each call and not kept, so the answer belongs
// to the game being played at that moment.
Ref<VendorSystem> Vendors() { return MainGame::Instance()->GetGameSave()->vendorSystem; }

// The first of the trader's shown cells that offers the item, or none.
Ref<UIItemCell> WareCellOf(const Ref<UIVendorWindow>& wares, std::string_view itemId) {
    for (const Ref<InventoryWidget>& grid : wares->VendorInventoryWidget()->DrawnInventories()) {
        for (const Ref<UIItemCell>& cell : grid->Cells()) {
            const Ref<Item> shown = cell->DisplayingItem();
            // Hidden cells are skipped because the caller clicks at the middle of the cell it
            // gets.
            if (shown && shown->id == itemId && cell->GetSceneObject()->IsActiveInHierarchy()) return cell;
        }
    }
    return nullptr;
}

// The pedlar's answers, which must leave the day wheel clear, his wares, and the count asked for one of them.
TEST_F(WindowGalleryPlayTest, ThePedlarsAnswersAndWaresFitAtEverySize) {
    // The window object is fetched once, before it is ever opened. Only IsShown tells whether the
    // pedlar's wares are on the screen.
    const Ref<UIVendorWindow> wares = MireUI::GetWindow<UIVendorWindow>();
    ForEachSize([&](const std::string& suffix) {
        const Ref<Wgo> pedlar = ViewOf("pedlar");
        ASSERT_TRUE(pedlar);
        WalkUpTo(pedlar);
        PressKey(KeyCode::E);
        // The answers must be shown and also take input, since a click before that would be lost.
        // IsShowing is asked first, so First is called only when there is something shown.
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        LookAt("pedlar-answers" + suffix);
        for (const Ref<UIMultiAnswerOption>& answer : UIMultiAnswer::Shown().First()->AnswerOptions()) {
            // The answer is picked by its id and not by its text or place, so the test holds in
            // whatever language is played.
            if (answer->AnswerId() == "pedlar_offer_trade") ClickAt(CenterOnScreen(answer));
        }
        RunUntil([&] { return wares->IsShown(); }, 5);
        LookAt("pedlar-wares" + suffix);
        const Ref<UIItemCell> flour = WareCellOf(wares, "flour");
        // Without the cell there is nothing to click, and CenterOnScreen would be handed a null.
        ASSERT_TRUE(flour);
        ClickAt(CenterOnScreen(flour));
        const Ref<UIItemCountWindow> count = MireUI::GetWindow<UIItemCountWindow>();
        ASSERT_TRUE(count->IsShown()) << "a click on a ware asks how many";
        LookAt("pedlar-count" + suffix);
        ExpectTheFootInsideTheFrame(count);
        CloseAll();
        // The conversation has to be gone before the next size begins, or the wait for new answers
        // would be met by the old ones.
        RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 15);
    });
}

// Turned down to its end, the pedlar's list shows its last row whole above the list's lower edge: his first cart with
// the wares to come under it, and his full cart once the meadow is held.
TEST_F(WindowGalleryPlayTest, ThePedlarsCartScrollsToItsLastRowWholeAtEverySize) {
    const Ref<UIVendorWindow> wares = MireUI::GetWindow<UIVendorWindow>();
    // The whole visit is one lambda because it is run twice over all sizes, before and after the
    // pedlar's level is raised.
    const auto look = [&](const std::string& suffix) {
        WalkUpTo(ViewOf("pedlar"));
        PressKey(KeyCode::E);
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        for (const Ref<UIMultiAnswerOption>& answer : UIMultiAnswer::Shown().First()->AnswerOptions()) {
            if (answer->AnswerId() == "pedlar_offer_trade") ClickAt(CenterOnScreen(answer));
        }
        RunUntil([&] { return wares->IsShown(); }, 5);
        const Ref<Transform> list = wares->VendorInventoryWidget()->GetTransform()->Find("List/Viewport");
        ASSERT_TRUE(list);
        // The pointer is laid on the middle of the list, as the wheel turns what lies under it.
        MoveMouse(CenterOnScreen(RectTransform::Of(list->GetSceneObject())));
        // The loop does not ask where the end is, so thirty notches must be enough for the longest
        // cart. Turns past the end are harmless.
        for (int notch = 0; notch < 30; ++notch) TurnWheel(-1);
        // The list gets a second to come to rest before it is measured.
        RunFor(1);
        // The tier in the name keeps the pictures of the first cart and the raised one apart, as
        // both rounds use the same suffixes.
        LookAt(Format("pedlar-wares-end-tier{0}{1}", Vendors()->GetVendor("pedlar")->CurTier(), suffix));
        const Rect viewport = RectTransform::Of(list->GetSceneObject())->WorldRect();
        // The search starts at the viewport's upper edge and moves down to the lowest foot among
        // the shown cells of all grids.
        float lowest = viewport.YMax();
        for (const Ref<InventoryWidget>& grid : wares->VendorInventoryWidget()->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                if (!cell->GetSceneObject()->IsActiveInHierarchy()) continue;
                lowest = std::min(lowest, RectTransform::Of(cell->GetSceneObject())->WorldRect().YMin());
            }
        }
        // In a viewport from 100 to 500, a last row with its foot at 104 passes, while one with
        // its foot at 96 is cut off by 4 and fails.
        EXPECT_GE(lowest, viewport.YMin())
            << "the last row's foot at " << lowest << ", the list's edge at " << viewport.YMin();
        CloseAll();
        RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 15);
    };
    ForEachSize(look);
    // The level is raised only after the first round, because that round has to show the pedlar's
    // first cart.
    Vendors()->ForceLevelUpVendor("pedlar");
    ForEachSize(look);
}

}  // namespace
}  // namespace hollowmere
