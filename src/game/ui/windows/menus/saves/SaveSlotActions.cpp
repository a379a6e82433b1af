/*
 * Carries out what a menu does with a stored game, mostly as a chain of callbacks.
 * LoadBehindOverlay asks about a save from a later version if need be, draws the overlay and has
 * the slot read once the screen is covered; the answer is a save or null. ContinueOnNextTick puts
 * a timer before that chain and turns the answer into a running game or a failure. The lambdas
 * capture slots and callbacks by value, because they can run after the function that made them has
 * returned.
 */
#include "game/ui/windows/menus/saves/SaveSlotActions.h"

#include "game/foundation/MireTimer.h"
#include "game/gameflow/LoadingWindowData.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindow.h"

namespace hollowmere::SaveSlotActions {
namespace {

template <class Window>
void CloseWindowIfOpen(const Ref<Window>& window) {
    if (window && MireWindowsStackController::IsWindowOpened(window)) window->Close();
}

// The backup takes the same path as the slot it replaces, including the question about a later
// version. If it does not load, the overlay has already been hidden by LoadWhenCovered and the
// menus stay open, as the closing calls are not reached.
void ContinueFromBackup(Ref<SaveSlotData> backup) {
    LoadBehindOverlay(backup, {Unowned, [backup](Ref<GameSave> save) {
                                   if (!save) return;
                                   MainGame::Instance()->ContinueGame(backup, save);
                                   CloseWindowIfOpen(MireUI::GetWindow<UISaveSlotsWindow>());
                                   CloseWindowIfOpen(MireUI::GetWindow<UIMainMenuWindow>());
                               }});
}

// A body that does not load is told to the player, who may take its backup instead.
void LoadWhenCovered(const Ref<SaveSlotData>& slot, const Callback<void(Ref<GameSave>)>& onLoaded) {
    SaveSystem::Load(slot, {Unowned, [slot, onLoaded](Ref<GameSave> save) {
                                if (!save) MireUI::Get<UILoadingOverlay>()->Hide();
                                // Runs after the overlay is hidden and before the dialog, so the
                                // question about the backup comes on top of whatever the caller
                                // did about the failure. The damage flag is read after the load,
                                // and a slot that failed without it gets no question.
                                onLoaded(save);
                                if (!save && slot && slot->isDamaged) {
                                    SaveSystem::ShowDamagedSaveDialog(slot, {Unowned, ContinueFromBackup});
                                }
                            }});
}

void ContinueOrFail(const Ref<SaveSlotData>& slot, const Ref<GameSave>& save, const Callback<>& onFailed,
                    const Callback<>& onContinued) {
    if (!save) {
        onFailed();
        return;
    }
    // Runs before the game is continued, so the caller's own clean-up comes first.
    onContinued();
    MainGame::Instance()->ContinueGame(slot, save);
}

}  // namespace

void LoadBehindOverlay(Ref<SaveSlotData> slot, Callback<void(Ref<GameSave>)> onLoaded) {
    // Kept as a callback because it either runs at once or waits as an answer in the later-version
    // dialog.
    const Callback<> cover{Unowned, [slot, onLoaded] {
                               const Callback<> whenCovered{Unowned,
                                                            [slot, onLoaded] { LoadWhenCovered(slot, onLoaded); }};
                               MireUI::Get<UILoadingOverlay>()->Draw(
                                   New<LoadingWindowData>(MainGame::EntrySceneToLoad(), whenCovered, false));
                           }};
    // A later version's save is told before it loads, as this one cannot keep all of it.
    if (slot && SaveSystem::IsFromLaterVersion(slot->gameSaveVersion)) {
        // The last callback ends the chain with null and never draws the overlay, so the caller
        // handles it just like a failed load.
        SaveSystem::ShowLaterVersionDialog(slot, cover, {Unowned, [onLoaded] { onLoaded(nullptr); }});
        return;
    }
    cover();
}

void ContinueOnNextTick(Ref<SaveSlotData> slot, Callback<> onFailed, Callback<> onContinued) {
    const Callback<void(Ref<GameSave>)> onLoaded{Unowned, [slot, onFailed, onContinued](Ref<GameSave> save) {
                                                     ContinueOrFail(slot, save, onFailed, onContinued);
                                                 }};
    // Even with a delay of zero the load goes through the timer, which lets the code that closed
    // the window finish first.
    MireTimer::AddTimer(0, {Unowned, [slot, onLoaded] { LoadBehindOverlay(slot, onLoaded); }});
}

void AskToDelete(Callback<> onYes) {
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    const Callback<> no{dialog, &UIDialogWindow::Close};
    // Uses the yes/no form, so Select runs onYes and Back closes the question.
    dialog->Open(New<UIDialogWindowData>(MireLocBase::L("ui_save_remove_header"), MireLocBase::L("ui_save_remove_info"),
                                         std::move(onYes), no));
}

}  // namespace hollowmere::SaveSlotActions
