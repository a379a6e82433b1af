/*
 * Shows a fixed row of save slots and starts, continues, deletes or imports a game in the one
 * chosen. The widgets are set up beforehand and stay in place; ReadSlotsAndDisplay pairs them by
 * position with the saves from SaveSystem, and a missing save makes an empty slot. Towards
 * SaveSystem, MainGame and the import window slots count from 1, while the lists here count from
 * 0. UISaveSlot's events reach this window for other windows' rows too, so the handlers first
 * check that the widget is one of its own. The import key works on focusedSaveSlot, which the
 * handlers and PrintTips keep up to date.
 */
#include "game/ui/windows/menus/saves/UISaveSlotsWindowLimited.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/saves/SaveSlotActions.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"

namespace hollowmere {

REFLECT(UISaveSlotsWindowLimited, MireWindowBase) {
    FIELD(saveSlots);
    FIELD(importSaveGameKey);
    FIELD(importSaveTipLocale);
}

void UISaveSlotsWindowLimited::Init() {
    UISaveSlot::OnSaveSlotSelectedWithSlot.Add(this, &UISaveSlotsWindowLimited::OnSaveSlotSelectedHandler);
    UISaveSlot::OnSaveSlotDelete.Add(this, &UISaveSlotsWindowLimited::OnSaveSlotDeletedHandler);
    UISaveSlot::OnSaveSlotImport.Add(this, &UISaveSlotsWindowLimited::OnSaveSlotImportHandler);
    UISaveSlot::OnSaveSlotEntered.Add(this, &UISaveSlotsWindowLimited::OnSaveSlotEnteredHandler);
    MireWindow::Init();
    GetGamepadNavigationController()->loopVerticalNavigation = true;
}

void UISaveSlotsWindowLimited::Open(Ref<MireWidgetDataBase> record) {
    MireWindow::Open(record);
    ReadSlotsAndDisplay();
    // Gives the import key a target before the player has touched a slot.
    focusedSaveSlot = GetFirstAvailableSaveSlot();
    UIExtensions::RefreshContentFitter(GetTransform());
    FocusFirstWithGamepad();
}

void UISaveSlotsWindowLimited::Hide() { MireWindow::Hide(); }

void UISaveSlotsWindowLimited::FocusFirstWithGamepad() {
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
}

void UISaveSlotsWindowLimited::ReadSlotsAndDisplay() {
    saveSlotDataList = SaveSystem::GetLimitedSaveSlotsData();
    hasImportableSaveSlots = SaveSystem::HasImportableSaveSlotsForLimitedSlots();
    // Both bounds are needed: the window may hold fewer widgets than there are slots, or more.
    for (int index = 0; index < SaveSystem::LIMITED_SAVE_SLOTS_COUNT && index < saveSlots.Count(); ++index) {
        if (!saveSlots[index]) continue;
        // A save list shorter than the row of widgets leaves the rest empty. With one save listed,
        // the first widget gets it and the others get null.
        const Ref<SaveSlotData> slot = index < saveSlotDataList.Count() ? saveSlotDataList[index] : nullptr;
        saveSlots[index]->Show(slot, true, hasImportableSaveSlots);
    }
}

Ref<UISaveSlot> UISaveSlotsWindowLimited::GetFirstAvailableSaveSlot() const {
    for (const Weak<UISaveSlot>& widget : saveSlots) {
        if (widget) return widget;
    }
    return {};
}

// Turns a widget into its slot number, counted from 1: the widget at entry 2 gives 3. A widget
// from another window gives -1, which is how IsLimitedWindowSlot tells them apart.
int UISaveSlotsWindowLimited::GetSlotIndex(const Ref<UISaveSlot>& widget) const {
    for (int index = 0; index < SaveSystem::LIMITED_SAVE_SLOTS_COUNT && index < saveSlots.Count(); ++index) {
        // Without the test of widget, a null widget would match a list entry that is itself empty.
        if (widget && saveSlots[index] == widget) return index + 1;
    }
    return -1;
}

void UISaveSlotsWindowLimited::OnSaveSlotSelectedHandler(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot) {
    if (!IsShownAndTop() || !IsLimitedWindowSlot(widget)) return;
    focusedSaveSlot = widget;
    // The check above has found the widget among this window's slots, so the number is at least 1.
    const int index = GetSlotIndex(widget);
    Close();
    if (!slot) {
        MainGame::Instance()->StartNewGameInLimitedSaveSlot(index, false);
        return;
    }
    SaveSlotActions::ContinueOnNextTick(slot, {this, [this] { Open(nullptr); }});
}

void UISaveSlotsWindowLimited::OnSaveSlotDeletedHandler(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot) {
    // An empty slot has nothing to delete.
    if (!IsShownAndTop() || !IsLimitedWindowSlot(widget) || !slot) return;
    SaveSlotActions::AskToDelete({this, [this, widget, slot] { DeleteSlot(widget, slot); }});
}

void UISaveSlotsWindowLimited::DeleteSlot(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot) {
    MireUI::GetWindow<UIDialogWindow>()->Close();
    if (!SaveSystem::Remove(slot)) return;
    // Back from the slot number to a list position. A widget that is not found gives -1 - 1 = -2,
    // which the range check turns away.
    const int index = GetSlotIndex(widget) - 1;
    if (index >= 0 && index < saveSlotDataList.Count()) saveSlotDataList[index] = nullptr;
    // The widget is not removed as in the unlimited list; it stays in place as an empty slot, and
    // the entry above is set to null so that later slots keep their positions.
    widget->Show(nullptr, true, hasImportableSaveSlots);
    UIExtensions::RefreshContentFitter(GetTransform());
    FocusFirstWithGamepad();
}

void UISaveSlotsWindowLimited::OnSaveSlotImportHandler(Ref<UISaveSlot> widget) {
    if (!IsShownAndTop() || !IsLimitedWindowSlot(widget)) return;
    focusedSaveSlot = widget;
    OnPressedImportSave();
}

void UISaveSlotsWindowLimited::OnSaveSlotEnteredHandler(Ref<UISaveSlot> widget) {
    // Asks for isShown and not for IsShownAndTop, so the focus follows the player even while
    // another window lies on top.
    if (isShown && IsLimitedWindowSlot(widget)) focusedSaveSlot = widget;
}

// Returns true when the import window was opened and false when there was nothing to do: no
// importable game, no target, or a target that takes no import. For the second slot it opens the
// window with target 2, and a finished import comes back through RefreshAfterImport.
bool UISaveSlotsWindowLimited::OnPressedImportSave() {
    if (!IsShownAndTop() || !hasImportableSaveSlots) return false;
    const Ref<UISaveSlot> target = focusedSaveSlot ? Ref<UISaveSlot>(focusedSaveSlot) : GetFirstAvailableSaveSlot();
    if (!target || !target->CanImportSaveSlot()) return false;
    const int index = GetSlotIndex(target);
    if (index < 1) return false;
    MireUI::GetWindow<UISaveSlotsWindowLimitedPopUp>()->Open(
        New<UISaveSlotsWindowLimitedPopUpData>(index, Callback<>{this, &UISaveSlotsWindowLimited::RefreshAfterImport}));
    return true;
}

void UISaveSlotsWindowLimited::RefreshAfterImport() {
    ReadSlotsAndDisplay();
    UIExtensions::RefreshContentFitter(GetTransform());
    FocusFirstWithGamepad();
}

GameKeyDelegates UISaveSlotsWindowLimited::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    // A key that the base class has already bound keeps its binding.
    if (!keys.Contains(importSaveGameKey))
        keys.Add(importSaveGameKey, {this, &UISaveSlotsWindowLimited::OnPressedImportSave});
    return keys;
}

void UISaveSlotsWindowLimited::PrintTips(Ref<GamepadNavigationItem> item) {
    MireWindow::PrintTips(item);
    const Ref<UISaveSlot> widget = item ? item->GetComponentInParent<UISaveSlot>() : Ref<UISaveSlot>();
    if (!IsLimitedWindowSlot(widget) || !mireButtonTips) return;
    // The tips describe this slot, so the import key has to act on the same one.
    focusedSaveSlot = widget;
    List<MireGameKeyTip> tips{MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)};
    if (widget->CanDeleteSaveSlot()) tips.Add({GameKey::SaveDelete, "ui_save_slot_delete", true, false});
    if (widget->CanImportSaveSlot())
        tips.Add({importSaveGameKey, importSaveTipLocale, true, !MireInput::HasKeyboardKey(importSaveGameKey)});
    mireButtonTips->Print(tips);
}

void UISaveSlotsWindowLimited::InitCloseButton(Ref<MireButton> button) {
    button->onClick.Add(this, &UISaveSlotsWindowLimited::CloseAndReturn);
}

void UISaveSlotsWindowLimited::CloseAndReturn() {
    Close();
    ReturnToPreviousWindow();
}

bool UISaveSlotsWindowLimited::OnPressedBack() {
    MireWindow::OnPressedBack();
    ReturnToPreviousWindow();
    return true;
}

void UISaveSlotsWindowLimited::ReturnToPreviousWindow() { MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr); }

}  // namespace hollowmere
