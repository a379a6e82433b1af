/*
 * Brings the main scene up, hands the gameplay systems to the update manager, and answers static
 * questions about the running game. OnCreate publishes the instance and readies player and
 * settings; OnFirstFrame then loads content, builds the interface, schedules the systems and opens
 * the menu, stopping early when the content has faults. From then on work arrives by events:
 * windows opening and closing pause and resume play, and a new resolution rescales the menu
 * backdrop. The running player and the pause flag live in file-level variables, apart from the
 * scene object, so they have to be reset on their own.
 */
#include "game/gameflow/MainGame.h"

#include "engine/assets/ContentProblems.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/audio/InWorldSfxFilterController.h"
#include "game/audio/MireAudio.h"
#include "game/audio/speech/VoiceOverPlayer.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/crafting/CraftSystem.h"
#include "game/definitions/GameBalance.h"
#include "game/diagnostics/DevUtils.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherSystem.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/UpdateManager.h"
#include "game/gameflow/startup/ConsolesManager.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/RiverDropSystem.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/SteamWorkshopCreatorConfig.h"
#include "game/mods/VoiceOverModLoader.h"
#include "game/mods/workshop/WorkshopStoreClient.h"
#include "game/navigation/movement/MovementSystem.h"
#include "game/net/commands/PlayerUniqueCommandHolder.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/progression/DialogDataContainer.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/PerkSystem.h"
#include "game/progression/QuestSystem.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSystem.h"
#include "game/scripting/GameLogicsSystem.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/ui/framework/input/CursorController.h"
#include "game/ui/framework/input/LocaleReplacementRuleSet.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireUITester.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/menus/UIContentErrorScreen.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "game/ui/windows/menus/UIMainMenuInfoPanel.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/world/data/WgoCustomDeathSystem.h"
#include "game/world/data/WgoDelayedEventsSystem.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "game/zombies/ZombiePorterSystem.h"
#include "game/zombies/ZombieSystem.h"

namespace hollowmere {
namespace {

using EventType = GlobalEventsSystem::Event::Type;

// Weak, so this alone does not keep the scene's root alive. The static getters that read through
// it expect a MainGame to exist; those for the player and the pause flag do not need one.
Weak<MainGame> instance;
Ref<PlayerData> runningPlayerData;
// A raw pointer into the object above, so the two must change together. SetPlayerData and
// ForgetRunningPlayer are the places that write it.
const GameRes* runningPlayerValues = nullptr;  // those of `runningPlayerData`, kept with it
bool isGamePaused = false;

// The keeper of the game under way belongs to its run: the next run's menu has none until its own game starts.
void ForgetRunningPlayer() {
    // Unhooks itself, so one subscription serves one stop; SetPlayerData adds it again with the
    // next player.
    Application::OnStopped.Remove(Unowned, &ForgetRunningPlayer);
    runningPlayerData = nullptr;
    runningPlayerValues = nullptr;
}

// Called ahead of the work it names, so the last such line in a log tells how far the start had
// come.
void LogStartStep(std::string_view step) { Log::Message("#shutdown# MainGame.Start: {0}", step); }

// The playlist starts last, because a StopAll after it would silence the menu music too.
void PlayMenuMusicAlone() {
    MireAudio::StopAllPlaylistsImmediately();
    MireAudio::StopAll();
    MireAudio::PlayPlaylist("main_menu");
}

void ShowCursorUnlessGamepad() { CursorController::ChangeCursorVisibleState(!MireInput::IsGamepadActive()); }

// The world goes on behind the fishing and the credits window, modal though they are.
bool PausesTheGame(const Ref<MireWidgetBase>& window) {
    // Asked on opening and on closing alike, so a window that did not pause the game does not
    // resume it either.
    return !Is<UIFishingWindow>(window) && !Is<UICreditsWindow>(window);
}

}  // namespace

REFLECT_ENUM(GameState);

// playerController is not listed, since OnCreate looks it up in the scenes, and neither are the
// gameplay systems, which the constructor makes.
REFLECT(MainGame, Behaviour) {
    FIELD(guiElements);
    FIELD(gameInfo);
    FIELD(uiMainMenuInfoPanel);
    FIELD(mainMenuViewObject);
    FIELD(mainMenuViewScaleX1);
    FIELD(mainMenuViewScaleX2);
    FIELD(graphHelper);
    FIELD(playerTemplate);
    FIELD(updateManager);
    FIELD(conveyorPresetLoadOnNewGame);
}

// The systems exist as soon as the object does, but none is scheduled yet. RegisterUpdateGroups
// later hands over all of them except fightingLevelSystem.
MainGame::MainGame()
    : playerUniqueCommandHolder(New<PlayerUniqueCommandHolder>()),
      movementSystem(New<MovementSystem>()),
      craftSystem(New<CraftSystem>()),
      dropSystem(New<DropSystem>()),
      fightingLevelSystem(New<FightingLevelSystem>()),
      perkSystem(New<PerkSystem>()),
      gameLogicsSystem(New<GameLogicsSystem>()),
      questSystem(New<QuestSystem>()),
      zombieSystem(New<ZombieSystem>()),
      zombiePorterSystem(New<ZombiePorterSystem>()),
      conveyorSystem(New<ConveyorSystem>()),
      riverDropSystem(New<RiverDropSystem>()),
      wgoCustomDeathSystem(New<WgoCustomDeathSystem>()),
      wgoDelayedEventsSystem(New<WgoDelayedEventsSystem>()),
      wgoDelayedSpawnSystem(New<WgoDelayedSpawnSystem>()),
      npcLifeSimulator(New<NPCLifeSimulator>()) {}

Ref<MainGame> MainGame::Instance() { return instance; }

void MainGame::SetInstance(const Ref<MainGame>& value) { instance = value; }

Ref<UpdateManager> MainGame::GetUpdateManager() { return instance->updateManager; }

Ref<PlayerController> MainGame::GetPlayerController() { return instance->playerController; }

std::string MainGame::ConveyorPresetLoadOnNewGame() { return instance->conveyorPresetLoadOnNewGame; }

Ref<FightingLevel> MainGame::GetFightingLevel(std::string_view id) {
    return instance->fightingLevelSystem->GetFightingLevel(id);
}

Ref<WorldData> MainGame::GetWorldData() { return instance->gameSave->worldData; }

Ref<ZombieSystemData> MainGame::GetZombieSystemData() { return instance->gameSave->zombieSystemData; }

Ref<ConveyorSystemData> MainGame::GetConveyorSystemData() { return instance->gameSave->conveyorSystemData; }

Ref<PlayerData> MainGame::GetPlayerData() { return runningPlayerData; }

PlayerData* MainGame::RunningPlayer() { return runningPlayerData.Get(); }

// Gives a reference to the pointer variable itself, so code that holds on to it sees the change
// when the player is replaced or forgotten.
const GameRes* const& MainGame::RunningPlayerValues() { return runningPlayerValues; }

// Removing before adding keeps at most one subscription: setting player A and then B still leaves
// a single handler. Setting null leaves none, and clears the values pointer as well.
void MainGame::SetPlayerData(const Ref<PlayerData>& value) {
    Application::OnStopped.Remove(Unowned, &ForgetRunningPlayer);
    if (value) Application::OnStopped.Add(Unowned, &ForgetRunningPlayer);
    runningPlayerData = value;
    const PlayerData* player = runningPlayerData.Get();
    runningPlayerValues = player ? &player->AllRes() : nullptr;
}

bool MainGame::IsGamePaused() { return isGamePaused; }

// Changes the flag alone. Stopping the systems and raising the events is the work of PauseGame and
// UnpauseGame.
void MainGame::SetIsGamePaused(bool value) { isGamePaused = value; }

std::string MainGame::EntrySceneToLoad() { return "RuinedTemple"; }

OrderedSet<std::string> MainGame::FirstQuestSceneIds() { return {"NorthRuinedTemple", "Prison"}; }

void MainGame::OnCreate() {
    Log::Message("#shutdown# MainGame.Awake (shutdownRequested:[{0}] isQuitting:[{1}])", GameShutdown::IsRequested(),
                 GameShutdown::IsQuitting());
    // State and instance come first, so that whatever the calls below reach can already ask for
    // the running MainGame.
    gameState = GameState::MainMenu;
    instance = this;
    // What the game makes without a parent must not land in the logo scene, which is about to go.
    Scenes::SetActive(GetSceneObject()->GetScene());

    // Inactive objects are searched as well, so the player may be switched off in the scene.
    // Without a player the exception ends the set-up here, before the settings are applied.
    playerController = Scenes::FindComponent<PlayerController>(Inactive::Include);
    if (!playerController) throw Exception("Can't find [PlayerController]");
    playerController->Initialize();
    // False is the value for being in the menu: StopRunningGame passes the same when a game is
    // left.
    playerController->SetDisabledStateType(DisabledStateType::ByMainMenu, false);

    ResolutionConfig::InitAvailableResolutions();
    // Subscribed before ApplySettings, so a resolution change raised there already reaches the
    // backdrop. The direct call at the end covers the case in which none is raised.
    GameSettings::OnResolutionChanged.Add(this, &MainGame::OnResolutionChanged);
    MireLocBase::InitReplacementRuleSet(New<LocaleReplacementRuleSet>());
    ModsBootstrap::EnsureOnStartup();
    GameSettings::Instance()->ApplySettings();
    // On for this one mode only; any other value of the setting switches voice-over off.
    VoiceOverSettings::SetIsEnabled(GameSettings::Instance()->voiceOverMode == VoiceOverMode::VoiceOver);
    ApplyMainMenuViewScale();
}

void MainGame::OnFirstFrame() {
    Log::Message("#shutdown# MainGame.Start begin (shutdownRequested:[{0}] isQuitting:[{1}])",
                 GameShutdown::IsRequested(), GameShutdown::IsQuitting());
    if (GameShutdown::IsQuitting()) return;

    // Content that could not be read leaves the start half done: the player is told so instead of meeting a menu
    // without buttons.
    const ScopeGuard tellOfContentProblems([] {
        // Runs on every way out below, including the early returns, but not when quitting, as that
        // check comes before the guard. Guarded matters because an exception leaving a destructor
        // would end the program.
        if (ContentProblems::Count() > 0) Guarded([] { UIContentErrorScreen::Show(); });
    });
    // A false result also leaves the systems unscheduled, the window events unfollowed and the
    // network uninitialised.
    if (!LoadContentAndInterface()) return;
    LogStartStep("SaveSystem.CleanUpAfterBrokenWrites");
    SaveSystem::CleanUpAfterBrokenWrites();
    LogStartStep("systems init");
    // Must come before RegisterUpdateGroups, which makes the conveyors part of the regular
    // updates.
    conveyorSystem->Init();
    RegisterUpdateGroups();
    FollowServices();
    LogStartStep("guiElements.PreloadWindows");
    guiElements->PreloadWindows();
    LogStartStep("InitNetwork");
    InitNetwork();
    // A test run takes over from here: the ordinary menu, its music and its mixer layer are not
    // started.
    if (MireUITester::IsTesting()) {
        MireUITester::OnGameStart();
        return;
    }

    LogStartStep("HUD + main menu music");
    MireUI::Get<HUD>()->SetDisableState(HudStateType::MainMenu, false);
    MireAudio::StopAllPlaylistsImmediately();
    MireAudio::PlayPlaylist("main_menu");
    SetMainMenuMixer(true);
    // May only note that the menu is due, when the preload overlay still covers the screen.
    OpenStartupMainMenu();
    // OnCreate applied the settings before the interface existed; this pass comes after it has
    // been built.
    GameSettings::Instance()->ApplySettings();
    Log::Message("#shutdown# MainGame.Start end (deferStartupMainMenu:[{0}])", deferStartupMainMenu);
}

bool MainGame::LoadContentAndInterface() {
    LogStartStep("WgoPartBakedDataCollection.LoadCache");
    WgoPartBakedDataCollection::Instance()->LoadCache();
    // Done before the balance is loaded, so the backdrop and the camera are in place even when the
    // return below cuts the start short.
    if (gameState == GameState::MainMenu) SetMainMenuEnabledState(true);
    LogStartStep("GameBalance.LoadGameBalance");
    GameBalance::LoadGameBalance();
    // Every window reads the balance as it is made.
    if (ContentProblems::Count() > 0) return false;
    LogStartStep("MireInput.TryInit");
    MireInput::TryInit();
    LogStartStep("MireUI.Init");
    // The first scaler found might be the logo scene's overlay, which is unloaded once the menu is up.
    const Ref<GUIElements> interfaceRoot = guiElements.Get();
    MireUI::Init(interfaceRoot ? interfaceRoot->GetCanvasScaler() : nullptr);
    LogStartStep("guiElements.Initialize");
    guiElements->Initialize();
    LogStartStep("GameSceneConfig.LoadAllConfigs");
    gameSceneConfigs = GameSceneConfig::LoadAllConfigs();
    // Faults counted after the check above do not change this result. OpenStartupMainMenu and the
    // guard in OnFirstFrame look at the count again.
    return true;
}

// Every group goes to the same updateManager, so SetSystemsPauseState holds them all with one
// switch. A system missing from these lists is neither updated nor paused through it.
void MainGame::RegisterUpdateGroups() {
    const auto schedule = [this](float interval, List<Ref<ICustomUpdatable>> systems) {
        updateManager->AddScheduledUpdate(New<ScheduledUpdate>(std::move(systems), interval));
    };
    constexpr float EVERY_FRAME = 0;
    schedule(0.2f, {craftSystem, dropSystem, conveyorSystem});
    schedule(EVERY_FRAME, {movementSystem, wgoDelayedEventsSystem, riverDropSystem});
    schedule(1, {perkSystem, questSystem, wgoDelayedSpawnSystem});
    // EnvironmentEngine is a shared instance that MainGame does not own, yet it is scheduled here
    // and so stands still in a pause like the others.
    schedule(0.04f,
             {EnvironmentEngine::Instance(), gameLogicsSystem, zombieSystem, wgoCustomDeathSystem, npcLifeSimulator});
    schedule(2, {zombiePorterSystem});
}

void MainGame::FollowServices() {
    OnGoToMainMenu.Add(this, PlayMenuMusicAlone);
    MireWindowsStackController::OnWindowOpened.Add(this, &MainGame::OnWindowOpened);
    MireWindowsStackController::OnWindowClosed.Add(this, &MainGame::OnWindowClosed);
    MireWindowsStackController::OnAllWindowsClosed.Add(this, &MainGame::OnAllWindowsClosed);
    // Paired with the Shutdown in OnDestroy.
    InWorldSfxFilterController::Init();

    LogStartStep("EnvironmentEngine.PreloadTimeOfDayPresets");
    EnvironmentEngine::Instance()->PreloadTimeOfDayPresets();

    MireInput::OnInputChanged.Add(this, ShowCursorUnlessGamepad);
    // The event tells of changes only, so the state at start-up has to be applied by hand once.
    ShowCursorUnlessGamepad();
    VoiceOverPlayer::MuteCheck = {Unowned, &DialogDataContainer::IsVoiceOverMuted};
    VoiceOverModLoader::Refresh(GameSettings::Instance()->language);
}

// These are called directly and not through updateManager, so they keep running while the game is
// paused.
void MainGame::OnFrame() {
    WorkshopStoreClient::Get().RunCallbacks();
    ModsBootstrap::Tick();
    SteamWorkshopCreatorConfig::Tick();
    DevUtils::TickDeveloperTools();
}

void MainGame::OnDestroy() {
    GameSettings::OnResolutionChanged.Remove(this, &MainGame::OnResolutionChanged);
    // Reached even when the start ended before FollowServices had called Init.
    InWorldSfxFilterController::Shutdown();
    // A game quit from a pause leaves none behind for the next one in this process.
    if (instance == this) isGamePaused = false;
}

// With faults in the content the start-up ends on their screen instead.
void MainGame::OpenStartupMainMenu() {
    if (ContentProblems::Count() > 0) return;
    // While the overlay is up the menu is not opened here; the flag leaves that to
    // CompleteStartupAfterPreloadOverlay.
    deferStartupMainMenu = ConsolesManager::IsStartupPreloadOverlayActive();
    if (!deferStartupMainMenu) MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
}

void MainGame::CompleteStartupAfterPreloadOverlay() {
    // Does nothing when the menu was not deferred or has been opened already, so a repeated call
    // opens no second one.
    if (!deferStartupMainMenu || GameShutdown::IsRequested()) return;
    deferStartupMainMenu = false;
    MireUI::GetWindow<UIMainMenuWindow>()->OpenFromPreloader(ConsolesManager::Instance()->PreloadOverlay());
}

void MainGame::OnWindowOpened(Ref<MireWidgetBase> window) {
    // Asks whether any modal window is open, not whether this one is modal. In the menu neither
    // control nor pause is touched, but the trigger below still fires.
    if (MireWindowsStackController::HasAnyModalWindowOpened() && gameState == GameState::InGame) {
        playerController->SetControlTakenType(TakenControlType::ByUI, false);
        if (PausesTheGame(window)) PauseGame();
    }
    // The value is the name of the window's actual class, so renaming a window class changes what
    // listeners to this trigger receive.
    GlobalEventsSystem::FireTrigger(EventType::OpenUIWindow, std::string(TypeOf(*window).Name()));
}

void MainGame::OnWindowClosed(Ref<MireWidgetBase> window) {
    // With two modal windows open, closing the first changes nothing here; closing the second
    // gives control back and, unless it is a kind that never pauses, resumes the game.
    if (!MireWindowsStackController::HasAnyModalWindowOpened() && gameState == GameState::InGame) {
        playerController->SetControlTakenType(TakenControlType::ByUI, true);
        if (PausesTheGame(window)) UnpauseGame();
    }
    if (Is<UICraftWindow>(window) && !runningPlayerData->openedCraftWindowOnce) {
        // Set before the trigger, so that another craft window closed in response does not fire it
        // again. The flag sits in the player's data, which makes this once per player.
        runningPlayerData->openedCraftWindowOnce = true;
        GlobalEventsSystem::FireTrigger(EventType::FirstCloseCraftWindow, "");
    }
    GlobalEventsSystem::FireTrigger(EventType::CloseUIWindow, std::string(TypeOf(*window).Name()));
}

void MainGame::OnAllWindowsClosed() {
    // Returns control whichever window was the last, but does not lift a pause; that stays with
    // OnWindowClosed.
    if (gameState == GameState::InGame) playerController->SetControlTakenType(TakenControlType::ByUI, true);
}

void MainGame::SetSystemsPauseState(bool isPaused) {
    Log::Message("Set systems pause state to {0}", isPaused);
    updateManager->SetIsActive(!isPaused);
}

// Fight agents and destruction tweens are paused by calls of their own, next to the update
// manager's switch. Pauses are not counted: after two calls, a single UnpauseGame resumes
// everything.
void MainGame::PauseGame() {
    SetSystemsPauseState(true);
    FightingGameController::Instance()->PauseAgentsMovement();
    Object3DMesh::SetDestructionTweenPauseState(true);
    // Set before the event, so its listeners already read IsGamePaused as true. UnpauseGame keeps
    // the same order.
    isGamePaused = true;
    OnGamePaused();
}

void MainGame::UnpauseGame() {
    SetSystemsPauseState(false);
    FightingGameController::Instance()->UnpauseAgentsMovement();
    Object3DMesh::SetDestructionTweenPauseState(false);
    isGamePaused = false;
    OnGameUnpaused();
}

void MainGame::SetMainMenuEnabledState(bool isEnabled) {
    if (isEnabled) {
        uiMainMenuInfoPanel->ShowFullPanel();
    } else {
        uiMainMenuInfoPanel->ShowVersionInGameIfNeeded();
    }
    mainMenuViewObject->SetActive(isEnabled);
    ApplyMainMenuViewScale();

    const Ref<CameraController> camera = CameraSystem::Instance()->ActiveCameraController();
    // Both steps are instant, so the camera cuts between backdrop and player instead of
    // travelling. The target has to be set before the position is taken from it.
    camera->SetTargetInstant(isEnabled ? mainMenuViewObject->GetTransform() : playerController->View()->GetTransform());
    camera->UpdateTargetPosInstant();
}

void MainGame::OnResolutionChanged(IntVector2) { ApplyMainMenuViewScale(); }

void MainGame::ApplyMainMenuViewScale() {
    // A resolution change can arrive when there is no backdrop to scale.
    if (!mainMenuViewObject) return;
    const Vector3 scale = ResolutionConfig::UseViewScaleX2() ? mainMenuViewScaleX2 : mainMenuViewScaleX1;
    mainMenuViewObject->GetTransform()->SetLocalScale(scale);
}

void MainGame::SetMainMenuMixer(bool active) {
    // Without a weather system there is no mixer controller to reach, and the call does nothing.
    if (const Ref<WeatherSystem> weather = WeatherSystem::Instance()) {
        weather->GetAudioMixerStateController()->SetLayerActive(AudioMixerSnapshotLayer::MainMenu, active);
    }
}

void MainGame::SetMainMenuInfoPanelEnabled(bool isEnabled) {
    if (isEnabled) {
        uiMainMenuInfoPanel->ShowFullPanel();
    } else {
        // Hides the version as well, unlike SetMainMenuEnabledState(false), which may leave it
        // showing.
        uiMainMenuInfoPanel->Hide();
    }
}

bool MainGame::HideMainMenuInfoPanel() {
    if (!uiMainMenuInfoPanel) return false;
    // Read before Hide, which would otherwise decide the answer.
    const bool wasShown = uiMainMenuInfoPanel->GetSceneObject()->IsActiveSelf();
    uiMainMenuInfoPanel->Hide();
    return wasShown;
}

// In the menu the whole panel shows; in play, the version alone and only when the game asks for it.
void MainGame::ShowMainMenuInfoPanelAsItBelongs() {
    if (!uiMainMenuInfoPanel) return;
    // Judged by the backdrop and not by gameState; a missing backdrop counts as being in play.
    const bool inMenu = mainMenuViewObject && mainMenuViewObject->IsActiveSelf();
    if (inMenu) {
        uiMainMenuInfoPanel->ShowFullPanel();
    } else {
        uiMainMenuInfoPanel->ShowVersionInGameIfNeeded();
    }
}

void MainGame::CompleteGame(bool shouldGoToMenuOnReturn, Callback<> onCreditsWindowClosed) {
    Log::Message("#DEV# CompleteGame, show credits");
    // An open cinematic is ended first, so that it is not still running when the credits open. The
    // credits do not pause the game, as PausesTheGame leaves them out.
    CloseLingeringCinematic();
    SetMainMenuInfoPanelEnabled(false);
    MireUI::GetWindow<UICreditsWindow>()->OpenAfterGameComplete(shouldGoToMenuOnReturn, onCreditsWindowClosed);
}

}  // namespace hollowmere
