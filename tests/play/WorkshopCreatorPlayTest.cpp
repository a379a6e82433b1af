/*
 * Drives the workshop creator window from the main menu against a FolderWorkshopStore under the
 * data folder. BootInCreatorMode comes first in each test: it sets the mod switches, installs the
 * store, writes the config and switches creator mode on, after which PressShiftF11 opens or closes
 * the window. Results are read from the window's state, its console lines and the log.
 */
#include <gtest/gtest.h>

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/SteamWorkshopCreatorConfig.h"
#include "game/mods/workshop/FolderWorkshopStore.h"
#include "game/mods/workshop/SteamWorkshopCreatorService.h"
#include "game/mods/workshop/UISteamWorkshopCreatorWindow.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class WorkshopCreatorPlayTest : public GamePlayTest {
protected:
    // The store and the switches are set through static calls and would outlast the fixture, so
    // both are put back before the base class takes the game down.
    void TearDown() override {
        WorkshopStoreClient::Reset();
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({}));
        GamePlayTest::TearDown();
    }

    // Creator mode switched on the way an author does it: "workshop.json" in the mods folder, then Shift+F10.
    void BootInCreatorMode() {
        // The switches go in before the boot, so that the game comes up with them already in
        // force.
        ModsFeatures::SetSwitches({.modsWindowEnabled = true, .localDataOnly = false});
        BootToMenu();
        store = New<FolderWorkshopStore>(Path::Combine(Application::DataFolder(), "LocalWorkshop"));
        WorkshopStoreClient::Set(store);
        // The text carries a // comment, which strict JSON does not allow, so creator mode comes
        // on only if the config's reader accepts one.
        File::WriteText(ModsPaths::WorkshopConfigPath(), "{\n  \"workshopCreatorMode\": true // an author\n}\n");
        HoldKey(KeyCode::LeftShift);
        PressKey(KeyCode::F10);
        ReleaseKey(KeyCode::LeftShift);
        Step(1);
        // The pack starts with a single file and no thumbnail, which the upload test relies on
        // when it looks for Thumbnail.png.
        pack = Path::Combine(Application::DataFolder(), "MyPack");
        Folder::Create(pack);
        File::WriteText(Path::Combine(pack, "strings.csv"), "key,text\n");
    }

    void PressShiftF11() {
        HoldKey(KeyCode::LeftShift);
        PressKey(KeyCode::F11);
        ReleaseKey(KeyCode::LeftShift);
        Step(1);
    }

    // Gives null both when no window was ever made and when one exists but is hidden.
    static Ref<UISteamWorkshopCreatorWindow> ShownWindow() {
        const Ref<UISteamWorkshopCreatorWindow> window = UISteamWorkshopCreatorWindow::Instance();
        return window && window->IsShown() ? window : nullptr;
    }

    // Searches every line the console holds, so a text left by an earlier step matches too; a wait
    // needs a text that is not there yet.
    bool ConsoleSays(std::string_view text) const {
        const Ref<UISteamWorkshopCreatorWindow> window = UISteamWorkshopCreatorWindow::Instance();
        return window &&
               window->ConsoleLines().Any([&](const std::string& line) { return Strings::Contains(line, text); });
    }

    // Drawing is on only while the pictures are taken. Two steps after each change of size let the
    // layout follow, and the screen ends at 1280x720 whatever it was before.
    void Screenshots(const std::string& name) {
        SetDrawing(Drawing::On);
        for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            ApplyScreenSize(width, height);
            Step(2);
            Screenshot(Format("{}-{}x{}", name, width, height));
        }
        ApplyScreenSize(1280, 720);
        SetDrawing(Drawing::Skipped);
    }

    Ref<FolderWorkshopStore> store;
    std::string pack;
};

TEST_F(WorkshopCreatorPlayTest, ShiftF11CreatesUploadsAndDeletesAnItem) {
    BootInCreatorMode();
    EXPECT_TRUE(log.Contains("[SteamWorkshopCreator] workshopCreatorMode=True")) << log.ToString();
    // The names have to be in sight first, or their absence under the window would show nothing.
    ASSERT_TRUE(FindShown("Info/Corner/Developer"));

    PressShiftF11();
    const Ref<UISteamWorkshopCreatorWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(FindShown("Info/Corner/Developer")) << "the makers' names make way for the console";
    EXPECT_TRUE(ConsoleSays("Steam Workshop Creator ready."));

    Click("CreateTile/CreateNewButton");
    ASSERT_TRUE(window->IsCreatePopupShown());
    // With neither a name nor a folder the item cannot be created; both are given before CanCreate
    // is asked again.
    EXPECT_FALSE(window->CanCreate());
    Click("CreatePopup/NameInput");
    TypeText("Lantern Tongue");
    window->ChooseFolder(pack);
    Step(1);
    EXPECT_TRUE(window->CanCreate());
    // Only strings.csv was written to the pack, so the thumbnail must have come from choosing the
    // folder.
    EXPECT_TRUE(File::Exists(Path::Combine(pack, "Thumbnail.png")));
    Screenshots("workshop-creator-popup");

    Click("CreatePopup/CreateButton");
    RunUntil([&] { return ConsoleSays("Upload complete."); }, 30);
    ASSERT_EQ(window->Service()->Items().Count(), 1);
    EXPECT_TRUE(FindShown("ItemTile/ItemTitle"));
    Screenshots("workshop-creator");

    Click("ItemTile/UploadButton");
    // Creating the item already left "Upload complete." in the console, so that text could not
    // tell when this second upload ends; the wait is for another line and an idle service.
    RunUntil([&] { return !window->Service()->IsBusy() && ConsoleSays("Leaving existing Workshop visibility"); }, 30);

    Click("ItemTile/DeleteButton");
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog && dialog->IsShown());
    // The first button is the one that confirms: the wait below ends only once the item is gone.
    // It is clicked directly, without the pointer.
    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil([&] { return window->Service()->Items().IsEmpty(); }, 30);
    EXPECT_TRUE(ConsoleSays("Deleted on Steam and removed from the local creator list."));

    PressShiftF11();
    EXPECT_FALSE(ShownWindow());
    EXPECT_TRUE(FindShown("Info/Corner/Developer")) << "back over the menu, the names return";
}

TEST_F(WorkshopCreatorPlayTest, TheBackKeyClosesThePopupFirstThenTheWindow) {
    BootInCreatorMode();
    PressShiftF11();
    const Ref<UISteamWorkshopCreatorWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    window->OpenCreatePopup();
    Step(1);

    // The popup must be gone as soon as the call returns, while the window, closed by the second
    // press, is given a step.
    EXPECT_TRUE(window->OnPressedBack());
    EXPECT_FALSE(window->IsCreatePopupShown());
    EXPECT_TRUE(window->IsShown());
    window->OnPressedBack();
    Step(1);
    EXPECT_FALSE(ShownWindow());
}

TEST_F(WorkshopCreatorPlayTest, APadOpensTheCreatePopupFromTheFocusedTile) {
    BootInCreatorMode();
    ConnectPad();
    PressShiftF11();
    const Ref<UISteamWorkshopCreatorWindow> window = ShownWindow();
    ASSERT_TRUE(window);

    PressButton(PadButton::Up);

    const Ref<GamepadNavigationItem> focused = window->GetGamepadNavigationController()->FocusedItem();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->GetSceneObject()->Name(), "CreateNewButton");

    PressButton(PadButton::South);

    EXPECT_TRUE(window->IsCreatePopupShown());
    // The focus has to move into the popup, or the pad would go on acting on the tile behind it.
    const Ref<GamepadNavigationItem> inPopup = window->GetGamepadNavigationController()->FocusedItem();
    ASSERT_TRUE(inPopup);
    EXPECT_TRUE(Strings::Contains(inPopup->GetSceneObject()->Path(), "CreatePopup/"))
        << inPopup->GetSceneObject()->Path();
}

TEST_F(WorkshopCreatorPlayTest, WithTheKeyboardTheFirstArrowLightsAnItem) {
    BootInCreatorMode();
    PressShiftF11();
    const Ref<UISteamWorkshopCreatorWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    PressKey(KeyCode::DownArrow);
    EXPECT_TRUE(window->GetGamepadNavigationController()->FocusedItem());
}

TEST_F(WorkshopCreatorPlayTest, WithoutTheStoreShiftF11OnlySaysSo) {
    BootInCreatorMode();
    // Creator mode is already on at this point, so the store is the one thing lacking when the
    // keys are pressed.
    WorkshopStoreClient::Reset();

    PressShiftF11();

    // Asks Instance rather than ShownWindow, because the window must not even have been made, and
    // ShownWindow gives null for a hidden one as well.
    EXPECT_FALSE(UISteamWorkshopCreatorWindow::Instance());
    EXPECT_TRUE(log.Contains("[SteamWorkshopCreator] Steam is not initialized."));
}

}  // namespace
}  // namespace hollowmere
