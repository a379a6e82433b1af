/*
 * Drives the folder picker inside a running game: folders are made on disk, the picker is asked
 * for one, and clicks, keys, wheel or pad answer it. Requests go through Win32FolderPicker, while
 * the checks read the UIFolderPickerWindow instance and the labels on screen. The fixture keeps
 * the latest answer in an optional, so that no answer can be told from an empty one. Frames are
 * stepped between acting and checking, because input and window changes show only after them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/workshop/UIFolderPickerWindow.h"
#include "game/mods/workshop/Win32FolderPicker.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class FolderPickerPlayTest : public GamePlayTest {
protected:
    // A nested folder gives something to step into, a dotted one has to be left out, and the mixed
    // capitals tell a sort that ignores case from one by byte value.
    void BootWithProjects() {
        BootToMenu();
        projects = Path::Combine(Application::DataFolder(), "Projects");
        for (const char* folder : {"MyMod/Texts", ".hidden", "alpha", "Beta"}) {
            Folder::Create(Path::Combine(projects, folder));
        }
    }

    // The answer lands in chosen, which is not cleared here, so a test that picks more than once
    // must reset it to notice a fresh answer.
    void Pick(std::string title, std::string start) {
        Win32FolderPicker::PickFolder(std::move(title), std::move(start),
                                      {Unowned, [this](std::string path) { chosen = std::move(path); }});
        Step(2);
    }

    // Null stands both for a picker that does not exist and for one that exists but is hidden.
    static Ref<UIFolderPickerWindow> ShownPicker() {
        const Ref<UIFolderPickerWindow> picker = UIFolderPickerWindow::Instance();
        return picker && picker->IsShown() ? picker : nullptr;
    }

    // The placeholder makes a failed comparison say that the label was absent. The object found
    // must carry a TextLabel, since the component is used without a check.
    static std::string Shown(std::string_view pathEnd) {
        const Ref<SceneObject> object = FindShown(pathEnd);
        return object ? object->GetComponent<TextLabel>()->Text() : "<not shown>";
    }

    std::string projects;
    // No value means no answer yet, the empty text means the player gave up, and anything else is
    // the chosen path.
    std::optional<std::string> chosen;
};

TEST_F(FolderPickerPlayTest, ThePlayerStepsIntoAFolderAndChoosesIt) {
    BootWithProjects();
    Pick("Publish which folder?", projects);

    const Ref<UIFolderPickerWindow> picker = ShownPicker();
    ASSERT_TRUE(picker);
    // By byte value the order would be Beta, MyMod, alpha; the expected one ignores case.
    EXPECT_EQ(picker->ListedFolders(), (List<std::string>{"alpha", "Beta", "MyMod"})) << "hidden folders stay out";
    EXPECT_TRUE(Strings::Contains(Shown("UIFolderPickerWindow/GenericWindowLayout/Header/Title"), "Publish"));

    SetDrawing(Drawing::On);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        ApplyScreenSize(width, height);
        Step(2);
        Screenshot(Format("folder-picker-{}x{}", width, height));
    }
    SetDrawing(Drawing::Skipped);

    Click("Folder_MyMod");
    Step(1);
    EXPECT_EQ(picker->CurrentFolder(), Path::Combine(projects, "MyMod"));
    EXPECT_EQ(picker->ListedFolders(), List<std::string>{"Texts"});
    Click("Parent");
    Step(1);
    EXPECT_EQ(picker->CurrentFolder(), projects);
    Click("Folder_MyMod");
    Step(1);
    EXPECT_FALSE(chosen) << "nothing is chosen until the player says so";

    Click("Buttons/Choose");
    Step(1);
    EXPECT_EQ(chosen, Path::Combine(projects, "MyMod"));
    EXPECT_FALSE(ShownPicker());
}

// A long list scrolls under the wheel wherever the pointer is over it, also in the gap between two rows.
TEST_F(FolderPickerPlayTest, TheWheelScrollsALongListWithThePointerBetweenTwoRows) {
    BootWithProjects();
    // Thirty folders, folder10 to folder39, all with two digits, so sorting by text keeps folder10
    // and folder11 next to each other.
    for (int folder = 10; folder < 40; folder++) Folder::Create(Path::Combine(projects, Format("folder{}", folder)));
    Pick("Publish which folder?", projects);
    ASSERT_TRUE(ShownPicker());

    const Vector2 above = CenterOnScreen(FindShown("Folder_folder10")->GetComponent<RectTransform>());
    const Vector2 below = CenterOnScreen(FindShown("Folder_folder11")->GetComponent<RectTransform>());
    const Ref<RectTransform> content = FindShown("Viewport/Content")->GetComponent<RectTransform>();
    const float before = content->AnchoredPosition().y;
    // Halfway between the centres of two neighbouring rows lies the gap: centres at 600 and 560
    // would put the pointer at 580.
    MoveMouse((above + below) / 2);
    TurnWheel(-1);
    Step(2);
    EXPECT_GT(content->AnchoredPosition().y, before + 1) << "the list stays where it was";
}

TEST_F(FolderPickerPlayTest, GivingUpAnswersTheEmptyTextWhicheverWayItIsDone) {
    BootWithProjects();
    for (const std::string way : {"Cancel", "Escape", "Close"}) {
        // Without the reset, the empty text of the round before would satisfy the check even if
        // this way of closing gave no answer.
        chosen.reset();
        Pick("", projects);
        ASSERT_TRUE(ShownPicker()) << way;
        if (way == "Cancel") Click("Buttons/Cancel");
        if (way == "Escape") PressKey(KeyCode::Escape);
        if (way == "Close") Click("Header/Close");
        Step(1);
        EXPECT_EQ(chosen, "") << way;
        EXPECT_FALSE(ShownPicker()) << way;
    }
}

TEST_F(FolderPickerPlayTest, AMissingStartFolderOpensAtTheDataFolderUnderTheDefaultTitle) {
    BootWithProjects();
    Pick("", Path::Combine(projects, "gone"));
    const Ref<UIFolderPickerWindow> picker = ShownPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->CurrentFolder(), Path::Full(Application::DataFolder()));
    EXPECT_EQ(Shown("GenericWindowLayout/Header/Title"), MireLoc::L("ui_folder_picker_title"));
}

TEST_F(FolderPickerPlayTest, ASecondCallerTakesThePickerOverAndTheFirstHearsNothingChosen) {
    BootWithProjects();
    std::optional<std::string> first;
    Win32FolderPicker::PickFolder("", projects, {Unowned, [&first](std::string path) { first = std::move(path); }});
    Pick("", Path::Combine(projects, "alpha"));
    // This is an optional holding the empty text, not an empty optional: the first caller does get
    // an answer.
    EXPECT_EQ(first, "");
    EXPECT_EQ(ShownPicker()->CurrentFolder(), Path::Combine(projects, "alpha"));
}

TEST_F(FolderPickerPlayTest, ARequestOpenWhenThePickerGoesIsForgottenAndTheNextCallerAloneIsAnswered) {
    BootWithProjects();
    std::optional<std::string> first;
    Win32FolderPicker::PickFolder("", projects, {Unowned, [&first](std::string path) { first = std::move(path); }});
    Step(2);
    ASSERT_TRUE(ShownPicker());
    Destroy(ShownPicker()->GetSceneObject());
    Step(2);
    Pick("", projects);
    ASSERT_TRUE(ShownPicker());
    Click("Buttons/Cancel");
    Step(1);
    // Even an empty answer would fail here, unlike when a second caller takes over an open picker.
    EXPECT_FALSE(first) << "the first caller went with the picker";
    EXPECT_EQ(chosen, "");
}

TEST_F(FolderPickerPlayTest, APadStepsIntoTheFocusedFolder) {
    BootWithProjects();
    ConnectPad();
    Step(2);
    Pick("", projects);
    const Ref<UIFolderPickerWindow> picker = ShownPicker();
    ASSERT_TRUE(picker);
    const Ref<GamepadNavigationItem> focused = picker->GetGamepadNavigationController()->FocusedItem();
    ASSERT_TRUE(focused);
    // Focus begins on the row for the parent, so one press down reaches alpha, the first folder in
    // the sorted list.
    EXPECT_EQ(focused->GetSceneObject()->Name(), "Parent");
    PressButton(PadButton::Down);
    Step(1);
    PressButton(PadButton::South);
    Step(2);
    EXPECT_EQ(picker->CurrentFolder(), Path::Combine(projects, "alpha"));
    PressButton(PadButton::East);
    Step(1);
    EXPECT_EQ(chosen, "");
}

TEST_F(FolderPickerPlayTest, ThePickerInGermanAfterItWasMadeInEnglish) {
    BootWithProjects();
    Pick("", projects);
    // The window has been shown once by now, so the labels below are right only if it takes up the
    // new language after it was made.
    Click("Buttons/Cancel");
    GameSettings::Instance()->language = "de";
    ModsBootstrap::ReloadMods(false);
    Pick("", projects);
    EXPECT_EQ(Shown("GenericWindowLayout/Header/Title"), "Ordner wählen");
    EXPECT_EQ(Shown("Buttons/Cancel/MouseFace/Label"), "Abbrechen");
    EXPECT_EQ(Shown("Buttons/Up/MouseFace/Label"), "Hoch");
    EXPECT_EQ(Shown("Buttons/Choose/MouseFace/Label"), "Wählen");
    SetDrawing(Drawing::On);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        ApplyScreenSize(width, height);
        Step(2);
        Screenshot(Format("folder-picker-de-{}x{}", width, height));
    }
}

}  // namespace
}  // namespace hollowmere
