/*
 * Tells the player of failed, damaged or too new saves and of reset settings, and passes his
 * choice back through callbacks. Each dialog fetches the shared kind of window, fills a fresh
 * record with localized text and buttons, and opens the window with it. The buttons close the
 * window through ClosingOf, and those with a further action run it after closing. Without a window
 * a plain error is dropped, the settings notice stays pending, and the later-version question
 * counts as cancelled.
 */
#include "game/gameflow/GameInfo.h"
#include "game/localization/MireLocBase.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace hollowmere {

namespace {

using ButtonData = UIDialogWindowData::ButtonData;

Callback<> ClosingOf(const Ref<UIDialogWindow>& dialog) {
    // Held weakly, so a button's callback does not keep the window alive; pressed after the window
    // is gone, it does nothing.
    const Weak<UIDialogWindow> shownDialog = dialog;
    return {Unowned, [shownDialog] {
                if (const Ref<UIDialogWindow> window = shownDialog) window->Close();
            }};
}

ButtonData OkButton(const Ref<UIDialogWindow>& dialog) {
    return ButtonData(ClosingOf(dialog), MireLocBase::L("btn_ok"), {}, true, GameKey::Select, "");
}

// An error the player can only take note of.
void ShowError(const std::string& informationId) {
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    if (!dialog) return;
    const Ref<UIDialogWindowData> record = New<UIDialogWindowData>();
    record->Construct(MireLocBase::L("internal_error_window_header"), MireLocBase::L(informationId), OkButton(dialog));
    dialog->Open(record);
}

}  // namespace

void SaveSystem::ShowNotEnoughDiskSpaceDialog() { ShowError("ui_disc_no_space"); }

void SaveSystem::TellOfResetGameSettingsOnce() {
    if (!areGameSettingsResetUntold) return;
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    if (!dialog) return;
    // Cleared only once a window is there: a call that finds none leaves the notice pending for
    // the next call.
    areGameSettingsResetUntold = false;
    const Ref<UIDialogWindowData> record = New<UIDialogWindowData>();
    record->Construct(MireLocBase::L("ui_settings_reset_header"), MireLocBase::L("ui_settings_reset"),
                      OkButton(dialog));
    dialog->Open(record);
}

void SaveSystem::ShowSaveFailedDialog() { ShowError("ui_save_failed"); }

void SaveSystem::ShowSaveFixFailedDialog() { ShowError("ui_save_fix_failed"); }

void SaveSystem::ShowDamagedSaveDialog(const Ref<SaveSlotData>& slotData,
                                       Callback<void(Ref<SaveSlotData>)> loadBackup) {
    const Ref<SaveSlotData> backup = GetNewestLoadableBackup(slotData);
    // With no backup to offer there is nothing to choose, so the player gets the plain error and
    // loadBackup is not called.
    if (!backup) return ShowError("ui_save_damaged");
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    if (!dialog) return;

    const Callback<> close = ClosingOf(dialog);
    const ButtonData loadButton({Unowned,
                                 [close, loadBackup, backup] {
                                     // Closed before loading: if loadBackup opens a dialog in this
                                     // same window, closing afterwards would take that one away.
                                     close();
                                     loadBackup(backup);
                                 }},
                                MireLocBase::L("btn_load_backup"), {}, true, GameKey::Select, "");
    // Cancelling just closes the dialog; the caller is not told, unlike in ShowLaterVersionDialog.
    const ButtonData cancelButton(close, MireLocBase::L("btn_cancel"), {}, true, GameKey::Back, "");
    // The player is told where the game he takes goes on, and that the damaged save is not lost with it.
    const std::string informationId =
        ContinuesInBackedUpSlot(backup) ? "ui_save_damaged_backup_in_slot" : "ui_save_damaged_backup";
    // The text names the backup by its day: for a backup of day 12 the "%1" becomes "12".
    const std::string information = Strings::Replace(MireLocBase::L(informationId), "%1", std::to_string(backup->day));
    const Ref<UIDialogWindowData> record = New<UIDialogWindowData>();
    record->Construct(MireLocBase::L("internal_error_window_header"), information, loadButton, cancelButton);
    dialog->Open(record);
}

void SaveSystem::ShowLaterVersionDialog(const Ref<SaveSlotData>& slotData, Callback<> onPlay, Callback<> onCancel) {
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    // The question can't be asked, so the answer is no: the caller still gets exactly one
    // callback, and the later save is not played unasked.
    if (!dialog) return onCancel();
    const Callback<> close = ClosingOf(dialog);
    const ButtonData playButton({Unowned,
                                 [close, onPlay] {
                                     close();
                                     onPlay();
                                 }},
                                MireLocBase::L("btn_play_later_save"), {}, true, GameKey::Select, "");
    const ButtonData cancelButton({Unowned,
                                   [close, onCancel] {
                                       close();
                                       onCancel();
                                   }},
                                  MireLocBase::L("btn_cancel"), {}, true, GameKey::Back, "");
    std::string information = MireLocBase::L("ui_save_later_version");
    // "%1" stands for the version stored with the save, "%2" for the version now running.
    information = Strings::Replace(information, "%1", slotData->gameSaveVersion);
    information = Strings::Replace(information, "%2", GameInfo::Instance()->Version());
    const Ref<UIDialogWindowData> record = New<UIDialogWindowData>();
    record->Construct(MireLocBase::L("ui_save_later_version_header"), information, playButton, cancelButton);
    dialog->Open(record);
}

}  // namespace hollowmere
