/*
 * Lists the games that can be imported and copies the chosen one into the slot named by the record
 * the window was opened with. A selection leads to a question; on yes, a routine announces the
 * save, waits a frame and starts the import, and OnImportFinished closes the window and reports
 * back. Rows come from a pool on Open and return to it on Hide. The window beneath is left open,
 * so closing this one is enough to get back to it.
 */
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/localization/MireLocBase.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/saves/SaveSlotWidgets.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindowLimited.h"

namespace hollowmere {
namespace {

constexpr float FALLBACK_WHEEL_STEP = 80;

}  // namespace

REFLECT(UISaveSlotsWindowLimitedPopUpData, MireWidgetDataBase) {}

void UISaveSlotsWindowLimitedPopUpData::Construct(int slotIndex, Callback<> imported) {
    targetSlotIndex = slotIndex;
    onImported = std::move(imported);
}

REFLECT(UISaveSlotsWindowLimitedPopUp, MireWindowBase) {
    FIELD(scroll);
    FIELD(uiSaveSlotTemplate);
}

void UISaveSlotsWindowLimitedPopUp::Init() {
    uiSaveSlotTemplate->GetSceneObject()->SetActive(false);
    UISaveSlot::OnSaveSlotSelectedWithSlot.Add(this, &UISaveSlotsWindowLimitedPopUp::OnSaveSlotSelectedHandler);
    // The scroll area is optional, here and in Open; the template is not.
    if (scroll) SmoothMouseWheelScroll::EnsureForItem(scroll, uiSaveSlotTemplate, FALLBACK_WHEEL_STEP);
    GetGamepadNavigationController()->loopVerticalNavigation = true;
    MireWindow::Init();
}

// Aims at slot 1 with an empty callback, as there is no slot window to refresh.
void UISaveSlotsWindowLimitedPopUp::TestDraw() { Open(New<UISaveSlotsWindowLimitedPopUpData>(1, Callback<>())); }

void UISaveSlotsWindowLimitedPopUp::Open(Ref<UISaveSlotsWindowLimitedPopUpData> record) {
    MireWindow::Open(record);
    ReadSlotsAndDisplay();
    if (scroll) UIExtensions::ResetPosition(scroll);
    UIExtensions::RefreshContentFitter(GetTransform());
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
}

void UISaveSlotsWindowLimitedPopUp::ReadSlotsAndDisplay() {
    importableSaveSlots = SaveSystem::GetImportableSaveSlotsForLimitedSlots();
    // Rows appear in the order SaveSystem returns them; nothing is sorted here. They are added to
    // showingSlotsElements, which Hide must have emptied since the last Open.
    for (const Ref<SaveSlotData>& slot : importableSaveSlots) {
        const Ref<UISaveSlot> widget = SaveSlotWidgets::Take(uiSaveSlotsElementPool, uiSaveSlotTemplate);
        showingSlotsElements.Add(widget);
        widget->Show(slot, false, false);
        // Pooled widgets are reused for other saves, so the label is set anew for each row.
        widget->SetSourceLabel(SaveSystem::GetLimitedSaveSlotSourceLabel(slot));
    }
}

void UISaveSlotsWindowLimitedPopUp::Hide() {
    SaveSlotWidgets::ReleaseAll(uiSaveSlotsElementPool, showingSlotsElements);
    MireWindow::Hide();
}

void UISaveSlotsWindowLimitedPopUp::OnSaveSlotSelectedHandler(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot) {
    // The fixed slots raise this same event, so the widget has to be one of the rows listed here.
    if (!IsShownAndTop() || !showingSlotsElements.Contains(widget) || !slot) return;
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    // The answer comes after this handler has returned, so the callback holds its own reference to
    // the slot. The question is closed before the import begins.
    const Callback<> yes{this, [this, slot] {
                             MireUI::GetWindow<UIDialogWindow>()->Close();
                             StartRoutine(ImportAfterOverlayShown(slot));
                         }};
    dialog->Open(New<UIDialogWindowData>(MireLocBase::L("save_import_confirm"),
                                         MireLocBase::L("save_import_confirm_txt"), yes,
                                         Callback<>{dialog, &UIDialogWindow::Close}));
}

// The saving overlay must be on screen before the copy holds up the frame.
Routine UISaveSlotsWindowLimitedPopUp::ImportAfterOverlayShown(Ref<SaveSlotData> slot) {
    // The slot is passed by value because the routine outlives the call that started it: a
    // reference parameter could dangle after the wait below.
    SaveSystem::TriggerOnSaveStartEvent(true);
    co_await NextFrame();
    SaveSystem::ImportSaveToLimitedSlot(slot, data->TargetSlotIndex(),
                                        {this, &UISaveSlotsWindowLimitedPopUp::OnImportFinished}, false);
}

void UISaveSlotsWindowLimitedPopUp::OnImportFinished(bool succeeded) {
    if (!succeeded) return;
    // Copied before Close, so that the call below does not depend on the record still being there.
    // Closing comes first, so the slot window refreshes with this one already out of the way.
    const Callback<> imported = data->OnImported();
    Close();
    imported();
}

bool UISaveSlotsWindowLimitedPopUp::OnPressedBack() {
    // Unlike the slot windows, this one does not open the main menu.
    Close();
    return true;
}

void UISaveSlotsWindowLimitedPopUp::PrintTips(Ref<GamepadNavigationItem>) {
    if (mireButtonTips) mireButtonTips->Print({MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)});
}

}  // namespace hollowmere
