/*
 * Lets the player walk through the folders on disk and hands the one they settle on to a callback.
 * The window and the pending callback are both static, so there is one request at a time, and Show
 * reuses a living window. Moves by row, by the Up button or by Show all go through EnterFolder,
 * which sets currentFolder and then redraws path, rows, scroll position and focus from it.
 * Choosing, cancelling, pressing back and Close all end in Finish, which closes the window and
 * answers the callback.
 */
#include "game/mods/workshop/UIFolderPickerWindow.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/mods/code/CodeModLoc.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {

namespace {

// Above the mods window and the creator window that open it.
constexpr int SORTING_ORDER = 490;
constexpr float ROW_INSET = 6;
constexpr float BUTTON_SPACING = 8;
constexpr Vector2 BUTTON_ROW_SIZE{UIWindowBuiltInCode::ContentWidth, 22};
constexpr const char* PARENT_FOLDER_NAME = "..";

// Empty means that there is no way up, whether FolderOf gives nothing or gives the same folder
// back. GoUp and RefreshRows both rely on this.
std::string ParentOf(const std::string& folder) {
    const std::string parent = Path::FolderOf(folder);
    return parent.empty() || parent == folder ? std::string() : parent;
}

std::string StartingFolder(const std::string& startDirectory) {
    if (!startDirectory.empty() && Folder::Exists(startDirectory)) return Path::Full(startDirectory);
    return Path::Full(Application::DataFolder());
}

}  // namespace

REFLECT(UIFolderPickerWindow, UIWindowBuiltInCode) {
    FIELD(pathLabel);
    FIELD(currentFolder);
}

void UIFolderPickerWindow::Show(std::string title, std::string startDirectory, Callback<void(std::string)> chosen) {
    // The new callback is in place before the earlier one is answered, and the earlier one is out
    // of onChosen by then, so Finish cannot answer it a second time.
    const Callback<void(std::string)> replaced = std::exchange(onChosen, std::move(chosen));
    replaced({});
    Ref<UIFolderPickerWindow> window = instance;
    if (!window) {
        window = CreateWindow<UIFolderPickerWindow>("UIFolderPickerWindow", SORTING_ORDER);
        instance = window;
    }
    if (!window->IsShown()) window->Open(nullptr);
    // Set at every call, as a window that is already open must take the title of the new request.
    if (window->windowTitle) window->windowTitle->SetText(title.empty() ? window->DefaultTitle() : title);
    window->ShowTexts();
    window->EnterFolder(StartingFolder(startDirectory));
}

Ref<UIFolderPickerWindow> UIFolderPickerWindow::Instance() { return instance; }

// Again at every opening, since the language may have changed since the window was made.
void UIFolderPickerWindow::ShowTexts() {
    Relabel(upButton, CodeModLoc::L("ui_folder_picker_up", "Up"));
    Relabel(chooseButton, CodeModLoc::L("ui_folder_picker_choose", "Choose"));
    Relabel(cancelButton, CodeModLoc::L("ui_folder_picker_cancel", "Cancel"));
}

std::string UIFolderPickerWindow::DefaultTitle() const {
    return CodeModLoc::L("ui_folder_picker_title", "Choose a folder");
}

void UIFolderPickerWindow::OnDestroy() {
    // A request still open when the window goes belongs to a run that is ending: its caller is gone too, so it is
    // forgotten unanswered rather than answered by the next request.
    if (instance == this) {
        // Only the current window may drop the shared callback; another one being destroyed leaves
        // the pending request alone.
        instance = {};
        onChosen = {};
    }
    UIWindowBuiltInCode::OnDestroy();
}

// The buttons are made without text, and ShowTexts fills them in, so the wording lives in one
// place for the first build and for later openings.
void UIFolderPickerWindow::BuildBody(const Ref<RectTransform>& content) {
    pathLabel = CreateLabel(content, "Path", "", Alignment::Center, bodyTemplate);
    SetFixedSize(RectTransform::Of(pathLabel), {ContentWidth, LineHeight});
    CreateScroll(content, {ContentWidth, FolderListHeight});

    const Ref<RectTransform> buttons = RectTransform::Create("Buttons", content);
    SetFixedSize(buttons, BUTTON_ROW_SIZE);
    const Ref<HorizontalLayoutGroup> layout = buttons->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetChildAlignment(Alignment::Center);
    layout->SetSpacing(BUTTON_SPACING);
    upButton = CreateButton(buttons, "Up", "", {this, &UIFolderPickerWindow::GoUp});
    chooseButton = CreateButton(buttons, "Choose", "", {this, &UIFolderPickerWindow::ChooseCurrent});
    cancelButton = CreateButton(buttons, "Cancel", "", {this, &UIFolderPickerWindow::Cancel});
    ShowTexts();
}

List<std::string> UIFolderPickerWindow::VisibleSubfolders(const std::string& folder) {
    List<std::string> names;
    try {
        for (const std::string& path : Folder::Subfolders(folder)) {
            std::string name = Path::FileName(path);
            // Hidden is judged by the name alone: ".cache" is left out, "Mods" stays.
            if (!name.empty() && name[0] != '.') names.Add(std::move(name));
        }
    } catch (const std::exception& error) {
        Log::Warning("[SteamWorkshopCreator] Cannot list the folder '{}': {}", folder, error.what());
        // Names gathered before the failure are dropped too, so a half-read folder is not shown as
        // if it were complete.
        return {};
    }
    names.Sort(
        [](const std::string& left, const std::string& right) { return Strings::CompareIgnoreCase(left, right) < 0; });
    return names;
}

// A folder that is gone, such as one deleted since its row was made, leaves the window as it was.
// currentFolder has to be set before ShowPath and RefreshRows, which read it.
void UIFolderPickerWindow::EnterFolder(std::string folder) {
    if (!Folder::Exists(folder)) return;
    currentFolder = Path::Full(folder);
    ShowPath();
    RefreshRows();
    RefitFrame();
    if (listScroll) {
        // Movement left over from the previous folder would carry the new list away from its top,
        // which is position 1.
        listScroll->StopMovement();
        listScroll->SetVerticalNormalizedPosition(1);
    }
    FocusFirstRow();
}

void UIFolderPickerWindow::GoUp() {
    const std::string parent = ParentOf(currentFolder);
    if (!parent.empty()) EnterFolder(parent);
}

void UIFolderPickerWindow::ChooseCurrent() { Finish(currentFolder); }

void UIFolderPickerWindow::Cancel() { Finish({}); }

bool UIFolderPickerWindow::OnPressedBack() {
    Cancel();
    return true;
}

// Closing from outside counts as giving up, so the caller still gets its answer.
void UIFolderPickerWindow::Close() { Cancel(); }

void UIFolderPickerWindow::Finish(std::string result) {
    // A second call after closing stops here, so a request is not answered twice.
    if (!isShown) return;
    // The base version is named outright: this class's own Close would lead through Cancel back
    // into Finish.
    UIWindowBuiltInCode::Close();
    // The callback is taken out before it runs, so it may call Show itself and the request it
    // makes stays in onChosen.
    const Callback<void(std::string)> chosen = std::exchange(onChosen, {});
    chosen(std::move(result));
}

// A long path loses its leading folders, so that the end the player is looking at stays readable.
void UIFolderPickerWindow::ShowPath() {
    if (!pathLabel) return;
    const float room = ContentWidth - pathLabel->Margin().Total(Axis::Horizontal);
    std::string tail = currentFolder;
    std::string shown = tail;
    while (pathLabel->PreferredSizeOf(shown).x > room) {
        // The search starts at 1 to skip the slash that the tail begins with after a cut; from 0
        // the tail would never get shorter. "/data/games/mods" becomes "…/games/mods", then
        // "…/mods", and there the loop ends even if the text is still too wide.
        const int slash = Strings::IndexOf(tail, '/', 1);
        if (slash < 0) break;
        tail = tail.substr(slash);
        shown = "…" + tail;
    }
    pathLabel->SetText(shown);
}

void UIFolderPickerWindow::RefreshRows() {
    // Cleared before the check for the list, so ListedFolders never reports the names of an
    // earlier folder.
    listedFolders.Clear();
    if (!listContent) return;
    ClearList();
    if (!ParentOf(currentFolder).empty()) {
        CreateRow("Parent", PARENT_FOLDER_NAME, {this, &UIFolderPickerWindow::GoUp});
    }
    for (const std::string& name : VisibleSubfolders(currentFolder)) {
        listedFolders.Add(name);
        const std::string path = Path::Combine(currentFolder, name);
        // The row keeps its own full path, worked out now, and so does not depend on currentFolder
        // when it is pressed.
        CreateRow("Folder_" + name, name, {this, [this, path] { EnterFolder(path); }});
    }
    // The parent row is not counted in listedFolders, so this text can appear right below "..".
    if (listedFolders.IsEmpty()) {
        const Ref<TextLabel> empty =
            CreateLabel(listContent, "Empty", CodeModLoc::L("ui_folder_picker_empty", "No folders here."),
                        Alignment::Center, bodyTemplate);
        empty->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(RowHeight);
    }
}

void UIFolderPickerWindow::CreateRow(const std::string& name, const std::string& text, Callback<> onPressed) {
    const Ref<RectTransform> rect = RectTransform::Create(name, listContent);
    const Ref<SceneObject> object = rect->GetSceneObject();
    object->AddComponent<LayoutElement>()->SetPreferredHeight(RowHeight);
    const Ref<Image> image = AddCellImage(object);
    const Ref<MireButton> button = object->AddComponent<MireButton>();
    button->SetTargetGraphic(image);
    button->onClick.Add(this, [action = std::move(onPressed)] { action(); });
    object->AddComponent<GamepadNavigationItem>();
    button->SetCallbacksIntoGamepadNavigationItem();

    const Ref<TextLabel> label = CreateLabel(rect, "Label", text, Alignment::Left, bodyTemplate);
    RectTransform::Of(label)->Stretch({ROW_INSET, 0, ROW_INSET, 0});
}

// Does nothing unless a gamepad is in use. The rows have just been replaced, so the controller
// must gather its items again before it can focus one.
void UIFolderPickerWindow::FocusFirstRow() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    if (!navigation || !MireInput::IsGamepadActive()) return;
    navigation->ReinitItems(false);
    // Focusing would otherwise scroll the list, which EnterFolder has just set to its top.
    if (listAutoScroll) listAutoScroll->SetSkipNextAutoscroll(true);
    navigation->FocusOnFirstActive();
}

}  // namespace MirelightTechnology
