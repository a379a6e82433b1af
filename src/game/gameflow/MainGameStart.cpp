/*
 * Takes the game from the menu into a running world, for a new save or a loaded one, and supplies
 * the later steps of a networked start. A start caches the entry scene, registers the background
 * preload and covers the screen with the loading overlay; behind it the save is set up and
 * StartGame waits for the preload, enters the game and loads the scenes. startingNewGame and
 * continueGame tell the later steps which kind of start is running, so they must be set before
 * StartGame. An exception leads to AbandonStart, while a shutdown just ends the steps.
 */
#include "engine/platform/FreeMemory.h"
#include "engine/scene/Scene.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ConstDef.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "game/environment/CPDirectShadowsBlur.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/MireTerrainMeshPool.h"
#include "game/environment/WeatherSystem.h"
#include "game/foundation/platform/Platform.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/LoadingPipeline.h"
#include "game/gameflow/LoadingWindowData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/navigation/graphs/TeleportPointGraph.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/NetworkStartup.h"
#include "game/net/commands/PlayerUniqueCommandHolder.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/player/WispController.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/progression/AchievementsSystem.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/QuestSystemData.h"
#include "game/rendering/WorldFXPool.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveFixer.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/scripting/FlowScriptAssetLoadPolicy.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/BackgroundLoading.h"
#include "game/streaming/pools/BakedChunkableObjectPool.h"
#include "game/streaming/pools/ConstructorPartPool.h"
#include "game/streaming/pools/Ps4SaveViewPoolPrewarm.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {
namespace {

using EventType = GlobalEventsSystem::Event::Type;

// How full the bar is after the entry scene, and after the scenes of the first quests.
constexpr float ENTRY_SCENE_PROGRESS = 0.8f;
constexpr float ALL_SCENES_PROGRESS = 0.9f;

void RegisterPreload(Task<> task, Callback<float()> progress, float weight) {
    LoadingPipeline::Instance()->RegisterTask(LoadingStage::BackgroundPreload, task, progress, weight);
}

// The pool instance travels with its progress method, so that the pipeline asks the same pool that
// is being filled.
template <class Pool>
void RegisterPoolPreload(float weight) {
    const Ref<Pool> pool = Pool::Instance();
    RegisterPreload(pool->InitAsync(), {pool, &Pool::LocalProgress}, weight);
}

// False when a shutdown cut the wait short. Any other cancellation is a failure: trying again would never end.
Task<bool> TryAwaitStage(LoadingStage stage) {
    try {
        co_await LoadingPipeline::Instance()->AwaitStage(stage);
        co_return true;
    } catch (const OperationCanceledException&) {
        if (!GameShutdown::IsRequested()) throw;
        co_return false;
    }
}

// Runs before StartGame, so the preset set here is not final: AfterSceneHasLoaded replaces it with
// the indoor one when the save was made in the entry scene.
void RestoreEnvironment(const Ref<GameSave>& save) {
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    if (clock->IsPaused()) {
        Log::Warning("Try load game with EnvironmentEngine paused. Unpausing");
        clock->SetIsPaused(false);
    }
    clock->SetTimeOfDayPreset(save->environmentData->timeOfDayPresetName);
    WeatherSystem::Instance()->RestoreFSMStateFromData();
}

constexpr const char* NETWORK_START_PRESET = "outdoor";

}  // namespace

void MainGame::StartNewGame(bool skipMainScene) {
    StartNewGameWithSlotName(SaveSystem::GetNameForNewSlot(SaveSystem::SaveSlotDataList()), skipMainScene);
}

void MainGame::StartNewGameInLimitedSaveSlot(int slotIndex, bool skipMainScene) {
    StartNewGameWithSlotName(SaveSystem::GetNameForLimitedSaveSlot(slotIndex), skipMainScene);
}

// Only the slot and its name are made here. The save itself follows in StartWithNewSave, once the
// overlay has been drawn.
void MainGame::StartNewGameWithSlotName(std::string slotName, bool skipMainScene) {
    if (!skipMainScene) GlobalNavigationManager::Instance()->ClearAll();
    saveSlotData = New<SaveSlotData>();
    saveSlotData->slotName = std::move(slotName);
    CreateGameSaveAndStart(PlayerCustomizationData::Copy(PlayerSkinHelper::PlayerStandardCustomizationData()));
}

void MainGame::CreateGameSaveAndStart(Ref<PlayerCustomizationData> customizationData) {
    BeginLoading();
    StartBehindOverlay({this, [this, customizationData] { StartWithNewSave(customizationData); }});
}

void MainGame::ContinueGame(Ref<SaveSlotData> slot, Ref<GameSave> save) {
    BeginLoading();
    const Callback<> start{this, [this, slot, save] { StartWithLoadedSave(slot, save); }};
    // An overlay that is already up needs no second drawing, so the start runs at once. Otherwise
    // it waits for the overlay's callback.
    if (MireUI::Get<UILoadingOverlay>()->IsShown()) {
        RunStartStep(start);
    } else {
        StartBehindOverlay(start);
    }
}

// Has to run before StartBehindOverlay, which draws the overlay for the scene cached here.
// Clearing the gameplay stage drops the tasks of an earlier game, and the preload is registered
// now so that it need not wait for the overlay.
void MainGame::BeginLoading() {
    entrySceneToLoadCached = EntrySceneToLoad();
    LoadingPipeline::Instance()->ClearStage(LoadingStage::GameplaySceneLoad);
    RegisterBackgroundPreloadTasks();
}

void MainGame::StartBehindOverlay(Callback<> start) {
    const Callback<> onCovered{this, [this, start] { RunStartStep(start); }};
    MireUI::Get<UILoadingOverlay>()->Draw(New<LoadingWindowData>(entrySceneToLoadCached, onCovered, false));
}

// StartGame catches its own exceptions, so this guards the setup around it, such as making a new
// save or choosing a slot. Either way a failed start ends in AbandonStart.
void MainGame::RunStartStep(const Callback<>& start) {
    if (!Guarded(start)) AbandonStart();
}

void MainGame::StartWithNewSave(const Ref<PlayerCustomizationData>& customizationData) {
    const std::string firstQuestId = ConstDef::Get("new_game_start_quest")->StringValue();
    gameSave = New<GameSave>();
    gameSave->SetupNewGameSave();
    SetPlayerData(gameSave->playerData);
    gameSave->playerData->TryApplyStartState();
    // The chosen look is applied after the start state, so that it has the last word.
    gameSave->playerData->ApplyCustomization(customizationData);
    startingNewGame = true;
    // StartGame comes back at its first wait. A task that is already complete here has been given
    // up through a failure or a shutdown, so the first quest is awaited only while the start is
    // still under way.
    if (!StartGame(true).IsCompleted()) gameSave->questSystemData->AwaitQuest(firstQuestId, 0);
}

void MainGame::StartWithLoadedSave(const Ref<SaveSlotData>& slot, const Ref<GameSave>& save) {
    GlobalNavigationManager::Instance()->ClearAll();
    Log::Message("Continue Game: slot{0} save version:[{1}]", slot->slotName, save->GameSaveVer());
    gameSave = save;
    continueGame = true;
    // The slot is chosen by the version the save was loaded with. This must come before StartGame,
    // where UpgradeLoadedSave may raise that version.
    saveSlotData = SaveSystem::SlotToContinueIn(slot, save->GameSaveVer());
    SetPlayerData(save->playerData);
    PlayerSkinHelper::ApplySkin(save->playerData->customization, false);
    PlayerSkinHelper::ApplyPlayerColorsByData(save->playerData->customization, false);
    RestoreEnvironment(save);
    StartGame(false);
}

// Nobody awaits this task to its end, so every exception is dealt with here. Both failure branches
// leave the try block and meet at AbandonStart; success and shutdown return before it.
Task<> MainGame::StartGame(bool isNewGame) {
    try {
        co_await StartGameCore(isNewGame);
        co_return;
    } catch (const OperationCanceledException&) {
        if (GameShutdown::IsRequested()) co_return;
        Log::CurrentException();
    } catch (...) {
        Log::CurrentException();
    }
    AbandonStart();
}

void MainGame::AbandonStart() {
    // Left set, these flags would make the next start look like the one that failed: a networked
    // start, for one, is known by both being false.
    startingNewGame = false;
    continueGame = false;
    // The overlay goes once the screen is black, so that the half-built world is never seen. That also ends any hold
    // that the start had put on the fade.
    GoToMenu({this, [] { MireUI::Get<UILoadingOverlay>()->Hide(); }}, false, FadeFlag::All);
}

Task<> MainGame::StartGameCore(bool isNewGame) {
    if (GameShutdown::IsRequested()) co_return;
    // Cleared first, so that a request left by an earlier load cannot fire AfterSleep in this
    // game.
    replayAfterSleepOnLoad = false;
    SetMainMenuEnabledState(false);
    SetMainMenuMixer(false);
    PrepareSaveAndPlayer(isNewGame);

    {
        ExceptionReportWindow::BeginLoadWatch({Unowned, &SampleLoadActivity});
        // The guard ends the watch however the block is left: at its end, by an early return on
        // shutdown, or by an exception.
        const ScopeGuard endWatch([] { ExceptionReportWindow::EndLoadWatch(); });
        // False comes only from a shutdown that is not followed by a resume, so the start stops
        // here without going to the menu. A failure arrives as an exception instead.
        if (!co_await AwaitBackgroundPreloadAsync() || GameShutdown::IsRequested()) co_return;
        EnterGame();
        if (!co_await AwaitGameplaySceneLoadAsync(isNewGame) || GameShutdown::IsRequested()) co_return;
    }

    // What reading the save and leaving the menu's world let go of is no use to the game that now runs.
    FreeMemory::GiveBackAtFrameEnd();
    OnGameStarted();
    // AfterSceneHasLoaded asks for this event on a loaded save, but it is held back until
    // OnGameStarted has run. The exchange clears the request before the trigger fires.
    if (std::exchange(replayAfterSleepOnLoad, false)) GlobalEventsSystem::FireTrigger(EventType::AfterSleep, "");
}

// The order matters for a loaded save: it is prepared, then upgraded, and only then is the player
// set up, so that he is built from the mended data. A new save has nothing to mend and just takes
// the current version.
void MainGame::PrepareSaveAndPlayer(bool isNewGame) {
    gameSave->PrepareForGame();
    if (isNewGame) {
        gameSave->SetGameSaveVer(GameInfo::Instance()->Version());
    } else {
        UpgradeLoadedSave();
    }
    playerController->PreparePlayerForGame(gameSave->playerData);
    if (!isNewGame) SaveCodeFixes_Helper::PushPlayerOutOfBed(gameSave);
}

void MainGame::UpgradeLoadedSave() {
    // A save whose fixes failed keeps its version, so that they are tried again on the next load.
    if (SaveFixer::Apply(gameSave, gameSceneConfigs)) {
        gameSave->SetGameSaveVer(GameInfo::Instance()->Version());
    } else {
        SaveSystem::ShowSaveFixFailedDialog();
    }
    // The flag on the save keeps the demo actions from being applied again to a save that has
    // already had them.
    if (saveSlotData->ShouldConvertDemoProgressOnLoad() && !gameSave->isDemoSaveLoadedInReleaseCustomActionsApplied) {
        SaveSystem::ApplyCustomActionsForDemoSaveLoadedInRelease(saveSlotData, gameSave);
    }
    // Reached whether or not the fixes succeeded, since a failed fix shows a dialog but does not
    // stop the load.
    gameSave->achievementsSystem->VerifyAndSetMissedAchievements();
}

// Runs between the preload and the scene load, and needs gameSave to be set and prepared. It also
// reads startingNewGame and continueGame, which AfterSceneHasLoaded clears later on.
void MainGame::EnterGame() {
    gameState = GameState::InGame;
    graphHelper->ScanGDPointGraph();
    TeleportPointGraph::Build(gameSave->worldData);
    SetSystemsPauseState(false);
    // A window that paused the last game was closed on the way to the menu, where closing resumes nothing.
    SetIsGamePaused(false);
    gameSave->zombieSystemData->ResumeCrafterWorkAfterLoad();
    playerController->SetDisabledStateType(DisabledStateType::ByMainMenu, true);

    // A networked game is neither a new game of this machine nor a loaded one, but starts afresh as a new one.
    const bool isNetworkStart = !startingNewGame && !continueGame;
    if (startingNewGame || isNetworkStart) ResetSessionPresentation();
    MireUI::Get<HUD>()->SetDisableState(HudStateType::MainMenu, true, New<HUDData>(gameSave));
    FlyingTechPoint::Clear();
    // Chunks are switched on here, but they follow the camera only from the end of
    // AfterSceneHasLoaded.
    ChunkManager::Instance()->SetIsActive(true);
}

// May be called as often as wanted: once the tasks are registered, further calls do nothing until
// AwaitBackgroundPreloadAsync clears the flag to start over. During a shutdown nothing is
// registered and the flag stays as it was.
void MainGame::RegisterBackgroundPreloadTasks() {
    if (backgroundPreloadRegistered || GameShutdown::IsRequested()) return;
    backgroundPreloadRegistered = true;
    BackgroundLoading::SetIsActive(true);

    // The weights come to 1.35, or 1.55 with the script assets, so they cannot be read as
    // fractions of one.
    RegisterPoolPreload<MireTerrainMeshPool>(0.1f);
    RegisterPoolPreload<ConstructorPartPool>(0.2f);
    RegisterPoolPreload<BakedChunkableObjectPool>(0.3f);
    RegisterPoolPreload<WgoPartPool>(0.4f);
    RegisterPoolPreload<WorldFXPool>(0.3f);
    RegisterPreload(DropView::PreloadAsync(), {Unowned, &DropView::PreloadProgress}, 0.05f);
    if (FlowScriptAssetLoadPolicy::UsesBackgroundPreload()) {
        RegisterPreload(FlowScriptAssetLoadPolicy::PreloadAsync(),
                        {Unowned, &FlowScriptAssetLoadPolicy::PreloadProgress}, 0.2f);
    }
}

// Gives true once the preload stage has finished, and false when a shutdown is not followed by a
// resume. After a resume the whole stage is registered anew and awaited again.
Task<bool> MainGame::AwaitBackgroundPreloadAsync() {
    while (true) {
        RegisterBackgroundPreloadTasks();
        // During a shutdown the call above may have registered nothing. Without the check of the
        // flag, the wait would then be on a stage without tasks.
        if (backgroundPreloadRegistered && co_await TryAwaitStage(LoadingStage::BackgroundPreload)) {
            BackgroundLoading::SetIsActive(false);
            co_return true;
        }
        if (!co_await GameShutdown::WaitForResumeAsync()) co_return false;
        // Flag and stage are reset together: with the flag still set nothing would be registered
        // again, and with the stage uncleared the new tasks would join the interrupted ones.
        backgroundPreloadRegistered = false;
        LoadingPipeline::Instance()->ClearStage(LoadingStage::BackgroundPreload);
        co_await NextFrame();
    }
}

// Each pass clears the stage and starts LoadGameScene from the beginning, so a load cut short by a
// shutdown is repeated after the resume and not picked up halfway. The result means the same as
// that of AwaitBackgroundPreloadAsync.
Task<bool> MainGame::AwaitGameplaySceneLoadAsync(bool isNewGame) {
    const Ref<LoadingPipeline> pipeline = LoadingPipeline::Instance();
    while (true) {
        pipeline->ClearStage(LoadingStage::GameplaySceneLoad);
        pipeline->RegisterTask(LoadingStage::GameplaySceneLoad, TrackGameplayLoad(isNewGame),
                               {this, [this] { return gameSceneLoadProgress; }}, 1);
        if (co_await TryAwaitStage(LoadingStage::GameplaySceneLoad)) co_return true;
        if (!co_await GameShutdown::WaitForResumeAsync()) co_return false;
        co_await NextFrame();
    }
}

Task<> MainGame::TrackGameplayLoad(bool isNewGame) { return LoadGameScene(isNewGame); }

Task<> MainGame::LoadGameScene(bool isNewGame) {
    // Here and after each scene, a shutdown leaves the load as a cancellation, which TryAwaitStage
    // turns into false.
    GameShutdown::ThrowIfRequested();
    gameSceneLoadProgress = 0;
    // In these two calls false marks the time of loading. AfterSceneHasLoaded sets both back to
    // true, the control only at its very end.
    playerController->SetDisabledStateType(DisabledStateType::BySceneLoading, false);
    playerController->SetControlTakenType(TakenControlType::BySceneLoading, false);
    Log::Message("LoadGameScene");

    // The entry scene takes the keeper for its own as it starts, so where the save left him is read before.
    const std::string savedSceneId = continueGame ? gameSave->playerData->currentGameSceneId : std::string();
    // The entry scene fills the first four fifths of the bar: when it is half loaded, the bar
    // stands at 0.8 * 0.5 = 0.4.
    const auto report = [this](float progress) { gameSceneLoadProgress = ENTRY_SCENE_PROGRESS * progress; };
    co_await GameSceneManager::Instance()->LoadSceneAsync(entrySceneToLoadCached, {this, report});
    GameShutdown::ThrowIfRequested();
    gameSceneLoadProgress = ENTRY_SCENE_PROGRESS;
    // A networked start meets neither condition, since it passes false for isNewGame and leaves
    // continueGame unset. It loads the entry scene alone.
    if (isNewGame) co_await LoadFirstQuestScenes();
    if (continueGame) co_await LoadTheSceneTheKeeperWasSavedIn(savedSceneId);

    gameSceneLoadProgress = ALL_SCENES_PROGRESS;
    MireUI::Get<UILoadingOverlay>()->NotifyAfterSceneWorkStarted();
    co_await AfterSceneHasLoaded();
    gameSceneLoadProgress = 1;
}

Task<> MainGame::LoadFirstQuestScenes() {
    const auto sceneIds = List<std::string>::From(FirstQuestSceneIds());
    for (int i = 0; i < sceneIds.Count(); ++i) {
        const float share = static_cast<float>(i) / (sceneIds.Count() - 1);
        gameSceneLoadProgress = Math::Lerp(ENTRY_SCENE_PROGRESS, ALL_SCENES_PROGRESS, share);
        co_await GameSceneManager::Instance()->LoadSceneAsync(sceneIds[i]);
        GameShutdown::ThrowIfRequested();
    }
}

// A keeper saved in the cellar or out on the lane stands there again: without its scene round him he would stand in
// the dark beyond the yard's edge, with the view held at the yard's walls.
Task<> MainGame::LoadTheSceneTheKeeperWasSavedIn(std::string sceneId) {
    // A save without a scene id, or one made in the entry scene, needs nothing beyond what is
    // already loaded.
    if (sceneId.empty() || sceneId == entrySceneToLoadCached) co_return;
    const bool isKnown =
        gameSceneConfigs.Any([&](const Ref<GameSceneConfig>& config) { return config->Name() == sceneId; });
    if (!isKnown) {
        Log::Warning("The save left the keeper in the unknown scene [{0}]; he stays in [{1}]", sceneId,
                     entrySceneToLoadCached);
        // An unknown scene does not fail the start: the game goes on in the entry scene.
        co_return;
    }
    co_await GameSceneManager::Instance()->LoadSceneAsync(sceneId);
    GameShutdown::ThrowIfRequested();
}

// Finishes the start once the scenes stand: it places the keeper, restores or begins the story,
// starts the music, and only then lifts the overlay. The waits take the shutdown token, so that a
// shutdown can break them off.
Task<> MainGame::AfterSceneHasLoaded() {
    const CancellationToken shutdown = GameShutdown::Token();
    // Kept in a local, because continueGame is cleared halfway down while later steps still need
    // to know.
    const bool isLoadedSave = continueGame;
    // A networked game begins on the grass before the yard, whatever place the last game was left in.
    if (!isLoadedSave && !startingNewGame) EnvironmentEngine::Instance()->SetTimeOfDayPreset(NETWORK_START_PRESET);
    playerController->SetDisabledStateType(DisabledStateType::BySceneLoading, true);
    playerController->GetWispController()->ChangeActiveState(gameSave->playerData->isWispEnabled);
    // Has to come before startingNewGame is cleared below, as it places the keeper only while that
    // flag is set.
    TrySetPlayerPosition();
    if (isLoadedSave) RestorePlayerPresentation();

    if (std::exchange(startingNewGame, false)) {
        // The opening script lifts this fade.
        MireUI::Get<UIFade>()->FadeInInstant(FadeFlag::FlowScript);
        co_await NextFrame(shutdown);
        GlobalEventsSystem::FireTrigger(EventType::StartNewGame, "");
    }
    CPDirectShadowsBlur::Initialize();
    MireAudio::StopAllPlaylistsImmediately();
    MireAudio::PlayPlaylist("gameplay");
    if (isLoadedSave) {
        // Games are saved on waking up, so one loaded in the yard begins beside the bed. Anywhere else the light
        // saved with the game is the light of the place he stands in.
        if (gameSave->playerData->currentGameSceneId == entrySceneToLoadCached) {
            EnvironmentEngine::Instance()->SetTimeOfDayPreset("indoor");
        }
        co_await NextFrame(shutdown);
        continueGame = false;
        // Only noted here. StartGameCore fires the event when the load is over and the game has
        // started.
        replayAfterSleepOnLoad = true;
    }

    if (GamePlatformResolver::Current() != GamePlatform::PS4) co_await HiddenOptimization();
    co_await Frames(2, shutdown);
    if (isLoadedSave) co_await Ps4SaveViewPoolPrewarm::PrewarmLoadedScenesAsync();

    ChunkManager::Instance()->EnableCameraUpdates();
    MireUI::Get<UILoadingOverlay>()->Hide();
    // Control is given back last, after the overlay has been told to hide.
    playerController->SetControlTakenType(TakenControlType::BySceneLoading, true);
}

// Acts for a new game alone; a loaded keeper stays where his save put him. A world without a spawn
// point leaves both position and light as they are.
void MainGame::TrySetPlayerPosition() {
    if (!startingNewGame || continueGame) return;
    const Ref<PlayerSpawnPoint> spawnPoint = Scenes::FindComponent<PlayerSpawnPoint>();
    if (!spawnPoint) return;
    playerController->SetPosition(spawnPoint->GetTransform()->Position(), false, true);
    EnvironmentEngine::Instance()->SetTimeOfDayPreset(spawnPoint->environmentPreset);
}

// The save holds the carried items and the arrow's target merely as data, so both have to be shown
// anew after a load. An empty target id means that there is no arrow.
void MainGame::RestorePlayerPresentation() {
    const Ref<PlayerData> player = gameSave->playerData;
    if (player->HasOverheadItem()) playerController->SetOverheadItems(player->OverheadItems());
    if (!SGuid::IsNullOrEmpty(player->tutorialArrowWgoId)) {
        UITutorialArrow::Instance()->Attach(gameSave->worldData->GetWgoData(player->tutorialArrowWgoId));
    }
}

Task<> MainGame::HiddenOptimization() {
    co_await NextFrame(GameShutdown::Token());  // what nothing refers to any more is freed between frames
    EditorOnlyComponentStripper::StripAll();
}

// The two stages are added up so that progress in either one changes the number. It is a sign of
// life for the load watch, not a share of the whole.
float MainGame::SampleLoadActivity() {
    const Ref<LoadingPipeline> pipeline = LoadingPipeline::Instance();
    return pipeline->GetStageProgress(LoadingStage::BackgroundPreload) +
           pipeline->GetStageProgress(LoadingStage::GameplaySceneLoad);
}

}  // namespace hollowmere
