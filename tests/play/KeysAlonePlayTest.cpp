#include <filesystem>
#include <functional>

#include "engine/assets/Assets.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/menus/tutorials/UINotesWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialListWindow.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/ui/windows/stations/UIPanicReductionMachineWindow.h"
#include "game/ui/windows/stations/UIPrayWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// A player without a mouse: the arrow keys, Return and Escape alone.
class KeysAlonePlayTest : public GamePlayTest {
protected:
    static Ref<GamepadNavigationItem> Focused(const Ref<MireWindowBase>& window) {
        return window->GetGamepadNavigationController()->FocusedItem();
    }
    static std::string FocusedIn(const Ref<MireWindowBase>& window) {
        const Ref<GamepadNavigationItem> focused = Focused(window);
        return focused ? focused->GetSceneObject()->Name() : "nothing";
    }

    // Presses Down until that item of the window has the focus, at most once for each of its items.
    void MoveFocusDownTo(const Ref<MireWindowBase>& window, std::string_view name) {
        for (int press = 0; press < 16 && FocusedIn(window) != name; ++press) PressKey(KeyCode::DownArrow);
        ASSERT_EQ(FocusedIn(window), name);
    }

    static Ref<GameSettings> Settings() { return GameSettings::Instance(); }

    // Whether the lit item shows whole in the view of the list it stands in, where it stands in one.
    static bool IsLitItemInSight(const Ref<MireWindowBase>& window) {
        const Ref<GamepadNavigationItem> focused = Focused(window);
        if (!focused) return false;
        const Ref<ScrollRect> list = focused->GetComponentInParent<ScrollRect>();
        return !list || UIExtensions::IsRectTransformFullyInsideOtherRectTransform(list->Viewport(),
                                                                                   focused->GetRectTransform());
    }
    // Presses the key that many times, and fails on each lit item that its list shows out of sight.
    void PressKeepingTheLitItemInSight(const Ref<MireWindowBase>& window, KeyCode key, int presses) {
        for (int press = 0; press < presses; ++press) {
            PressKey(key);
            RunFor(0.25f);
            EXPECT_TRUE(IsLitItemInSight(window)) << "press " << press << " lit " << FocusedIn(window);
        }
    }

    // The keys of the window's foot that its row names no tip for with the keyboard: Return and Escape as much as the
    // window's own actions, so that the foot names every key the pad's foot names.
    static std::string KeysWithoutATip(const Ref<MireWindowBase>& window) {
        const Ref<MireButtonTipsStr> foot = window->ButtonTips();
        if (!foot || !foot->CachedTips()) return "no foot";
        List<GameKey> named;
        for (const MireGameKeyTip& tip : foot->CachedTips()->Items()) {
            if (!tip.ToString().empty()) named.Add(tip.key);
        }
        std::string missing;
        for (const MireGameKeyTip& tip : foot->CachedTips()->Items()) {
            if (!named.Contains(tip.key)) missing += Enumeration::GetNameOfStaticField<GameKey>(tip.key.value) + " ";
        }
        return missing;
    }

    // Walks up to the nearest object of that id by hand and opens its window with the interaction key.
    template <class Window>
    Ref<MireWindowBase> OpenNearest(std::string_view wgoId) {
        const Ref<Wgo> thing = ViewOf(wgoId);
        if (!thing) return nullptr;
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        for (const Vector3 side : {Vector3{0, 0, -0.7f}, Vector3{0.7f, 0, 0}, Vector3{-0.7f, 0, 0}}) {
            player->SetPosition(thing->Data()->Position() + side, true, true);
            RunFor(0.4f);
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == thing) break;
        }
        PressKey(KeyCode::E);
        RunFor(0.5f);
        return MireUI::GetWindow<Window>();
    }

    // Puts the keeper into that scene and walks him up to the object there.
    template <class Window>
    Ref<MireWindowBase> OpenIn(const std::string& sceneId, std::string_view wgoId, const std::string& light) {
        const Ref<WgoData> thing = MainGame::GetWorldData()->GetWgoData(wgoId);
        if (!thing) return nullptr;
        PlacePlayer(sceneId, thing->Position() + Vector3(0, 0, -1.5f), light);
        RunFor(0.5f);
        return OpenNearest<Window>(wgoId);
    }

    // With a rod on the belt and worms in the pockets, he faces the pond from its east bank and uses it.
    Ref<MireWindowBase> OpenTheFishing() {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        keeper->toolBeltInventory->AddItemToInventory(New<Item>("fishing_rod"));
        keeper->GetInventory()->AddItemToInventory(New<Item>("worm", 2));
        keeper->interactedWithFishingReservoirOnce = true;
        player->SetPosition({-3.5f, 0, 6}, true, true);
        RunFor(0.5f);
        const Ref<Wgo> pond = ViewOf("pond");
        if (!pond) return nullptr;
        player->SetPosition(pond->Data()->Position() + Vector3(2.6f, 0, 0), true, true);
        RunFor(0.3f);
        HoldKey(KeyCode::A);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == pond; }, 2);
        ReleaseKey(KeyCode::A);
        PressKey(KeyCode::E);
        const Ref<UIFishingWindow> window = MireUI::GetWindow<UIFishingWindow>();
        RunUntil([&] { return window->IsShown(); }, 8);
        RunFor(0.5f);
        return window;
    }

    template <class Window>
    Ref<MireWindowBase> OpenByKey(KeyCode key) {
        PressKey(key);
        RunFor(0.5f);
        return MireUI::GetWindow<Window>();
    }

    // He walks up to the yard's milestone from the south and reads it, which opens the map at the stone.
    Ref<MireWindowBase> OpenTheMilestonesMap() {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        player->SetPosition(MainGame::GetWorldData()->GetWgoData("milestone_yard")->Position() + Vector3(0, 0, -1.2f),
                            true, true);
        RunFor(0.4f);
        HoldKey(KeyCode::W);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->HasWgoUnderInteraction(); }, 2);
        ReleaseKey(KeyCode::W);
        PressKey(KeyCode::E);
        const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>();
        RunUntil([&] { return window->IsShown(); }, 3);
        RunFor(0.2f);
        return window;
    }

    // Escape brings up the pause, whose Tutorials button the keys reach and press once a tutorial was read.
    Ref<MireWindowBase> OpenTheTutorialList() {
        MainGame::Instance()->gameSave->knowledgeSystem->AddViewedTutorial("tut_energy_hdr");
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        const Ref<UIGamePauseWindow> pause = MireUI::GetWindow<UIGamePauseWindow>();
        if (!pause->IsShown()) return nullptr;
        MoveFocusDownTo(pause, "Tutorials");
        PressKey(KeyCode::Return);
        RunFor(0.5f);
        return MireUI::GetWindow<UITutorialListWindow>();
    }

    // A note is read as the game shows one: the window opened with the note's item.
    static Ref<MireWindowBase> OpenALongNote() {
        const Ref<UINotesWindow> window = MireUI::GetWindow<UINotesWindow>();
        window->Open(New<UINotesWindowData>(GameBalance::Me()->GetData<ItemDef>("test_note")));
        return window;
    }
};

TEST_F(KeysAlonePlayTest, TheSettingsAreReachedAndChangedByKeysAndTheMenuKeepsItsFocusOnThem) {
    BootToMenu();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    const Ref<UIGameSettingsWindow> window = MireUI::GetWindow<UIGameSettingsWindow>();
    MoveFocusDownTo(menu, "Settings");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_TRUE(MireWindowsStackController::IsWindowOpened(window));
    EXPECT_EQ(FocusedIn(window), "nothing") << "the pointer's hover stays the only highlight until a key moves";

    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(FocusedIn(window), "Language") << "the first arrow key lights the first row";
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
    const float volume = Settings()->masterVolume;
    PressKey(KeyCode::LeftArrow);
    EXPECT_LT(Settings()->masterVolume, volume);
    RunFor(0.3f);
    Screenshot("settings_by_keys_volume");
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(Settings()->masterVolume, volume);

    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(MireWindowsStackController::IsWindowOpened(window));
    EXPECT_EQ(FocusedIn(menu), "Settings") << "the keys find the menu where they left it";
    Screenshot("menu_after_settings_by_keys");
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
    const Ref<SceneObject> foot = tips->GetSceneObject();
    ASSERT_TRUE(foot->IsActiveInHierarchy()) << "no foot under the settings with the keyboard";
    const std::string keys = foot->GetComponent<TextLabel>()->Text();
    for (const char* key : {"[Esc] ", "[A] -", "[D] +"}) EXPECT_NE(keys.find(key), std::string::npos) << keys;
    Screenshot("settings_foot_keys");

    ConnectPad();
    PressButton(PadButton::Down);
    RunFor(0.3f);
    const std::string pad = foot->GetComponent<TextLabel>()->Text();
    EXPECT_EQ(pad.find('['), std::string::npos) << "pad pictures, no key names: " << pad;
    EXPECT_NE(pad.find("sprite"), std::string::npos) << pad;
    Screenshot("settings_foot_pad");
}

// The pad finds the menu where it left it too, not back on its first button.
TEST_F(KeysAlonePlayTest, ThePadsFocusIsOnSettingsAgainWhenTheyClose) {
    BootToMenu();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    ConnectPad();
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

// Each window that a player meets early takes its focus from the arrow keys, and a second key moves it on.
TEST_F(KeysAlonePlayTest, TheArrowKeysMoveTheFocusOfTheWindowsOfTheFirstDays) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
    const struct {
        const char* name;
        std::function<Ref<MireWindowBase>()> open;
    } windows[] = {
        {"chest", [this] { return OpenNearest<UIChestWindow>("chest"); }},
        {"build desk", [this] { return OpenNearest<UIBuildingWindow>("build_desk"); }},
        {"workbench", [this] { return OpenNearest<UICraftWindow>("workbench"); }},
        {"quest tree",
         [this] {
             PressKey(KeyCode::J);
             RunFor(0.5f);
             return Ref<MireWindowBase>(MireUI::GetWindow<CharacterWindow>());
         }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        const Ref<MireWindowBase> shown = window.open();
        ASSERT_TRUE(shown && shown->IsShown());
        EXPECT_FALSE(Focused(shown));
        PressKey(KeyCode::DownArrow);
        const Ref<GamepadNavigationItem> first = Focused(shown);
        EXPECT_TRUE(first);
        PressKey(KeyCode::RightArrow);
        RunFor(0.3f);
        EXPECT_TRUE(Focused(shown));
        EXPECT_NE(Focused(shown), first);
        Screenshot(std::string("keys_focus_") + window.name);
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
    }
}

// At the workbench the arrows step from recipe to recipe, and Return sets up the lit plank.
TEST_F(KeysAlonePlayTest, ReturnSetsUpTheRecipeTheArrowsLitAtTheWorkbench) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("wood", 6));
    keeper->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    ASSERT_TRUE(OpenNearest<UICraftWindow>("workbench"));
    const Ref<UICraftWindow> bench = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(bench->IsShown());
    const auto litRecipe = [&]() -> Ref<UICraftPreviewItemCell> {
        const Ref<GamepadNavigationItem> focused = Focused(bench);
        return bench->CraftPreviewItemCells().Find([&](const Weak<UICraftPreviewItemCell>& recipe) {
            return focused && recipe && recipe->ItemCellGamepadNavigationItem() == focused;
        });
    };
    PressKey(KeyCode::DownArrow);
    const Ref<UICraftPreviewItemCell> first = litRecipe();
    ASSERT_TRUE(first) << "the first arrow lights a recipe, not " << FocusedIn(bench);
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    ASSERT_TRUE(litRecipe());
    EXPECT_NE(litRecipe(), first);
    Screenshot("keys_workbench_recipe_lit");
    for (int press = 0; press < 16 && litRecipe() && litRecipe()->Data()->CraftDef->id != "plank"; ++press) {
        PressKey(KeyCode::LeftArrow);
    }
    ASSERT_TRUE(litRecipe() && litRecipe()->Data()->CraftDef->id == "plank");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_TRUE(MireUI::GetWindow<UICraftSelectionWindow>()->IsShown()) << "Return sets the lit recipe up";
    Screenshot("keys_workbench_recipe_setup");
}

// What a pad's foot offers in a window, the keyboard's foot names a key for, wherever the keys move the focus.
TEST_F(KeysAlonePlayTest, EachWindowsFootNamesAKeyForEveryActionOfItsOwn) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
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
        const char* namedKey;  // a key that the foot names in words
    } windows[] = {
        {"chest", [this] { return OpenNearest<UIChestWindow>("chest"); }, {DownArrow}, "[Esc] "},
        {"build desk",
         [this] { return OpenNearest<UIBuildingWindow>("build_desk"); },
         {DownArrow, DownArrow},
         "[Esc] "},
        {"pockets", [&] { return openByKey(I); }, {DownArrow}, "[Esc] "},
        {"workbench", [this] { return OpenNearest<UICraftWindow>("workbench"); }, {DownArrow}, "[Esc] "},
        {"quest tree", [&] { return openByKey(J); }, {DownArrow}, "[Esc] "},
        {"tutorial list", [this] { return OpenTheTutorialList(); }, {DownArrow}, "[Enter] "},
        {"pause", [this] { return OpenByKey<UIGamePauseWindow>(Escape); }, {DownArrow}, "[Enter] "},
        {"milestone's map", [this] { return OpenTheMilestonesMap(); }, {}, "[Esc] "},
        {"note", [] { return OpenALongNote(); }, {}, "[S] "},
        {"fishing", [this] { return OpenTheFishing(); }, {}, "[X] "},
        {"panic machine",
         [this] { return OpenIn<UIPanicReductionMachineWindow>("RuinedTemple", "pr_machine_1", "outdoor"); },
         {DownArrow},
         "[Esc] "},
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

// The d-pad's steps of a count are the walking keys with the keyboard, and the foot names them so.
TEST_F(KeysAlonePlayTest, TheFootNamesTheWalkingKeysThatStepTheCraftCount) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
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
    EXPECT_NE(foot().find("[W] +"), std::string::npos) << foot();
    EXPECT_EQ(foot().find("[S] -"), std::string::npos) << "one plank can't be fewer: " << foot();
    // Up raises the count as the pad's d-pad does, and the way down opens.
    PressKey(KeyCode::UpArrow);
    RunFor(0.3f);
    EXPECT_NE(foot().find("[S] -"), std::string::npos) << foot();
    Screenshot("keys_foot_craft_setup");
}

// The pad's second action on a lit cell is G with the keyboard: the pockets' sticks go over into the chest.
TEST_F(KeysAlonePlayTest, GDoesTheSecondActionOfTheLitCellOfTheChestWindow) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->AddItemToInventory(New<Item>("stick", 2));
    const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
    ASSERT_TRUE(chest && chest->IsShown());
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::G);
    RunFor(0.3f);
    if (MireUI::GetWindow<UIItemCountWindow>()->IsShown()) PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_LT(pockets->Data()->GetTotalCountInInventory("stick"), 2);
}

// The lists scroll the lit row or cell into view, whichever way the keys walk, and again after a stack is taken.
TEST_F(KeysAlonePlayTest, TheListsKeepTheLitItemInSight) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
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
        PressKeepingTheLitItemInSight(shown, KeyCode::RightArrow, 3);
        PressKeepingTheLitItemInSight(shown, KeyCode::UpArrow, 14);
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
    }

    const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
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
    EXPECT_TRUE(IsLitItemInSight(chest)) << "after the take " << FocusedIn(chest);
    PressKeepingTheLitItemInSight(chest, KeyCode::LeftArrow, 8);
    Screenshot("keys_list_chest_pockets_after_take");
}

// H unfolds the lit building's cost as the pad's Y does, and folds it back from there.
TEST_F(KeysAlonePlayTest, HUnfoldsTheCostOfTheLitBuildingAndFoldsItBack) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
    const Ref<MireWindowBase> desk = OpenNearest<UIBuildingWindow>("build_desk");
    ASSERT_TRUE(desk && desk->IsShown());
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::DownArrow);
    const Ref<GamepadNavigationItem> building = Focused(desk);
    ASSERT_TRUE(building);
    const auto foot = [&] { return desk->ButtonTips()->GetComponent<TextLabel>()->Text(); };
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
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
    const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
    ASSERT_TRUE(chest && chest->IsShown());
    const auto focusedItemId = [&]() -> std::string {
        const Ref<GamepadNavigationItem> focused = Focused(chest);
        const Ref<UIItemCell> cell = focused ? focused->GetComponent<UIItemCell>() : nullptr;
        return cell && cell->DisplayingItem() ? cell->DisplayingItem()->id : "";
    };
    PressKey(KeyCode::DownArrow);
    for (int press = 0; press < 12 && focusedItemId() != "hammer"; ++press) PressKey(KeyCode::RightArrow);
    ASSERT_EQ(focusedItemId(), "hammer");
    Screenshot("keys_chest_hammer_focused");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    if (MireUI::GetWindow<UIItemCountWindow>()->IsShown()) PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    const int hammers = keeper->GetInventory()->Data()->GetTotalCountInInventory("hammer") +
                        keeper->toolBeltInventory->Data()->GetTotalCountInInventory("hammer");
    EXPECT_EQ(hammers, 1);
    Screenshot("keys_chest_hammer_taken");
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

// In the chest the pockets' stack that the keys light offers H, which stores its kind with the chest's own stack, and
// its tooltip leaves the grid's header readable above it.
TEST_F(KeysAlonePlayTest, AKeyLitPocketStackOffersHToStoreItsKindAndItsTooltipLeavesItsGridsHeaderClear) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);
    // The yard's chest holds two sticks.
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->AddItemToInventory(New<Item>("stick", 3));
    const Ref<MireWindowBase> chest = OpenNearest<UIChestWindow>("chest");
    ASSERT_TRUE(chest && chest->IsShown());
    PressKey(KeyCode::DownArrow);
    RunFor(0.6f);
    const Ref<GamepadNavigationItem> focused = Focused(chest);
    const Ref<UIItemCell> stack = focused ? focused->GetComponent<UIItemCell>() : nullptr;
    ASSERT_TRUE(stack && stack->DisplayingItem() && stack->DisplayingItem()->id == "stick");
    const std::string foot = chest->ButtonTips()->GetComponent<TextLabel>()->Text();
    EXPECT_NE(foot.find("[H] " + MireLocBase::L("tip_move_similar_items")), std::string::npos) << foot;

    const Ref<UITooltip> tooltip = UITooltip::Instance();
    ASSERT_TRUE(tooltip && tooltip->GetSceneObject()->IsActiveInHierarchy() && tooltip->Target())
        << "the lit stack explains itself";
    const Ref<InventoryHeaderWidget> header =
        stack->GetComponentInParent<InventoryWidget>()->GetInventoryHeaderWidget();
    ASSERT_TRUE(header);
    EXPECT_FALSE(tooltip->RootTransform()->WorldRect().Overlaps(RectTransform::Of(header)->WorldRect()))
        << "the tooltip lies over the grid's header";
    Screenshot("keys_chest_pocket_stack_lit");

    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 0) << "H stores the sticks with the chest's";
}

}  // namespace
}  // namespace hollowmere
