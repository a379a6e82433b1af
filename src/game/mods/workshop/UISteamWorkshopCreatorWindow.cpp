/*
 * Runs the window in which players create, upload and delete their Steam Workshop items. Toggle
 * makes the single window on first use and afterwards opens or closes it. The store work belongs
 * to a service that OnCreate makes and OnFrame ticks; it reports back through two events, one
 * adding console lines and the other rebuilding the tiles. The create popup gathers a name, a tag
 * and a folder, and CanCreate decides from these whether PressCreate may pass them on to the
 * service.
 */
#include "game/mods/workshop/UISteamWorkshopCreatorWindow.h"

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/SteamWorkshopCreatorConfig.h"
#include "game/mods/workshop/SteamWorkshopCreatorService.h"
#include "game/mods/workshop/Win32FolderPicker.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace hollowmere {

REFLECT(UISteamWorkshopCreatorWindow, MireWindowBase) {}

namespace {

constexpr int SORTING_ORDER = 500;
constexpr float REFERENCE_HEIGHT = 720;
constexpr Color CREATE_TILE_COLOR{0.28f, 0.18f, 0.12f, 1};
constexpr Color ITEM_TILE_COLOR{0.24f, 0.17f, 0.13f, 1};

// The reference is weak, so it does not keep the window alive, and Instance comes back empty once
// the window is gone.
Weak<UISteamWorkshopCreatorWindow>& InstanceSlot() {
    static Weak<UISteamWorkshopCreatorWindow> instance;
    return instance;
}

// The layout is drawn for a canvas of about 1280x720, larger than the game's own, which is made for pixel art: the
// window scales in whole steps from there, so that its panels fit the screen and its text stays crisp.
float CreatorScaleFactor() {
    // A height of 900 gives 1.25 and so 1, 1440 gives 2 and 2160 gives 3. The lower bound matters
    // for very small screens: 300 gives 0.42, which would round to a scale of 0.
    return std::max(1.0f, Math::Round(static_cast<float>(Screen::Height()) / REFERENCE_HEIGHT));
}

Ref<UISteamWorkshopCreatorWindow> CreateInstance() {
    const Ref<RectTransform> rect = RectTransform::Create("UISteamWorkshopCreatorWindow");
    const Ref<SceneObject> object = rect->GetSceneObject();
    KeepAcrossScenes(object);
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SORTING_ORDER);
    canvas->SetReceivesPointer(true);
    object->AddComponent<CanvasScaler>()->SetScaleFactor(CreatorScaleFactor());
    object->AddComponent<GamepadNavigationController>();
    // The window goes on last, when the canvas, the scaler that OnFrame looks up and the
    // navigation controller are already on the object.
    const Ref<UISteamWorkshopCreatorWindow> window = object->AddComponent<UISteamWorkshopCreatorWindow>();
    window->Init();
    return window;
}

}  // namespace

// tagIndex has a meaning only against this list: TagMod is at 2 with voice-over enabled and at 1
// without. The list is never empty, so index 0 can be read without a check.
List<std::string> UISteamWorkshopCreatorWindow::TagOptions() {
    if (EnableVoiceOverWorkshopType) return {TagTranslation, TagVoiceOver, TagMod};
    return {TagTranslation, TagMod};
}

Ref<UISteamWorkshopCreatorWindow> UISteamWorkshopCreatorWindow::Instance() { return InstanceSlot().Get(); }

void UISteamWorkshopCreatorWindow::Toggle() {
    if (!SteamWorkshopCreatorConfig::Enabled()) return;
    if (!WorkshopStoreClient::Get().IsInitialized()) {
        Log::Message("[SteamWorkshopCreator] Steam is not initialized.");
        return;
    }
    Ref<UISteamWorkshopCreatorWindow> window = Instance();
    if (!window) {
        window = CreateInstance();
        // Stored before Open, so that Instance already finds the window while it is opening.
        InstanceSlot() = window;
        window->Open(New<MireWidgetDataBase>());
    } else if (window->IsShown()) {
        window->Close();
    } else {
        window->Open(New<MireWidgetDataBase>());
    }
}

void UISteamWorkshopCreatorWindow::OnCreate() {
    MireWindow::OnCreate();
    service = New<SteamWorkshopCreatorService>();
    // Both handlers cope with an interface that is not built yet: AppendConsole keeps the line for
    // later and RefreshTiles returns.
    service->Logged.Add(this, &UISteamWorkshopCreatorWindow::AppendConsole);
    service->ItemsChanged.Add(this, &UISteamWorkshopCreatorWindow::RefreshTiles);
    BorrowLook();
    BuildInterface();
}

void UISteamWorkshopCreatorWindow::OnDestroy() {
    if (service) {
        // The handlers come off before Dispose, so nothing the service raises while shutting down
        // reaches a window that is being destroyed. Clearing the reference afterwards makes the
        // null checks elsewhere hold.
        service->Logged.Remove(this, &UISteamWorkshopCreatorWindow::AppendConsole);
        service->ItemsChanged.Remove(this, &UISteamWorkshopCreatorWindow::RefreshTiles);
        service->Dispose();
        service = {};
    }
    if (InstanceSlot().Get() == this) InstanceSlot() = {};
    MireWindow::OnDestroy();
}

void UISteamWorkshopCreatorWindow::OnFrame() {
    MireWindow::OnFrame();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    // Follows changes of the screen height while the window lives. The scaler is touched only when
    // the step changes, and the console is then scrolled again because its layout has changed with
    // it.
    if (scaler && scaler->ScaleFactor() != CreatorScaleFactor()) {
        scaler->SetScaleFactor(CreatorScaleFactor());
        ScrollConsoleToEnd();
    }
    // Unscaled time keeps the service going at normal speed even when the game's own time is
    // slowed or stopped.
    if (service) service->Tick(Time::UnscaledDeltaTime());
}

// The window's console reaches the menu's corner, so the makers' names there make way while it is open.
void UISteamWorkshopCreatorWindow::Open(Ref<MireWidgetDataBase> data) {
    MireWindow::Open(data);
    if (const Ref<MainGame> game = MainGame::Instance()) {
        // The call stands first so that it runs even when the flag is already set. A true from an
        // earlier opening is kept, because Close still has to bring the panel back.
        hidMenuInfoPanel = game->HideMainMenuInfoPanel() || hidMenuInfoPanel;
    }
    HideCreatePopup();
    RefreshTiles();
    AppendConsole("Steam Workshop Creator ready.");
}

void UISteamWorkshopCreatorWindow::Close() {
    HideCreatePopup();
    MireWindow::Close();
    const Ref<MainGame> game = MainGame::Instance();
    // The panel returns only if this window hid it, so one hidden for another reason stays hidden.
    if (game && hidMenuInfoPanel) game->ShowMainMenuInfoPanelAsItBelongs();
    hidMenuInfoPanel = false;
}

bool UISteamWorkshopCreatorWindow::OnPressedBack() {
    // The first press closes just the popup; the next one reaches the window itself.
    if (IsCreatePopupShown()) {
        HideCreatePopup();
        return true;
    }
    return MireWindow::OnPressedBack();
}

bool UISteamWorkshopCreatorWindow::IsCreatePopupShown() const { return createOverlay && createOverlay->IsActiveSelf(); }

void UISteamWorkshopCreatorWindow::HideCreatePopup() {
    // Returning early spares the navigation a rebuild when nothing was shown, and the check also
    // covers a missing overlay.
    if (!IsCreatePopupShown()) return;
    createOverlay->SetActive(false);
    RefreshNavigation();
}

void UISteamWorkshopCreatorWindow::AppendConsole(std::string line) {
    if (line.empty()) return;
    const DateTime now = DateTime::Now();
    consoleLines.Add(Format("[{}] {}", now.ToString("HH:mm:ss"), line));
    while (consoleLines.Count() > MaxConsoleLines) consoleLines.RemoveAt(0);
    // The line has been stored by now, so those logged before the label exists show up with the
    // next line after it does. The whole text is joined anew each time, which also removes the
    // oldest lines dropped above.
    if (!consoleText) return;
    consoleText->SetText(Strings::Join("\n", consoleLines));
    ScrollConsoleToEnd();
}

void UISteamWorkshopCreatorWindow::ScrollConsoleToEnd() {
    if (!consoleScroll) return;
    // The content must take its new height first, or the position would be worked out from the old
    // one and the latest line could stay out of view. Position 0 is the bottom.
    Layout::RebuildNow(consoleScroll->Content());
    consoleScroll->SetNormalizedPosition(Axis::Vertical, 0);
}

void UISteamWorkshopCreatorWindow::RefreshTiles() {
    if (!tilesContent || !service) return;
    // Destroyed at once rather than later, so that the layout rebuild and the navigation refresh
    // below do not count the old tiles along with the new.
    for (const Ref<Transform>& tile : tilesContent->GetTransform()->Children()) DestroyNow(tile->GetSceneObject());
    AddCreateTile();
    for (const Ref<SteamWorkshopItemRecord>& record : service->Items().Items()) AddItemTile(record);
    Layout::RebuildNow(RectTransform::Of(tilesContent));
    RefreshNavigation();
}

void UISteamWorkshopCreatorWindow::RefreshNavigation() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    if (!navigation || !MireInput::IsGamepadActive()) return;
    if (IsCreatePopupShown()) {
        // While the popup is up, only its own items are handed over, so the gamepad cannot move to
        // the tiles behind it.
        navigation->ReinitItems(true, createOverlay->GetComponentsInChildren<GamepadNavigationItem>());
        return;
    }
    navigation->ReinitItems(false);
    if (const Ref<GamepadNavigationItem> first = GetFocusedNavigationItem()) navigation->SetFocusedItem(first);
}

Ref<GamepadNavigationItem> UISteamWorkshopCreatorWindow::GetFocusedNavigationItem() {
    // No item is named while the popup is up, since the create button lies behind it.
    if (IsCreatePopupShown() || !createNewButton) return {};
    return createNewButton->GetComponent<GamepadNavigationItem>();
}

void UISteamWorkshopCreatorWindow::AddCreateTile() {
    const Ref<RectTransform> tile = CreatePanel(RectTransform::Of(tilesContent), "CreateTile", CREATE_TILE_COLOR);
    tile->SetSizeDelta({0, ItemTileHeight});
    tile->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(ItemTileHeight);
    const Ref<MireButton> button =
        CreateRedButton(tile, "CreateNewButton", "Create new workshop item", {this, [this] { OpenCreatePopup(); }});
    button->GetRectTransform()->Stretch({12, 7, 12, 7});
    // Each refresh destroys the previous button, so the reference has to move to the new one for
    // gamepad focus to find it.
    createNewButton = button;
}

void UISteamWorkshopCreatorWindow::AddItemTile(const Ref<SteamWorkshopItemRecord>& record) {
    const Ref<RectTransform> tile = CreatePanel(RectTransform::Of(tilesContent), "ItemTile", ITEM_TILE_COLOR);
    tile->SetSizeDelta({0, ItemTileHeight});
    tile->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(ItemTileHeight);
    const Ref<TextLabel> title = CreateLabel(tile, "ItemTitle", record->title, true, Alignment::Left);
    const Ref<RectTransform> titleRect = RectTransform::Of(title);
    titleRect->SetAnchors({0, 0.5f}, {1, 1});
    // The title takes the upper half of the tile and the line below it the lower half. Both stop
    // 180 short of the right edge to leave room for the two buttons.
    titleRect->SetOffsets({12, 0}, {-180, 0});
    const Ref<TextLabel> meta =
        CreateLabel(tile, "ItemMeta", Format("{}  {}", record->tag, record->publishedFileId), false, Alignment::Left);
    const Ref<RectTransform> metaRect = RectTransform::Of(meta);
    metaRect->SetAnchors({0, 0}, {1, 0.5f});
    metaRect->SetOffsets({12, 0}, {-180, 0});

    const Ref<RectTransform> remove =
        CreateRedButton(tile, "DeleteButton", "Delete", {this, [this, record] { ConfirmDelete(record); }})
            ->GetRectTransform();
    remove->SetAnchors({1, 0.5f}, {1, 0.5f});
    remove->SetPivot({1, 0.5f});
    remove->SetAnchoredPosition({-8, 0});
    const Ref<RectTransform> upload =
        CreateRedButton(tile, "UploadButton", "Upload", {this, [this, record] { service->Upload(record); }})
            ->GetRectTransform();
    upload->SetAnchors({1, 0.5f}, {1, 0.5f});
    upload->SetPivot({1, 0.5f});
    // Counted from the tile's right edge: 8 of margin, the width of the delete button and 8 of
    // gap. With a delete button 70 wide, the upload button ends at -86.
    upload->SetAnchoredPosition({-(16 + remove->SizeDelta().x), 0});
}

// Each opening starts from an empty form, so nothing of an earlier attempt can be submitted by
// mistake. With no folder selected, RefreshCreateButton leaves the create button disabled.
void UISteamWorkshopCreatorWindow::OpenCreatePopup() {
    selectedFolder.clear();
    tagIndex = 0;
    if (nameInput) nameInput->SetTextWithoutNotify({});
    if (tagSwitch) tagSwitch->UpdateField(0, false);
    if (tagValueLabel) tagValueLabel->SetText(TagOptions()[0]);
    if (folderPathLabel) folderPathLabel->SetText("No folder selected");
    RefreshCreateButton();
    if (createOverlay) {
        createOverlay->SetActive(true);
        // The last sibling is drawn over the others, so the popup covers the rest of the window.
        createOverlay->GetTransform()->SetAsLastSibling();
    }
    // Has to follow SetActive, because RefreshNavigation chooses its items by whether the popup is
    // shown.
    RefreshNavigation();
}

void UISteamWorkshopCreatorWindow::SetTagIndex(int index) {
    // Clamping keeps every later TagOptions()[tagIndex] within the list: with two tags, 5 becomes
    // 1 and -1 becomes 0.
    tagIndex = std::clamp(index, 0, TagOptions().Count() - 1);
    if (tagValueLabel) tagValueLabel->SetText(TagOptions()[tagIndex]);
    RefreshCreateButton();
}

// Looks at the disk at every call, so a folder deleted after it was picked no longer counts. A
// missing name field reads as a blank name and gives false, which lets PressCreate use nameInput
// without a check of its own.
bool UISteamWorkshopCreatorWindow::CanCreate() const {
    const std::string name = nameInput ? nameInput->Text() : std::string();
    return !Strings::IsBlank(name) && !selectedFolder.empty() && Folder::Exists(selectedFolder) &&
           !Strings::IsBlank(TagOptions()[tagIndex]);
}

void UISteamWorkshopCreatorWindow::RefreshCreateButton() {
    if (createSubmitButton) createSubmitButton->SetInteractable(CanCreate());
}

void UISteamWorkshopCreatorWindow::PickFolder() {
    // Starts from the folder picked before, if it still exists, so that a small correction does
    // not mean walking there again from the mods folder.
    const std::string start =
        !selectedFolder.empty() && Folder::Exists(selectedFolder) ? selectedFolder : ModsPaths::Root();
    Win32FolderPicker::PickFolder("Select workshop item folder", start,
                                  {this, [this](std::string folder) { ChooseFolder(folder); }});
}

void UISteamWorkshopCreatorWindow::ChooseFolder(const std::string& folder) {
    // An empty or vanished folder keeps the earlier choice and its label.
    if (folder.empty() || !Folder::Exists(folder)) return;
    selectedFolder = folder;
    if (folderPathLabel) folderPathLabel->SetText(folder);
    if (service) service->EnsureThumbnail(folder);
    RefreshCreateButton();
}

void UISteamWorkshopCreatorWindow::PressCreate() {
    // Asked again here, since the button shows the state of its last refresh and the folder may
    // have disappeared since.
    if (!CanCreate() || !service) return;
    const std::string name = Strings::Trim(nameInput->Text());
    const std::string tag = TagOptions()[tagIndex];
    // Hiding the popup leaves selectedFolder as it is; only the next OpenCreatePopup clears it, so
    // it can still be passed on below.
    HideCreatePopup();
    service->CreateAndUpload(name, tag, selectedFolder);
}

void UISteamWorkshopCreatorWindow::ConfirmDelete(Ref<SteamWorkshopItemRecord> record) {
    Ref<UIDialogWindow> dialog;
    try {
        dialog = MireUI::GetWindow<UIDialogWindow>();
    } catch (const std::exception&) {
        // A failed lookup is treated like a missing dialog.
        dialog = nullptr;
    }
    if (!dialog) {
        // With no dialog to ask through, the item is deleted straight away.
        service->Delete(record);
        return;
    }
    // Where there is a dialog, deletion waits for this callback, which carries the record along;
    // the empty one passed after it means that declining changes nothing.
    const Callback<> yes{this, [this, record] { service->Delete(record); }};
    const Ref<UIDialogWindowData> data = New<UIDialogWindowData>(
        std::string("Delete workshop item"),
        std::string("This deletes the item on Steam and removes it from the local creator list. Files in the linked "
                    "folder are not deleted."),
        yes, Callback<>());
    data->SetShowCloseButton(true);
    dialog->Open(data);
}

}  // namespace hollowmere
