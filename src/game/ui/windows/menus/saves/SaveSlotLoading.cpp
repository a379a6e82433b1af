/*
 * Draws the loading overlay and, once it covers the screen, reads the slot and passes on the save
 * or null. Unlike the function of the same name in SaveSlotActions, it asks nothing about a later
 * version and offers no backup for a damaged slot.
 */
#include "game/ui/windows/menus/saves/SaveSlotLoading.h"

#include "game/gameflow/LoadingWindowData.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"

namespace hollowmere::SaveSlotLoading {
namespace {

void LoadWhenCovered(const Ref<SaveSlotData>& slot, const Callback<void(Ref<GameSave>)>& onLoaded) {
    SaveSystem::Load(slot, {Unowned, [onLoaded](Ref<GameSave> save) {
                                // Hidden first, so onLoaded finds the menu uncovered.
                                if (!save) MireUI::Get<UILoadingOverlay>()->Hide();
                                onLoaded(save);
                            }});
}

}  // namespace

void LoadBehindOverlay(Ref<SaveSlotData> slot, Callback<void(Ref<GameSave>)> onLoaded) {
    const Callback<> whenCovered{Unowned, [slot, onLoaded] { LoadWhenCovered(slot, onLoaded); }};
    MireUI::Get<UILoadingOverlay>()->Draw(New<LoadingWindowData>(MainGame::EntrySceneToLoad(), whenCovered, false));
}

}  // namespace hollowmere::SaveSlotLoading
