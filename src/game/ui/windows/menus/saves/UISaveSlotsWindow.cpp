/*
 * Fills a scrolling list with a row for each stored game, apart from deleted demo saves, and
 * starts, continues or deletes games from it. Open reads the saves, takes row widgets from a pool,
 * sorts them newest first and lights a first choice; Hide gives the rows back, and the next Open
 * relies on that. Clicks arrive through events that belong to UISaveSlot as a class, so the
 * handlers act just while this window is shown and on top. Continuing and deleting pass through
 * SaveSlotActions, whose callbacks lead back here.
 */
#include "game/ui/windows/menus/saves/UISaveSlotsWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSlotFiles.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/saves/SaveSlotActions.h"
#include "game/ui/windows/menus/saves/SaveSlotWidgets.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"

namespace hollowmere {
namespace {

// The import list defines its own constant with the same value, so a change here does not reach
// that list.
constexpr float FALLBACK_WHEEL_STEP = 80;

}  // namespace

REFLECT(UISaveSlotsWindow, MireWindowBase) {
    FIELD(scroll);
    FIELD(uiSaveSlotTemplate);
}

void UISaveSlotsWindow::Init() {
    // The template is the pattern for the rows and not a row itself, so it is hidden before the
    // first widget is taken.
    uiSaveSlotTemplate->GetSceneObject()->SetActive(false);
    newSaveSlot = TakeSlotWidget();
    // This row is linked to no save. OnSaveSlotSelectedHandler takes a null slot as the wish for a
    // new game.
    newSaveSlot->Show(nullptr, true, false);
    UISaveSlot::OnSaveSlotSelected.Add(this, &UISaveSlotsWindow::OnSaveSlotSelectedHandler);
    UISaveSlot::OnSaveSlotDelete.Add(this, &UISaveSlotsWindow::OnSaveSlotDeletedHandler);
    SmoothMouseWheelScroll::EnsureForItem(scroll, uiSaveSlotTemplate, FALLBACK_WHEEL_STEP);
    MireWindow::Init();
    GetGamepadNavigationController()->loopVerticalNavigation = true;
}

Ref<UISaveSlot> UISaveSlotsWindow::TakeSlotWidget() {
    return SaveSlotWidgets::Take(uiSaveSlotsElementPool, uiSaveSlotTemplate);
}

void UISaveSlotsWindow::Open(Ref<MireWidgetDataBase> record) {
    MireWindow::Open(record);
    ReadSlotsAndDisplay();
    pickedSaveSlot = {};
    UIExtensions::ResetPosition(scroll);
    newSaveSlot->GetSceneObject()->SetActive(true);
    UIExtensions::RefreshContentFitter(GetTransform());
    LightFirstChoice();
}

// With a pad the first row is lit. At the keyboard the newest game is, or the new game's row when there is none, so
// that the first Return loads what the player came to load.
void UISaveSlotsWindow::LightFirstChoice() {
    if (MireInput::IsGamepadActive()) {
        GetGamepadNavigationController()->ReinitItems(true);
    } else {
        LightPreferredItem();
    }
}

Ref<GamepadNavigationItem> UISaveSlotsWindow::GetFocusedNavigationItem() {
    // The list is kept sorted newest first, so its first entry is the newest game.
    const Ref<UISaveSlot> newest =
        showingSlotsElements.IsEmpty() ? Ref<UISaveSlot>(newSaveSlot) : showingSlotsElements.First();
    return newest ? newest->NavigationItem() : nullptr;
}

void UISaveSlotsWindow::ReadSlotsAndDisplay() {
    saveSlotDataList = SaveSystem::SaveSlotDataList();
    newSaveSlot->GetSceneObject()->SetActive(true);
    for (const Ref<SaveSlotData>& slot : saveSlotDataList) {
        // DeleteSlot sets this mark on a demo save and leaves its files, so the save can still
        // turn up in the list read here and has to be skipped.
        if (slot->IsDemoSlotDeleted()) continue;
        // Rows are added to whatever showingSlotsElements holds, so the list has to be empty on
        // entry. After an earlier Open it is Hide that empties it.
        const Ref<UISaveSlot> widget = TakeSlotWidget();
        showingSlotsElements.Add(widget);
        widget->Show(slot, true, false);
    }
    SortSlotsByDateTime();
}

// Ranks the linked saves, then sorts the widgets by that rank. With a game saved on Monday and one
// on Tuesday, Tuesday's gets rank 0 and Monday's rank 1; the rows take those sibling positions,
// and the new game's row, put at 0 last, pushes them down to 1 and 2.
void UISaveSlotsWindow::SortSlotsByDateTime() {
    const SaveSystem::Slots newestFirst = SaveSystem::NewestFirst(
        showingSlotsElements.Map([](const Ref<UISaveSlot>& widget) { return widget->LinkedSaveSlot(); }));
    showingSlotsElements.SortBy(
        [&](const Ref<UISaveSlot>& widget) { return newestFirst.IndexOf(widget->LinkedSaveSlot()); });
    for (int index = 0; index < showingSlotsElements.Count(); ++index) {
        showingSlotsElements[index]->GetTransform()->SetSiblingIndex(index);
    }
    newSaveSlot->GetTransform()->SetSiblingIndex(0);
}

void UISaveSlotsWindow::Hide() {
    MireWindow::Hide();
    SaveSlotWidgets::ReleaseAll(uiSaveSlotsElementPool, showingSlotsElements);
    // The new game's row is not in showingSlotsElements, so ReleaseAll passes it by and it is
    // hidden separately. The reference is weak and stays empty until Init has run, hence the test.
    if (newSaveSlot) newSaveSlot->GetSceneObject()->SetActive(false);
}

void UISaveSlotsWindow::OnSaveSlotSelectedHandler(Ref<SaveSlotData> slot) {
    if (!IsShownAndTop()) return;
    if (!slot) {
        pickedSaveSlot = {};
        Close();
        MainGame::Instance()->StartNewGame(false);
        return;
    }
    Close();
    // The first callback brings this window back, the second notes the save in pickedSaveSlot.
    // They can run after this handler has returned, so slot is captured by value.
    SaveSlotActions::ContinueOnNextTick(slot, {this, [this] { Open(nullptr); }},
                                        {this, [this, slot] { pickedSaveSlot = slot; }});
}

void UISaveSlotsWindow::OnSaveSlotDeletedHandler(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot) {
    if (!IsShownAndTop()) return;
    SaveSlotActions::AskToDelete({this, [this, widget, slot] { DeleteSlot(widget, slot); }});
}

void UISaveSlotsWindow::DeleteSlot(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot) {
    MireUI::GetWindow<UIDialogWindow>()->Close();
    // The demo's files stay; the list only forgets them.
    if (slot->isDemoSave) {
        slot->SetIsDemoSlotDeleted(true);
    } else if (!SaveSystem::Remove(slot)) {
        // Removal failed, so the row stays in the list.
        return;
    }
    // The row may have left the list while the question was open, for example through Hide.
    // Releasing it again would put one widget into the pool twice, and two saves could then be
    // given the same row.
    if (!showingSlotsElements.Contains(widget)) return;
    showingSlotsElements.Remove(widget);
    SaveSlotWidgets::Release(uiSaveSlotsElementPool, widget);
    if (!slot->isDemoSave) ReleaseBackupsOf(slot);
    UIExtensions::RefreshContentFitter(GetTransform());
    LightFirstChoice();
}

// A deleted game takes its backups along, so their entries go too.
void UISaveSlotsWindow::ReleaseBackupsOf(const Ref<SaveSlotData>& slot) {
    const SaveSlotFiles files(SaveSystem::SaveFolder(), slot->slotName);
    // The loop takes rows out of the list, so it walks a snapshot.
    for (const Ref<UISaveSlot>& shown : showingSlotsElements.Snapshot()) {
        const Ref<SaveSlotData> listed = shown->LinkedSaveSlot();
        bool isBackup = false;
        for (int generation = 1; generation <= SaveSlotFiles::BACKUP_COUNT; ++generation) {
            // A demo save does not count as a backup even when its name matches one.
            isBackup |= !listed->isDemoSave && listed->slotName == files.NameOf(generation);
        }
        if (!isBackup) continue;
        showingSlotsElements.Remove(shown);
        SaveSlotWidgets::Release(uiSaveSlotsElementPool, shown);
    }
}

void UISaveSlotsWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    // Items outside a save row, and a window without a tips bar, get the base class's tips.
    const Ref<UISaveSlot> widget = item ? item->GetComponentInParent<UISaveSlot>() : Ref<UISaveSlot>();
    if (!widget || !mireButtonTips) {
        MireWindow::PrintTips(item);
        return;
    }
    List<MireGameKeyTip> tips{MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)};
    if (widget->CanDeleteSaveSlot()) tips.Add({GameKey::SaveDelete, "ui_save_slot_delete", true, false});
    mireButtonTips->Print(tips);
}

void UISaveSlotsWindow::InitCloseButton(Ref<MireButton> button) {
    button->onClick.Add(this, &UISaveSlotsWindow::CloseAndReturn);
}

void UISaveSlotsWindow::CloseAndReturn() {
    Close();
    ReturnToPreviousWindow();
}

bool UISaveSlotsWindow::OnPressedBack() {
    MireWindow::OnPressedBack();
    ReturnToPreviousWindow();
    return true;
}

void UISaveSlotsWindow::ReturnToPreviousWindow() { MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr); }

}  // namespace hollowmere
