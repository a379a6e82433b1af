/*
 * Leads from a running game back to the main menu. GoToMenu darkens the screen, unless told to
 * skip that, and GoToMenuAfterFadeIn does the rest behind it: it ends the fight, leaves the lobby,
 * tells listeners, takes the game apart, clears the caches and opens the menu before the picture
 * returns. Systems are stopped before the save, the player and the scenes they work on are taken
 * away, and shared caches are emptied last.
 */
#include "game/environment/WeatherSystem.h"
#include "game/fights/FightingGameController.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/BigDropViewPools.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/WispController.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/world/objects/Object3DOptimizedPart.h"

namespace hollowmere {
namespace {

constexpr float FADE_TO_BLACK_SECONDS = 0.5f;
constexpr float FADE_TO_MENU_SECONDS = 0.2f;

void EndRunningFight() {
    const Ref<FightingGameController> fight = FightingGameController::Instance();
    // Rewards still waiting for the way home belong to the game being left.
    fight->ClearPendingRewards();
    if (fight->CurrentFightState() == FightState::InPreFight) {
        fight->CancelPreFight();
        fight->TryCloseFightEndWindows();
    }
    // The state is read afresh, so this check sees what cancelling the pre-fight has left.
    if (fight->CurrentFightState() == FightState::ActiveFight) {
        fight->Stop(false, false);
        fight->TryCloseFightEndWindows();
    }
}

}  // namespace

void MainGame::GoToMenu(Callback<> onFadeInComplete, bool skipFadeIn, FadeFlag fadeOutFlag) {
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    if (skipFadeIn) {
        // Not awaited, so GoToMenu can return before the menu has faded in.
        GoToMenuAfterFadeIn(fade, onFadeInComplete, fadeOutFlag);
        return;
    }
    const auto whenBlack = [this, onFadeInComplete, fadeOutFlag] {
        GoToMenuAfterFadeIn(MireUI::Get<UIFade>(), onFadeInComplete, fadeOutFlag);
    };
    // The caller's flag applies to the fade-out alone; this fade always uses the common one. The
    // lambda copies its arguments because it runs half a second later.
    fade->FadeIn(FADE_TO_BLACK_SECONDS, {this, whenBlack}, FadeFlag::Common);
}

// Parameters are taken by value, since the coroutine outlives the call that started it.
Task<> MainGame::GoToMenuAfterFadeIn(Ref<UIFade> fadeElement, Callback<> onFadeInComplete, FadeFlag fadeOutFlag) {
    // Called before anything is taken down, so the callback still finds the game as it was.
    onFadeInComplete();
    // Set this early so that windows closed further down neither resume play nor hand control back
    // to the player.
    gameState = GameState::MainMenu;
    EndRunningFight();
    FlyingTechPoint::Clear();
    GlobalNavigationManager::Instance()->ClearAll();
    SetMainMenuEnabledState(true);
    guiElements->Clear();
    // The other machines are told, and the next host or join starts afresh.
    LobbyHelper::Leave();
    // Raised while the save and scenes are still there for listeners. PlayMenuMusicAlone is one of
    // them.
    OnGoToMainMenu();

    StopRunningGame();
    ShowMenuPresentation();
    ResetAllGameData();

    MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
    // Gives the newly opened menu a frame before the black lifts from it.
    co_await NextFrame();
    fadeElement->FadeOut(FADE_TO_MENU_SECONDS, {}, fadeOutFlag);
    Log::Message("MainGame.GoToMenu finished");
}

void MainGame::StopRunningGame() {
    // Stops the updates without touching isGamePaused or raising the pause events.
    SetSystemsPauseState(true);
    // After a failed start these may be half prepared, and that must not bar the way to the menu.
    Guarded([this] { gameSave->UnPrepareFromGame(); });
    // Guarded separately, so that a failure in the save does not skip the player.
    Guarded([this] { playerController->UnPreparePlayerFromGame(); });
    Log::Message("MainGame.GoToMenu");

    // Chunks stop following the camera, and the player lets go of the current scene, before the
    // scenes are unloaded.
    ChunkManager::Instance()->DisableCameraUpdates();
    playerController->ClearCurrentGameScene();
    GameSceneManager::Instance()->UnloadAllScenes();
    playerController->PhysicalBody()->ResetSimulationState();
    playerController->SetDisabledStateType(DisabledStateType::ByMainMenu, false);
}

void MainGame::ShowMenuPresentation() {
    const Ref<HUD> hud = MireUI::Get<HUD>();
    hud->SetDisableState(HudStateType::MainMenu, false);
    hud->ReleaseTransientDisableStates();
    CloseLingeringCinematic();
    playerController->GetWispController()->ChangeActiveState(false);
    WeatherSystem::Instance()->ClearWeather();
    SetMainMenuMixer(true);
    guiElements->NpcWidget()->Hide();
}

void MainGame::ResetAllGameData() {
    GameScene::ClearGlobalCaches();
    // Running scripts are ended before the data scripts are destroyed.
    GlobalScriptsManager::TerminateAllRunningScripts();
    WgoDataScriptsManager::DestroyAll();
    UIMultiAnswer::ForceDisableAll();
    UISpeechBubble::ForceRemoveAll();
    Object3DOptimizedPart::ClearAtlasTextureCache();
    BigDropViewPools::DropIdleZombieBodies();
    ChunkManager::Instance()->ClearAll();
    Log::Message("ResetAllGameData");
}

// Repeats three steps of the way to the menu, without unloading scenes or opening a window.
void MainGame::ResetSessionPresentation() {
    playerController->PhysicalBody()->ResetSimulationState();
    MireUI::Get<HUD>()->ReleaseTransientDisableStates();
    CloseLingeringCinematic();
}

void MainGame::CloseLingeringCinematic() {
    const Ref<UICinematic> cinematic = MireUI::Get<UICinematic>();
    // Does nothing when no cinematic is showing, so callers need not check first.
    if (cinematic && cinematic->GetSceneObject()->IsActiveSelf()) cinematic->DisableCinematic({}, true);
}

}  // namespace hollowmere
