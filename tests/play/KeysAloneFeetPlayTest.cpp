#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/CraftDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/ui/windows/stations/UIPanicReductionMachineWindow.h"
#include "game/ui/windows/stations/UIPrayWindow.h"
#include "game/ui/windows/stations/UITownBuildingWindow.h"
#include "support/game/KeysAlonePlayTest.h"
#include "support/game/Localized.h"

namespace hollowmere {
namespace {

// What a pad's foot offers in a window, the keyboard's foot names a key for, wherever the keys move the focus.
TEST_F(KeysAlonePlayTest, EachWindowsFootNamesAKeyForEveryActionOfItsOwn) {
    StartInTheYard();
    // Something in the pockets for the pockets' first cell to show.
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("stick", 2));
    const auto pressKeys = [this](std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) PressKey(key);
    };
    const auto openByKey = [this](KeyCode key) { return OpenByKey<CharacterWindow>(key); };
    using enum KeyCode;
    const struct {
        const char* name;
        std::function<Ref<MireWindowBase>()> open;
        std::initializer_list<KeyCode> toAnItem;
        std::string namedKey;  // a key that the foot names in words
    } windows[] = {
        {"chest", [this] { return OpenNearest<UIChestWindow>("chest"); }, {DownArrow}, "[Esc] "},
        {"build desk",
         [this] { return OpenNearest<UIBuildingWindow>("build_desk"); },
         {DownArrow, DownArrow},
         "[Esc] "},
        {"pockets", [&] { return openByKey(I); }, {DownArrow}, "[Esc] "},
        {"workbench", [this] { return OpenNearest<UICraftWindow>("workbench"); }, {DownArrow}, "[Esc] "},
        {"quest tree", [&] { return openByKey(J); }, {DownArrow}, "[Esc] "},
        {"tutorial list",
         [this] { return OpenTheTutorialList(); },
         {DownArrow},
         "[" + Localized("keycode_return") + "] "},
        {"pause",
         [this] { return OpenByKey<UIGamePauseWindow>(Escape); },
         {DownArrow},
         "[" + Localized("keycode_return") + "] "},
        {"milestone's map", [this] { return OpenTheMilestonesMap(); }, {}, "[Esc] "},
        {"note", [] { return OpenALongNote(); }, {}, "[S] "},
        {"fishing", [this] { return OpenTheFishing(); }, {}, "[→] "},
        {"panic machine",
         [this] { return OpenIn<UIPanicReductionMachineWindow>("RuinedTemple", "pr_machine_1", "outdoor"); },
         {DownArrow},
         "[G] " + Localized("ui_pr_machine_upgrade")},
        {"prayer stand",
         [this] { return OpenIn<UIPrayWindow>("RuinedTemple", "prayer_stand", "indoor"); },
         {DownArrow},
         "[Esc] "},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        const Ref<MireWindowBase> shown = window.open();
        ASSERT_TRUE(shown && shown->IsShown());
        pressKeys(window.toAnItem);
        RunFor(0.3f);
        EXPECT_EQ(KeysWithoutATip(shown), "");
        const std::string foot = shown->ButtonTips()->GetComponent<TextLabel>()->Text();
        EXPECT_NE(foot.find(window.namedKey), std::string::npos) << foot;
        EXPECT_TRUE(shown->ButtonTips()->GetSceneObject()->IsActiveInHierarchy()) << "the foot names the keys";
        Screenshot(std::string("keys_foot_") + window.name);
        PressKey(Escape);
        RunFor(0.5f);
        // A note has no Back: Return lights its OK, and a second Return presses it.
        for (int press = 0; press < 2 && shown->IsShown(); ++press) PressKey(Return);
        RunFor(0.5f);
        EXPECT_FALSE(shown->IsShown());
        // The tutorials were reached through the pause, which they give back to.
        if (MireUI::GetWindow<UIGamePauseWindow>()->IsShown()) PressKey(Escape);
        RunFor(0.5f);
    }
}

// Where a window's keys' row stands against the lowest frame of the windows open, its own or one it was opened over,
// in canvas units.
struct FootPlace {
    float underTheFrame;       // from the frame's lower edge down to the row's top
    float overTheScreensFoot;  // from the screen's lower edge up to the row's bottom
};

FootPlace FootPlaceOf(const Ref<MireWindowBase>& window) {
    float lowestFrame = Math::INFINITE;
    for (const Ref<MireWidgetBase>& open : MireWindowsStackController::OpenedWindows()) {
        const Ref<Transform> frame = open->GetTransform()->Find("Frame");
        if (!frame || !frame->GetSceneObject()->IsActiveInHierarchy()) continue;
        // The pause fades its frame out under the question it asks.
        const Ref<CanvasGroup> group = frame->GetComponent<CanvasGroup>();
        if (group && group->Alpha() <= 0) continue;
        lowestFrame = Math::Min(lowestFrame, RectTransform::Of(frame->GetSceneObject())->WorldRect().YMin());
    }
    const Rect footArea = RectTransform::Of(window->ButtonTips()->GetSceneObject())->WorldRect();
    const float unit = Canvas::ScaleFactorAt(*window->ButtonTips());
    return {(lowestFrame - footArea.YMax()) / unit, footArea.YMin() / unit};
}

// On a screen taller than the windows, as 800x600 is, the keys' row stands right under the window it belongs to, not
// at the far foot of the screen; under a window opened over another one it stands under both, clear of the words of
// the one beneath.
TEST_F(KeysAlonePlayTest, EachWindowsFootStandsUnderItsFrameOnEveryScreenSize) {
    StartInTheYard();
    const auto openThePause = [this] { return OpenByKey<UIGamePauseWindow>(KeyCode::Escape); };
    const auto openFromThePause = [this, openThePause](std::string_view button, Ref<MireWindowBase> window) {
        const Ref<MireWindowBase> pause = openThePause();
        MoveFocusDownTo(pause, button);
        PressKey(KeyCode::Return);
        RunFor(0.5f);
        return window;
    };
    const struct {
        const char* name;
        std::function<Ref<MireWindowBase>()> open;
    } windows[] = {
        {"pause", openThePause},
        {"leave question", [&] { return openFromThePause("ToMenu", MireUI::GetWindow<UIDialogWindow>()); }},
        {"settings", [&] { return openFromThePause("Settings", MireUI::GetWindow<UIGameSettingsWindow>()); }},
        {"pockets", [this] { return OpenByKey<CharacterWindow>(KeyCode::I); }},
        {"chest", [this] { return OpenNearest<UIChestWindow>("chest"); }},
        {"workbench", [this] { return OpenNearest<UICraftWindow>("workbench"); }},
        {"recipe over the workbench",
         [this] {
             OpenNearest<UICraftWindow>("workbench");
             PressKey(KeyCode::Return);
             RunFor(0.5f);
             return MireUI::GetWindow<UICraftSelectionWindow>();
         }},
    };
    for (const auto [width, height] : {std::pair{800, 600}, std::pair{1280, 720}}) {
        ApplyScreenSize(width, height);
        for (const auto& window : windows) {
            SCOPED_TRACE(Format("{} at {}x{}", window.name, width, height));
            const Ref<MireWindowBase> shown = window.open();
            ASSERT_TRUE(shown && shown->IsShown());
            RunFor(0.3f);
            ASSERT_TRUE(shown->ButtonTips()->GetSceneObject()->IsActiveInHierarchy());
            // A window as tall as the screen leaves no room under it: there the row keeps to the screen's foot.
            const FootPlace foot = FootPlaceOf(shown);
            EXPECT_TRUE(foot.underTheFrame >= 0 || foot.overTheScreensFoot <= 3)
                << "the keys' row lies up in the window";
            EXPECT_LE(foot.underTheFrame, 3) << "the keys' row stands away from the window";
            Screenshot(Format("foot_under_{}_{}", window.name, width));
            for (int press = 0; press < 4 && MireWindowsStackController::HasAnyModalWindowOpened(); ++press) {
                PressKey(KeyCode::Escape);
                RunFor(0.4f);
            }
        }
    }
}

// Every station window the keeper opens by E on the shipped grounds opens lit at the keyboard, so that the first key
// acts on what the screen shows lit.
TEST_F(KeysAlonePlayTest, TheStationWindowsOfTheGroundsOpenLitAtTheKeyboard) {
    StartInTheYard();
    const struct {
        const char* name;
        std::function<Ref<MireWindowBase>()> open;
    } windows[] = {
        {"grave", [this] { return OpenIn<UIGraveWindow>("RuinedTemple", "grave_body", "outdoor"); }},
        {"town building", [this] { return OpenIn<UITownBuildingWindow>("RuinedTemple", "town_signboard", "outdoor"); }},
        {"panic machine",
         [this] { return OpenIn<UIPanicReductionMachineWindow>("RuinedTemple", "pr_machine_1", "outdoor"); }},
        {"folio stand", [this] { return OpenIn<UIAlchemyFolioWindow>("RuinedTemple", "alchemy_folio", "outdoor"); }},
        {"prayer stand", [this] { return OpenIn<UIPrayWindow>("RuinedTemple", "prayer_stand", "indoor"); }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        const Ref<MireWindowBase> shown = window.open();
        ASSERT_TRUE(shown && shown->IsShown());
        RunFor(0.3f);
        const Ref<GamepadNavigationItem> lit = Focused(shown);
        EXPECT_TRUE(shown->GetGamepadNavigationController()->IsEnabled() && lit && lit->IsAvailable())
            << "lit as it opens on " << FocusedIn(shown);
        Screenshot(std::string("keys_station_opens_lit_") + window.name);
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        EXPECT_FALSE(shown->IsShown());
    }
}

// The other windows that E opens in the yard open lit too, and name a key for what their first row offers.
TEST_F(KeysAlonePlayTest, TheOtherStationWindowsOfTheYardOpenLitAtTheKeyboard) {
    StartInTheYard();
    const char* const stations[] = {"alchemy_workbench",      "survey_table",     "conveyor_build_desk",
                                    "conveyor_storage_chest", "storehouse_chest", "garden_chest",
                                    "fight_build_desk",       "town_chalk_board"};
    for (const char* station : stations) {
        SCOPED_TRACE(station);
        OpenIn<UIChestWindow>("RuinedTemple", station, "outdoor");
        RunFor(0.3f);
        const Ref<MireWindowBase> shown = As<MireWindowBase>(MireWindowsStackController::ActiveWindow());
        if (!shown || !shown->IsShown()) {
            ADD_FAILURE() << "no window";
            continue;
        }
        const Ref<GamepadNavigationItem> lit = Focused(shown);
        EXPECT_TRUE(shown->GetGamepadNavigationController()->IsEnabled() && lit && lit->IsAvailable())
            << shown->Name() << " lit as it opens on " << FocusedIn(shown);
        EXPECT_EQ(KeysWithoutATip(shown), "") << shown->Name();
        Screenshot(std::string("keys_station_opens_lit_") + station);
        for (int press = 0; press < 3 && MireWindowsStackController::ActiveWindow(); ++press) {
            PressKey(KeyCode::Escape);
            RunFor(0.4f);
        }
    }
}

// The d-pad's steps of a count are the arrows with the keyboard, and the foot names those it pressed.
TEST_F(KeysAlonePlayTest, TheFootNamesTheArrowsThatStepTheCraftCount) {
    StartInTheYard();
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("wood", 6));
    keeper->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));

    ASSERT_TRUE(OpenNearest<UICraftWindow>("workbench"));
    const Ref<UICraftPreviewItemCell> plank =
        MireUI::GetWindow<UICraftWindow>()->CraftPreviewItemCells().Find([](const Weak<UICraftPreviewItemCell>& cell) {
            return cell->Data() && cell->Data()->CraftDef && cell->Data()->CraftDef->id == "plank";
        });
    ASSERT_TRUE(plank);
    ClickAt(CenterOnScreen(plank->ItemCell()));
    RunFor(0.3f);
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup->IsShown()) << "a click on a recipe sets it up";
    const Ref<GamepadNavigationItem> output = setup->OutputItem()->GetUIItemCell()->GetGamepadNavigationItem();
    const auto outputFocused = [&] { return setup->GetGamepadNavigationController()->FocusedItem() == output; };
    for (int presses = 0; presses < 8 && !outputFocused(); ++presses) PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(outputFocused()) << "the keys reach the count's cell";
    RunFor(0.3f);
    EXPECT_EQ(KeysWithoutATip(setup), "");
    const auto foot = [&] { return setup->ButtonTips()->GetComponent<TextLabel>()->Text(); };
    EXPECT_NE(foot().find("[↑] +"), std::string::npos) << foot();
    EXPECT_EQ(foot().find("[↓] -"), std::string::npos) << "one plank can't be fewer: " << foot();
    // The arrow named raises the count as the pad's d-pad does, and the way down opens.
    PressKey(KeyCode::UpArrow);
    RunFor(0.3f);
    EXPECT_NE(foot().find("[↓] -"), std::string::npos) << foot();
    Screenshot("keys_foot_craft_setup");
    PressKey(KeyCode::DownArrow);
    RunFor(0.3f);
    EXPECT_EQ(foot().find("[↓] -"), std::string::npos) << "back to one plank: " << foot();
}

// Every window the game ships with a foot, shown or not: what its first row offers a pad, the keyboard's row names a
// key for.
TEST_F(KeysAlonePlayTest, EveryShippedWindowsFirstFootNamesItsKeysAtTheKeyboard) {
    StartNewGame();
    PlacePlayerInTheYard();
    RunFor(0.5f);
    int printed = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(Assets::ContentFolder() + "/templates/ui/WindowsBig")) {
        const std::string name = Strings::Replace(entry.path().stem().string(), "_Big", "");
        SCOPED_TRACE(name);
        const TypeInfo* type = FindType(name);
        ASSERT_TRUE(type);
        const Ref<MireWindowBase> window = As<MireWindowBase>(MireUI::GetWindow(*type));
        ASSERT_TRUE(window);
        if (!window->ButtonTips()) continue;
        window->PrintTips();
        // A window that prints nothing before it has its record shows no foot until then.
        if (!window->ButtonTips()->CachedTips()) continue;
        ++printed;
        EXPECT_EQ(KeysWithoutATip(window), "");
    }
    EXPECT_GT(printed, 40);
}

}  // namespace
}  // namespace hollowmere
