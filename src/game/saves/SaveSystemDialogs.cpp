#include "game/saves/SaveSystem.h"
#include "game/ui/framework/localization/MireLocBase.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace hollowmere {

void SaveSystem::ShowNotEnoughDiskSpaceDialog() {
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    if (!dialog) return;
    const Weak<UIDialogWindow> shownDialog = dialog;
    const auto closeDialog = [shownDialog] {
        if (const Ref<UIDialogWindow> window = shownDialog) window->Close();
    };
    const UIDialogWindowData::ButtonData okButton({Unowned, closeDialog}, MireLocBase::L("btn_ok"), {}, true,
                                                  GameKey::Select, "");
    const Ref<UIDialogWindowData> record = New<UIDialogWindowData>();
    record->Construct(MireLocBase::L("internal_error_window_header"), MireLocBase::L("ui_disc_no_space"), okButton);
    dialog->Open(record);
}

}  // namespace hollowmere
