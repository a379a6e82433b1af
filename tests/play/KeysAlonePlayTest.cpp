/*
 * Drives the game by simulated key, pad and mouse input and checks what the player would find:
 * which item holds the focus, what the settings and inventories contain, what the foot text says
 * and where the tooltip lies. A test starts from the main menu or from the yard, opens a window
 * through the fixture's helpers, sends presses and then reads the state back from live objects.
 * Game time is run between a press and a check where a window has to open, close or redraw.
 * Lambdas inside the tests turn the current focus into a readable name, and searches by key press
 * are bounded, with an assertion after them to tell arrival from giving up. Several tests build on
 * the focus or inventory left by their earlier steps, so the order of presses matters.
 */
#include "support/game/KeysAlonePlayTest.h"

#include <functional>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/building/BuildData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

// Walks three rows in turn, language, screen mode and master volume, and steps each one way and
// back, so the settings end as they began before Escape returns to the menu.
TEST_F(KeysAlonePlayTest, TheSettingsAreReachedAndChangedByKeysAndTheMenuKeepsItsFocusOnThem) {
    BootToMenu();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    const Ref<UIGameSettingsWindow> window = MireUI::GetWindow<UIGameSettingsWindow>();
    MoveFocusDownTo(menu, "Settings");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    // Stops the test here if the window did not open, since the steps below would otherwise send
    // their keys to the menu.
    ASSERT_TRUE(MireWindowsStackController::IsWindowOpened(window));
    EXPECT_EQ(FocusedIn(window), "Language") << "the settings open lit on their first row";
    // The starting value is read, not written as a literal, so the check holds whatever language
    // the run begins in: one step right must differ from it and one step left must restore it.
    const std::string english = MireLocBase::CurrentLang();
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    EXPECT_NE(MireLocBase::CurrentLang(), english);
    Screenshot("settings_by_keys_language");
    PressKey(KeyCode::LeftArrow);
    RunFor(0.3f);
    EXPECT_EQ(MireLocBase::CurrentLang(), english);

    MoveFocusDownTo(window, "ScreenMode");
    const ScreenMode mode = Settings()->screenMode;
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    EXPECT_NE(Settings()->screenMode, mode);
    PressKey(KeyCode::LeftArrow);
    RunFor(0.3f);
    EXPECT_EQ(Settings()->screenMode, mode);

    MoveFocusDownTo(window, "Master");
    // The starting volume has to lie above its lowest value, or the step to the left could not
    // make it smaller.
    const float volume = Settings()->masterVolume;
    PressKey(KeyCode::LeftArrow);
    // Read straight after the press with no game time between, so the setting itself must change
    // at once and not when the row is redrawn.
    EXPECT_LT(Settings()->masterVolume, volume);
    RunFor(0.3f);
    Screenshot("settings_by_keys_volume");
    PressKey(KeyCode::RightArrow);
    // This compares floats exactly. A step down and a step up must land on the same value; a drift
    // from 0.7 to 0.70000005 would fail.
    EXPECT_EQ(Settings()->masterVolume, volume);

    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(MireWindowsStackController::IsWindowOpened(window));
    // The focus was on Settings when Return opened the window, and no key has been sent to the
    // menu since, so the menu must have kept or restored it.
    EXPECT_EQ(FocusedIn(menu), "Settings") << "the keys find the menu where they left it";
    Screenshot("menu_after_settings_by_keys");
}

// The sideways keys step the rows, and at the foot they move between Controls and OK, so that OK is reached and
// pressed without the mouse.
TEST_F(KeysAlonePlayTest, TheSettingsOkIsReachedFromControlsWithTheSidewaysKeys) {
    BootToMenu();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    const Ref<UIGameSettingsWindow> window = MireUI::GetWindow<UIGameSettingsWindow>();
    MoveFocusDownTo(menu, "Settings");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    // The keys light a button's face; the button is what the player reads.
    const auto litButton = [&] {
        // The focused item is a child of the button, so the name is taken from its parent. With no
        // focus the result is a word that matches no button, which keeps the comparisons below
        // from touching a null item.
        const Ref<GamepadNavigationItem> lit = Focused(window);
        return lit ? lit->GetTransform()->Parent()->GetSceneObject()->Name() : "nothing";
    };
    // Stops as soon as Controls is lit and gives up after 16 presses, so a focus that gets stuck
    // fails the assertion below and does not hang the run.
    for (int press = 0; press < 16 && litButton() != "Controls"; ++press) PressKey(KeyCode::DownArrow);
    ASSERT_EQ(litButton(), "Controls");
    // The same sideways keys change the language on its row, so the value is kept to show that
    // pressing them at the foot does not reach that row.
    const std::string language = MireLocBase::CurrentLang();
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(litButton(), "Ok");
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(litButton(), "Controls");
    // D has to act as the right arrow does, moving from Controls to OK. It also leaves OK lit for
    // the Return below.
    PressKey(KeyCode::D);
    EXPECT_EQ(litButton(), "Ok");
    EXPECT_EQ(MireLocBase::CurrentLang(), language) << "the foot's keys change no row";
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(MireWindowsStackController::IsWindowOpened(window)) << "OK closes the settings";
}

// The foot under the settings names what steps a row: the keys while the keyboard is in use, the d-pad for a pad.
TEST_F(KeysAlonePlayTest, TheSettingsFootNamesTheKeysThatStepARowAndThePadsButtonsForAPad) {
    BootToMenu();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    MoveFocusDownTo(menu, "Settings");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<Transform> tips = MireUI::GetWindow<UIGameSettingsWindow>()->GetTransform()->Find("Tips");
    ASSERT_TRUE(tips);
    // The same object is read again once the pad is in use, so its text has to change in place.
    const Ref<SceneObject> foot = tips->GetSceneObject();
    ASSERT_TRUE(foot->IsActiveInHierarchy()) << "no foot under the settings with the keyboard";
    const std::string keys = foot->GetComponent<TextLabel>()->Text();
    // The names are searched for as exact text, brackets and spaces included, so a change to how
    // the foot writes a key has to be made here too.
    for (const char* key : {"[Esc] ", "[←] -", "[→] +"}) EXPECT_NE(keys.find(key), std::string::npos) << keys;
    Screenshot("settings_foot_keys");

    ConnectPad();
    // A button is pressed after connecting, so the foot is read when the pad is the device last
    // used.
    PressButton(PadButton::Down);
    RunFor(0.3f);
    const std::string pad = foot->GetComponent<TextLabel>()->Text();
    // An empty text would pass this check as well; the search for a sprite below is what shows
    // that the foot still says something.
    EXPECT_EQ(pad.find('['), std::string::npos) << "pad pictures, no key names: " << pad;
    EXPECT_NE(pad.find("sprite"), std::string::npos) << pad;
    Screenshot("settings_foot_pad");
}

// The pad finds the menu where it left it too, not back on its first button.
TEST_F(KeysAlonePlayTest, ThePadsFocusIsOnSettingsAgainWhenTheyClose) {
    BootToMenu();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    ConnectPad();
    // The pad has its own bounded walk down the menu, pressing Down until Settings is lit or 16
    // presses are spent.
    for (int press = 0; press < 16 && FocusedIn(menu) != "Settings"; ++press) PressButton(PadButton::Down);
    ASSERT_EQ(FocusedIn(menu), "Settings");
    PressButton(PadButton::South);
    RunFor(0.3f);
    ASSERT_TRUE(MireUI::GetWindow<UIGameSettingsWindow>()->IsShown());
    PressButton(PadButton::East);
    RunFor(0.3f);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(FocusedIn(menu), "Settings");
}

// Each window that a player meets early takes its focus from the arrow keys, and a second key moves it on. The quest
// page and the workbench open lit already, so that their first Return opens a quest or a recipe.
TEST_F(KeysAlonePlayTest, TheArrowKeysMoveTheFocusOfTheWindowsOfTheFirstDays) {
    StartInTheYard();
    // The rows are filled in field order, and a row that leaves out the last field gets
    // RightArrow. The build desk names DownArrow instead.
    const struct {
        const char* name;
        std::function<Ref<MireWindowBase>()> open;
        // Compared with whether the window holds a focus before the test sends it an arrow key.
        bool opensLit = false;
        KeyCode onward = KeyCode::RightArrow;  // the build desk's list is one column: nothing lies beside an entry
    } windows[] = {
        {"chest", [this] { return OpenNearest<UIChestWindow>("chest"); }, true},
        {"build desk", [this] { return OpenNearest<UIBuildingWindow>("build_desk"); }, true, KeyCode::DownArrow},
        {"workbench", [this] { return OpenNearest<UICraftWindow>("workbench"); }, true},
        {"quest tree",
         [this] {
             PressKey(KeyCode::J);
             RunFor(0.5f);
             return Ref<MireWindowBase>(MireUI::GetWindow<CharacterWindow>());
         },
         true},
    };
    // The windows are opened one after another in the same yard, so the Escape at the end of a
    // round has to close its window before the next one is opened.
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        const Ref<MireWindowBase> shown = window.open();
        ASSERT_TRUE(shown && shown->IsShown());
        EXPECT_EQ(static_cast<bool>(Focused(shown)), window.opensLit);
        PressKey(KeyCode::DownArrow);
        // Taken after the first Down, so the onward key is measured from here and not from where
        // the window opened.
        const Ref<GamepadNavigationItem> first = Focused(shown);
        EXPECT_TRUE(first);
        PressKey(window.onward);
        RunFor(0.3f);
        // Needed beside the comparison below: a lost focus is null, which also differs from the
        // first item and would pass there.
        EXPECT_TRUE(Focused(shown));
        EXPECT_NE(Focused(shown), first);
        Screenshot(std::string("keys_focus_") + window.name);
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
    }
}

// The yard's windows that the keys move in open lit, each where the player's first key acts, and their foot names
// the keys that work there: the chest and the pockets on a cell, the build desk on a building, the tutorials on their
// newest row, which the first Return opens, and a tutorial's page names Return besides Escape.
TEST_F(KeysAlonePlayTest, TheYardsWindowsOpenLitAndTheirFootNamesTheirKeys) {
    StartInTheYard();
    // Added before the windows open, so that the pockets have a filled cell to show.
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("stick", 2));
    // The tutorials must stay last: the loop breaks there with the list still open, and the steps
    // after the loop press Return in it.
    const struct {
        const char* name;
        std::function<Ref<MireWindowBase>()> open;
    } windows[] = {
        {"chest", [this] { return OpenNearest<UIChestWindow>("chest"); }},
        {"build desk", [this] { return OpenNearest<UIBuildingWindow>("build_desk"); }},
        {"pockets", [this] { return OpenByKey<CharacterWindow>(KeyCode::I); }},
        {"tutorials", [this] { return OpenTheTutorialList(); }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        const Ref<MireWindowBase> shown = window.open();
        ASSERT_TRUE(shown && shown->IsShown());
        RunFor(0.3f);
        const Ref<GamepadNavigationItem> lit = Focused(shown);
        EXPECT_TRUE(lit && lit->IsAvailable()) << "lit as it opens on " << FocusedIn(shown);
        const Ref<UIItemCell> cell = lit ? lit->GetComponent<UIItemCell>() : nullptr;
        // The tooltip is demanded only where the focus is an item cell with something in it. A
        // building, a tutorial row or an empty cell skips this check.
        if (cell && cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty()) {
            EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(cell->GetRectTransform()))
                << "the lit cell explains itself";
        }
        // An assertion, because the next line goes through the foot to its scene object.
        ASSERT_TRUE(shown->ButtonTips());
        EXPECT_TRUE(shown->ButtonTips()->GetSceneObject()->IsActiveInHierarchy()) << "a foot";
        // The helper's text is compared with an empty one, so a failure prints what it returned.
        EXPECT_EQ(KeysWithoutATip(shown), "");
        Screenshot(std::string("keys_opens_lit_") + window.name);
        // The view makes this a comparison of characters; comparing the two plain pointers would
        // compare addresses.
        if (std::string_view(window.name) == "tutorials") break;
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
    }

    // Goes to the tutorial list that the loop left open, on the row that was lit as it opened.
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    const Ref<UITutorialWindow> page = MireUI::GetWindow<UITutorialWindow>();
    ASSERT_TRUE(page->IsShown()) << "the first Return opens the lit tutorial";
    // Looks at the cached tips, not at the label's text. It is false when no tips are cached, and
    // a tip for the right key still does not count if its text is empty.
    const auto footNames = [&](GameKey key) {
        const std::optional<List<MireGameKeyTip>>& tips = page->ButtonTips()->CachedTips();
        return tips && tips->Any([&](const MireGameKeyTip& tip) { return tip.key == key && !tip.ToString().empty(); });
    };
    EXPECT_TRUE(footNames(GameKey::Select)) << "Return presses the lit OK";
    EXPECT_TRUE(footNames(GameKey::Back));
    Screenshot("keys_tutorial_page_foot");
}

// The build desk's list is one column with Move and Remove in a row under it: the sideways keys in the list have
// no neighbour to go to, and in the row they step between its two.
TEST_F(KeysAlonePlayTest, AtTheBuildDeskTheSidewaysKeysGoOnlyWhereTheScreenShowsANeighbour) {
    StartInTheYard();
    const Ref<MireWindowBase> desk = OpenNearest<UIBuildingWindow>("build_desk");
    ASSERT_TRUE(desk && desk->IsShown());
    // Turns the focus into a name for the checks. Move and Remove are recognised by their build
    // data before the entry's own name is used, so the checks do not depend on how those two are
    // labelled. Without a focus, or with one that is not a building entry, it gives "nothing".
    const auto litEntry = [&] {
        const Ref<GamepadNavigationItem> lit = Focused(desk);
        const Ref<UIBuildingWidget> entry = lit ? lit->GetComponent<UIBuildingWidget>() : nullptr;
        if (!entry) return std::string("nothing");
        const Ref<BuildData> build = entry->Data()->BuildData;
        if (build->IsMoveSelection()) return std::string("Move");
        if (build->BuildingMode() == BuildingDef::BuildingMode::Remove) return std::string("Remove");
        return entry->Data()->Name;
    };
    const std::string first = litEntry();
    // The entry is checked after each press and not once at the end; otherwise a step right undone
    // by a step left would go unseen.
    for (const KeyCode key : {KeyCode::RightArrow, KeyCode::LeftArrow}) {
        PressKey(key);
        EXPECT_EQ(litEntry(), first) << "nothing stands beside the entry";
    }
    PressKey(KeyCode::DownArrow);
    const std::string second = litEntry();
    EXPECT_NE(second, first);
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(litEntry(), second);

    const std::string move = "Move";
    // Holds the entry that was lit just before the last Down. If the walk goes over A, B and then
    // Move, this ends as B, which is the entry that Up must come back to.
    std::string beforeMove;
    for (int press = 0; press < 16 && litEntry() != move; ++press) {
        beforeMove = litEntry();
        PressKey(KeyCode::DownArrow);
    }
    ASSERT_EQ(litEntry(), move);
    const List<Ref<UIBuildingWidget>> entries = As<UIBuildingWindow>(desk)->DisplayedBuildItems();
    // Keeps the index below from going under zero.
    ASSERT_GE(entries.Count(), 3);
    // The last two displayed entries are taken to be Move and Remove, so the last building is
    // third from the end: with 7 entries it is index 4, before 5 and 6. Another entry in that
    // bottom row would need this offset changed.
    EXPECT_EQ(beforeMove, entries[entries.Count() - 3]->Data()->Name) << "Down from the last building reaches Move";
    PressKey(KeyCode::UpArrow);
    EXPECT_EQ(litEntry(), beforeMove) << "Up from Move goes back to the last building";
    // Up has just left the row, so Down goes back to Move before the sideways keys are tried.
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(litEntry(), "Remove") << "Remove stands right of Move";
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(litEntry(), move);
    Screenshot("build_desk_keys_move_row");
}

// The pad's second action on a lit cell is G with the keyboard: the pockets' sticks go over into the chest.
TEST_F(KeysAlonePlayTest, GDoesTheSecondActionOfTheLitCellOfTheChestWindow) {
    StartInTheYard();
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->AddItemToInventory(New<Item>("stick", 2));
    const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
    ASSERT_TRUE(chest && chest->IsShown());
    // No arrow key comes first: G acts on the cell that the chest window lit as it opened.
    PressKey(KeyCode::G);
    RunFor(0.3f);
    // The count window may come up to ask how many. Return is sent only if it is shown, because
    // otherwise it would go to the chest window and act on the lit cell there.
    if (MireUI::GetWindow<UIItemCountWindow>()->IsShown()) PressKey(KeyCode::Return);
    RunFor(0.3f);
    // Passes when one or both sticks have gone, so it does not depend on the count that was
    // offered.
    EXPECT_LT(pockets->Data()->GetTotalCountInInventory("stick"), 2);
}

// Whatever the lit cell's tooltip explains after G, it leaves in sight the cell the sticks went to, from the pockets
// into the chest and, with the pointer on the chest's sticks, back.
TEST_F(KeysAlonePlayTest, AfterGTheTooltipLeavesTheCellTheItemsWentToInSight) {
    StartInTheYard();
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    // The chest's side stands on the right of its window, the pockets' on the left.
    const auto sticksOnSide = [](const Ref<MireWindowBase>& chest, bool inTheChest) {
        // Gives the first matching cell in the order of the hierarchy, or an empty reference when
        // that side shows no sticks.
        for (const Ref<UIItemCell>& cell : chest->GetComponentsInChildren<UIItemCell>()) {
            const bool onTheRight = cell->GetSceneObject()->Path().find("/Content/Right/") != std::string::npos;
            // The two flags must agree: asking for the chest accepts cells on the right, and
            // asking for the pockets accepts cells that are not.
            if (onTheRight == inTheChest && cell->DisplayingItem() && cell->DisplayingItem()->id == "stick")
                return cell;
        }
        return Ref<UIItemCell>();
    };
    // The values 0, 1 and 2 appear in the trace and in the screenshot names, so reordering them
    // renames the pictures.
    enum class From { PocketsByKeys, PocketsPointed, ChestPointed };
    // Two sizes by three ways make six rounds in one yard. Nothing is reset between them, so
    // sticks stored in one round are still there in the next.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        for (const From from : {From::PocketsByKeys, From::PocketsPointed, From::ChestPointed}) {
            SCOPED_TRACE(Format("{0}x{1}, way {2}", width, height, static_cast<int>(from)));
            // Set before the window opens, so that it is laid out for this size from the start.
            ApplyScreenSize(width, height);
            pockets->AddItemToInventory(New<Item>("stick", 2));
            const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
            ASSERT_TRUE(chest && chest->IsShown());
            // Gives the side the sticks go to; its opposite is the side to point at. For
            // ChestPointed it is false, so the pointer goes to the chest's sticks and the pockets
            // are searched afterwards.
            const bool toTheChest = from != From::ChestPointed;
            if (from != From::PocketsByKeys) {
                const Ref<UIItemCell> pointed = sticksOnSide(chest, !toTheChest);
                ASSERT_TRUE(pointed);
                MoveMouse(pointed->GetRectTransform()->WorldRect().Center());
                // Lets the game take in the pointer's new place before G is pressed; without it G
                // could still act on the cell lit earlier.
                Step(2);
            }
            PressKey(KeyCode::G);
            RunFor(0.3f);
            if (MireUI::GetWindow<UIItemCountWindow>()->IsShown()) PressKey(KeyCode::Return);
            RunFor(0.3f);
            // Searched anew after the move, since the cell that receives the sticks is on the
            // other side from the one they left.
            const Ref<UIItemCell> wentTo = sticksOnSide(chest, toTheChest);
            ASSERT_TRUE(wentTo) << "the sticks went over";
            Screenshot(Format("keys_chest_after_g_{0}x{1}_{2}", width, height, static_cast<int>(from)));
            // A hidden tooltip covers nothing, so its rectangle is compared only while it is on
            // screen.
            if (UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy()) {
                EXPECT_FALSE(ShownTooltip().Overlaps(wentTo->GetRectTransform()->WorldRect()))
                    << "the tooltip covers the cell the sticks went to";
            }
            chest->Close();
            RunFor(0.3f);
        }
    }
}

// The lists scroll the lit row or cell into view, whichever way the keys walk, and again after a stack is taken.
TEST_F(KeysAlonePlayTest, TheListsKeepTheLitItemInSight) {
    StartInTheYard();
    // Three windows with different layouts go through the same walk: 14 presses down, 3 to the
    // right and 14 up.
    const struct {
        const char* name;
        std::function<Ref<MireWindowBase>()> open;
    } windows[] = {
        {"chest", [this] { return OpenNearest<UIChestWindow>("chest"); }},
        {"build desk", [this] { return OpenNearest<UIBuildingWindow>("build_desk"); }},
        {"pockets",
         [this] {
             PressKey(KeyCode::I);
             RunFor(0.5f);
             return Ref<MireWindowBase>(MireUI::GetWindow<CharacterWindow>());
         }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        const Ref<MireWindowBase> shown = window.open();
        ASSERT_TRUE(shown && shown->IsShown());
        PressKeepingTheLitItemInSight(shown, KeyCode::DownArrow, 14);
        Screenshot(std::string("keys_list_down_") + window.name);
        // Where the window has more columns, these presses shift the focus sideways, so the way up
        // need not retrace the way down.
        PressKeepingTheLitItemInSight(shown, KeyCode::RightArrow, 3);
        PressKeepingTheLitItemInSight(shown, KeyCode::UpArrow, 14);
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
    }

    // The loop closed its windows with Escape, so the chest is opened again for the check after a
    // take.
    const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
    // A stack here means more than one of the item. No focus, a focus that is not a cell, and an
    // empty cell all count as no stack, so the search below goes on past them.
    const auto litStack = [&] {
        const Ref<GamepadNavigationItem> focused = Focused(chest);
        const Ref<UIItemCell> cell = focused ? focused->GetComponent<UIItemCell>() : nullptr;
        return cell && cell->DisplayingItem() && cell->DisplayingItem()->Count() > 1;
    };
    PressKey(KeyCode::DownArrow);
    for (int press = 0; press < 12 && !litStack(); ++press) PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(litStack());
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    if (MireUI::GetWindow<UIItemCountWindow>()->IsShown()) PressKey(KeyCode::Return);
    RunFor(0.5f);
    Screenshot("keys_list_chest_after_take");
    // Checked before another arrow key is sent, because a further move could scroll the list by
    // itself and hide that the take had left the lit item out of sight.
    EXPECT_TRUE(IsLitItemInSight(chest)) << "after the take " << FocusedIn(chest);
    PressKeepingTheLitItemInSight(chest, KeyCode::LeftArrow, 8);
    Screenshot("keys_list_chest_pockets_after_take");
}

// H unfolds the lit building's cost as the pad's Y does, and folds it back from there.
TEST_F(KeysAlonePlayTest, HUnfoldsTheCostOfTheLitBuildingAndFoldsItBack) {
    StartInTheYard();
    const Ref<MireWindowBase> desk = OpenNearest<UIBuildingWindow>("build_desk");
    ASSERT_TRUE(desk && desk->IsShown());
    PressKey(KeyCode::DownArrow);
    // Kept to compare by identity: unfolding must move the focus off this item, and folding must
    // bring it back to the very same one.
    const Ref<GamepadNavigationItem> building = Focused(desk);
    ASSERT_TRUE(building);
    // Reads the label anew at each call, as its text has to change from the unfold tip to the fold
    // tip between the two presses of H.
    const auto foot = [&] { return desk->ButtonTips()->GetComponent<TextLabel>()->Text(); };
    // The words come from the localization, so the check does not depend on the language; the
    // key's name in brackets is matched as written.
    EXPECT_NE(foot().find("[H] " + MireLocBase::L("tip_unfold")), std::string::npos) << foot();
    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_NE(Focused(desk), building) << "the focus goes into the cost";
    EXPECT_NE(foot().find("[H] " + MireLocBase::L("tip_fold")), std::string::npos) << foot();
    Screenshot("keys_build_desk_unfolded");
    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_EQ(Focused(desk), building) << "folded back onto its building";
}

// The first quest's hammer lies in the yard's chest; the keys light it, and Return takes it.
TEST_F(KeysAlonePlayTest, TheHammerIsTakenFromTheChestByKeysAlone) {
    StartInTheYard();
    const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
    ASSERT_TRUE(chest && chest->IsShown());
    // An empty text stands for no focus, a focus that is not a cell, or a cell with no item. None
    // of these equals the hammer's id, so the walk below continues.
    const auto focusedItemId = [&]() -> std::string {
        const Ref<GamepadNavigationItem> focused = Focused(chest);
        const Ref<UIItemCell> cell = focused ? focused->GetComponent<UIItemCell>() : nullptr;
        return cell && cell->DisplayingItem() ? cell->DisplayingItem()->id : "";
    };
    // The walk starts from whatever cell the window opened lit on and tries at most 12 steps to
    // the right.
    for (int press = 0; press < 12 && focusedItemId() != "hammer"; ++press) PressKey(KeyCode::RightArrow);
    ASSERT_EQ(focusedItemId(), "hammer");
    Screenshot("keys_chest_hammer_focused");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    if (MireUI::GetWindow<UIItemCountWindow>()->IsShown()) PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    // The hammer may land in the pockets or on the tool belt, so both are counted. A sum of
    // exactly 1 shows that it arrived and was not doubled.
    const int hammers = keeper->GetInventory()->Data()->GetTotalCountInInventory("hammer") +
                        keeper->toolBeltInventory->Data()->GetTotalCountInInventory("hammer");
    EXPECT_EQ(hammers, 1);
    Screenshot("keys_chest_hammer_taken");
}

// In the chest the pockets' stack that the keys light offers H, which stores its kind with the chest's own stack, and
// its tooltip leaves the grid's header readable above it.
TEST_F(KeysAlonePlayTest, AKeyLitPocketStackOffersHToStoreItsKindAndItsTooltipLeavesItsGridsHeaderClear) {
    StartInTheYard();
    // The yard's chest holds two sticks.
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    // With sticks on both sides, the pockets' stack has a matching kind in the chest for H to
    // store it with.
    pockets->AddItemToInventory(New<Item>("stick", 3));
    const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
    ASSERT_TRUE(chest && chest->IsShown());
    // No key or pointer follows the opening, so this wait is the time the focus, the foot and the
    // tooltip have to appear by themselves.
    RunFor(0.6f);
    const Ref<GamepadNavigationItem> focused = Focused(chest);
    const Ref<UIItemCell> stack = focused ? focused->GetComponent<UIItemCell>() : nullptr;
    ASSERT_TRUE(stack && stack->DisplayingItem() && stack->DisplayingItem()->id == "stick");
    const std::string foot = chest->ButtonTips()->GetComponent<TextLabel>()->Text();
    EXPECT_NE(foot.find("[H] " + MireLocBase::L("tip_move_similar_items")), std::string::npos) << foot;

    const Ref<UITooltip> tooltip = UITooltip::Instance();
    ASSERT_TRUE(tooltip && tooltip->GetSceneObject()->IsActiveInHierarchy() && tooltip->Target())
        << "the lit stack explains itself";
    // Climbs from the lit cell to the grid that holds it and takes that grid's header, so the
    // pockets' header is tested and not the chest's.
    const Ref<InventoryHeaderWidget> header =
        stack->GetComponentInParent<InventoryWidget>()->GetInventoryHeaderWidget();
    ASSERT_TRUE(header);
    // Both rectangles are in world space, so they can be compared although the tooltip and the
    // header have different parents.
    EXPECT_FALSE(tooltip->RootTransform()->WorldRect().Overlaps(RectTransform::Of(header)->WorldRect()))
        << "the tooltip lies over the grid's header";
    Screenshot("keys_chest_pocket_stack_lit");

    PressKey(KeyCode::H);
    RunFor(0.3f);
    // Zero is required here, not merely fewer: H has to store the whole stack of 3, with no count
    // window to confirm.
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 0) << "H stores the sticks with the chest's";
}

}  // namespace
}  // namespace hollowmere
