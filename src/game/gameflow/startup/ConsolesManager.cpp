/*
 * Takes the game from the logos to the main menu: it sets up the platform and settings, loads the
 * main scene under a preload overlay, and then unloads the logos' scene. Loading starts once the
 * logos have ended and the user is set up, whichever comes last. LoadingAction runs LoadMainScene
 * and then HandOverToMainGame, and a cancellation in either ends in HandleLoadingCancelled. How
 * far startup got is kept in startupLoadCompleted, which decides whether a resumed game loads
 * again or only finishes the overlay.
 */
#include "game/gameflow/startup/ConsolesManager.h"

#include <array>

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/audio/MireAudio.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "game/foundation/MireTime.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/foundation/platform/PlatformManagers.h"
#include "game/foundation/platform/UserEnvironment.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/LoadingPipeline.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/startup/MirePreloader.h"
#include "game/gameflow/startup/StartupWarmUp.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/streaming/pools/BackgroundLoading.h"
#include "game/ui/framework/input/CursorController.h"
#include "game/ui/framework/input/LocaleReplacementRuleSet.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UIPreloadOverlay.h"
#include "game/ui/windows/menus/UIUnsupportedResolutionWindow.h"

namespace hollowmere {
namespace {

constexpr std::string_view PRELOAD_LABEL = "Preload";
constexpr float DOWNLOAD_WEIGHT = 0.3f;
constexpr float MAIN_SCENE_WEIGHT = 0.75f;

// The status is checked after the wait, so that a failed load makes the task throw instead of
// ending as if it had succeeded. The shutdown token ends the wait early with a cancellation.
Task<> AwaitSuccess(AssetHandle handle) {
    co_await handle.WhenDone().WithCancellation(GameShutdown::Token());
    if (handle.Status() == AssetStatus::Failed) throw Exception(handle.Error());
}

void RegisterStartupLoad(AssetHandle handle, float weight) {
    // The progress callback holds its own copy of the handle, so it does not depend on the member
    // that is emptied later.
    LoadingPipeline::Instance()->RegisterTask(LoadingStage::PreMainMenu, AwaitSuccess(handle),
                                              {Unowned, [handle] { return handle.PercentComplete(); }}, weight);
}

void ReleaseStartupHandle(AssetHandle& handle, std::string_view kind) {
    if (!handle.IsValid()) return;
    Log::Message("#shutdown# ReleaseStartupHandles: releasing {0} handle (isDone:[{1}] status:[{2}] percent:[{3}])",
                 kind, handle.IsDone(), handle.Status(), handle.PercentComplete());
    // The member is emptied before the release, so a second call returns at the validity check and
    // nothing is released twice. The state is logged above because the handle no longer has it
    // afterwards.
    std::exchange(handle, {}).Release();
    Log::Message("#shutdown# ReleaseStartupHandles: {0} handle released", kind);
}

template <class T>
void KeepAliveInScene(const Ref<Scene>& scene) {
    // The search also finds components of other scenes, which the check below passes over, and
    // inactive ones, which would be lost with the scene just the same.
    for (const Ref<T>& component : Scenes::FindComponents<T>(Inactive::Include)) {
        if (component->GetSceneObject()->GetScene() == scene) KeepAcrossScenes(component);
    }
}

void ReadMainSceneTemplates() { Assets::Load<SceneObject>(MainGame::MAIN_SCENE); }

void IndexSpriteNames() {
    if (const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance()) sprites->EnsureInitialized();
}

// Work for the main scene that waits for nothing the player does, a piece a frame while the logo shows. Each file
// read stays loaded, so loading the scene afterwards only builds its objects.
constexpr std::array<void (*)(), 2> WORK_BEHIND_THE_LOGOS = {ReadMainSceneTemplates, IndexSpriteNames};

std::string ChildNames(const Ref<SceneObject>& root) {
    List<std::string> names;
    for (const auto& child : root->GetTransform()->Children()) names.Add(child->Name());
    return names.IsEmpty() ? "(none)" : Strings::Join(", ", names);
}

}  // namespace

REFLECT(ConsolesManager, Behaviour) {
    FIELD(preloadOverlay);
    FIELD(preloadOverlayCanvasScaler);
    FIELD(unsupportedResolutionWindow);
    FIELD(mirePreloader);
    FIELD(mainCamera);
    FIELD(exceptionReportWindow);
    FIELD(mireApplicationSettingsRef);
    FIELD(tmpShaderSetupRef);
    FIELD(globalResourcesRef);
    FIELD(gameResDisplayConfigRef);
    FIELD(gamepadTypeDataRef);
    FIELD(gameInfoRef);
    FIELD(gameBindingsRef);
    FIELD(easySpritesCollectionRef);
    FIELD(audioConfigRef);
    FIELD(zombieCustomizationConfigRef);
    FIELD(wgoPartPoolInitialSizesConfigRef);
    FIELD(wgoPartBakedDataCollectionRef);
    FIELD(voiceOverSettingsRef);
    FIELD(stepSoundSettingsRef);
    FIELD(npcLifeSimulatorConfigurationRef);
    FIELD(deformingGrassSettingsRef);
    FIELD(constructorPartPoolInitialSizesConfigRef);
    FIELD(constructorPartBoundsConfigRef);
    FIELD(bakedChunkableObjectPoolInitialSizesConfigRef);
    FIELD(mireTerrainMeshCollectionRef);
}

// The logos start before the configs load and Init runs, so their end may come before or after the
// user is set up. OnLogosFinished and OnUserAdded each check for the other.
void ConsolesManager::OnCreate() {
    UserEnvironment::LogUserEnvironment();
    StartupWarmUp::BeginBehindTheLogos();
    mirePreloader->Run({this, &ConsolesManager::OnLogosFinished}, {this, &ConsolesManager::DoWorkBehindTheLogos}, true);
    LoadEarlyConfigs();
    Init();
}

void ConsolesManager::Init() {
    MireSingleton::OnCreate();
    KeepAcrossScenes(this);
    if (exceptionReportWindow) exceptionReportWindow->Init();
    const Ref<IMirePlatform> platform = MireAPI::GetPlatform();
    platform->Init();
    // The subscription and the quit blocker both point at this object, so OnDestroy has to take
    // them back.
    GameShutdown::Resumed.Add(this, &ConsolesManager::OnGameShutdownResumed);
    GameShutdown::SetQuitBlocker({this, &ConsolesManager::IsStartupSceneLoadInFlight});

    ResolutionConfig::InitAvailableResolutions();
    MireLocBase::InitReplacementRuleSet(New<LocaleReplacementRuleSet>());
    GameSettings::Instance()->ApplySettings();
    CursorController::Instance()->Init();

    isUserInitializationFinished = true;
    OnUserAdded();
    platform->AddUser(true);
    platform->OnAllControllersDisabled.Add(this, &ConsolesManager::ShowNoControllersWarning);
}

// Takes effect once. If the logos ended first, OnLogosFinished returned without loading, and the
// load starts from here instead.
void ConsolesManager::OnUserAdded() {
    if (triggerUserAdded) return;
    const Ref<GameSettings> settings = GameSettings::Instance();
    settings->ApplyAudioSettings();
    VoiceOverSettings::SetIsEnabled(settings->voiceOverMode == VoiceOverMode::VoiceOver);
    triggerUserAdded = true;
    if (isMirePreloaderFinished) LoadingAction();
}

// Unless the work behind the logos held them up, the overlay takes over from when they were due to end.
void ConsolesManager::OnLogosFinished() {
    isMirePreloaderFinished = true;
    if (!triggerUserAdded) return;
    // If the logos were due to end at 10.0 s and this runs at 10.2, the lateness is 0.2 and the
    // overlay's start is put at 10.0.
    if (const std::optional<double> late = mirePreloader->SecondsPastTheDueEnd()) {
        overlayDueStart = Time::UnscaledTimeAsDouble() - *late;
    }
    LoadingAction();
}

// Runs one piece per call and tells whether more are left: with two pieces, the first call returns
// true and the second false. It must not be called again after false, as the index would then lie
// past the end of the array. The count moves on only after the piece has returned.
bool ConsolesManager::DoWorkBehindTheLogos() {
    WORK_BEHIND_THE_LOGOS[workDoneBehindTheLogos]();
    ++workDoneBehindTheLogos;
    return workDoneBehindTheLogos < WORK_BEHIND_THE_LOGOS.size();
}

void ConsolesManager::OnFrame() {
    if (showNoControllerWarning) {
        // Counted in unscaled time, so that a time scale of 0 does not by itself hold the warning
        // up.
        showNoControllerWarningDelay -= Time::UnscaledDeltaTime();
        showNoControllerWarning = showNoControllerWarningDelay > 0;
    }
    MireAPI::GetPlatform()->Update();
    StartupWarmUp::OnFrame();
    // The request is cleared as it is read, so one request leads to one unfreeze.
    if (std::exchange(unfreezeGame, false)) UnfreezeGame();
}

void ConsolesManager::OnAfterFrame() { StartupWarmUp::KeepClearOf(DueEndOfWhatShows()); }

// In unscaled time. The menu has no end due.
double ConsolesManager::DueEndOfWhatShows() const {
    return logosSceneReleased ? DueEndOfTheLoadingOverlay() : DueEndOfTheStartup();
}

// The logos, or the overlay's fade or glide; while the main scene loads, now.
double ConsolesManager::DueEndOfTheStartup() const {
    const double now = Time::UnscaledTimeAsDouble();
    const StartupProgressPhase phase = preloadOverlay ? preloadOverlay->Phase() : StartupProgressPhase::Inactive;
    // This comparison relies on the order of the enum's values: the phases strictly between FadeIn
    // and Closing are those of loading, and they leave no time to spare.
    if (phase > StartupProgressPhase::FadeIn && phase < StartupProgressPhase::Closing) return now;
    // What remains is an animation with a known end: at 12.0 s with 0.4 s left, the result is
    // 12.4.
    if (phase != StartupProgressPhase::Inactive) return now + preloadOverlay->SecondsLeft();
    if (!isMirePreloaderFinished) return mirePreloader ? now + mirePreloader->SecondsLeft() : now;
    return StartupWarmUp::NOTHING_DUE;
}

// Its fade in, and then the start of the game's loading behind it: the game's own frames build what they need of
// what is left, and only that.
double ConsolesManager::DueEndOfTheLoadingOverlay() const {
    const Ref<UILoadingOverlay> loading = MireUI::Has<UILoadingOverlay>() ? MireUI::Get<UILoadingOverlay>() : nullptr;
    if (!loading) return StartupWarmUp::NOTHING_DUE;  // gone with its scene as the game quits
    if (const std::optional<double> fadeLeft = loading->FadeInSecondsLeft()) {
        return Time::UnscaledTimeAsDouble() + *fadeLeft;
    }
    return loading->LoadingSince().value_or(StartupWarmUp::NOTHING_DUE);
}

// The callbacks go first, so that neither can reach this object once it is gone. The handles are
// released only when the object is destroyed while the game goes on; on quitting they are left
// alone.
void ConsolesManager::OnDestroy() {
    Log::Message("#shutdown# ConsolesManager.OnDestroy (isQuitting:[{0}])", GameShutdown::IsQuitting());
    isStartupPreloadOverlayActive = false;
    GameShutdown::Resumed.Remove(this, &ConsolesManager::OnGameShutdownResumed);
    GameShutdown::SetQuitBlocker(nullptr);
    if (!GameShutdown::IsQuitting()) {
        ReleaseStartupHandles();
        ReleaseConfigHandles();
    }
    Log::Message("#shutdown# ConsolesManager.OnDestroy finished");
}

Task<> ConsolesManager::LoadingAction() {
    // Both triggers and a resume may call this, but only the first call gets past this line until
    // AbortStartup clears the flag.
    if (std::exchange(isLoadingActionCalled, true)) co_return;
    // The number tells a late cancellation of an earlier attempt from one of the current attempt.
    const int attemptId = ++startupAttemptId;
    mirePreloader->GetSceneObject()->SetActive(false);
    BackgroundLoading::SetIsActive(false);
    isStartupPreloadOverlayActive = true;
    LoadingPipeline::Instance()->ClearStage(LoadingStage::PreMainMenu);
    try {
        co_await LoadMainScene();
        co_await HandOverToMainGame();
    } catch (const OperationCanceledException&) {
        HandleLoadingCancelled(attemptId);
    }
}

Task<> ConsolesManager::LoadMainScene() {
    const CancellationToken shutdown = GameShutdown::Token();
    GameShutdown::ThrowIfRequested();
    ShowLogoCamera(true);
    ApplyPreloadOverlayCanvasScale();
    // The due start is used up here, so another attempt does not open the overlay with the time of
    // the first.
    co_await preloadOverlay->Open(std::exchange(overlayDueStart, std::nullopt)).WithCancellation(shutdown);
    // Loading the main scene goes a step a frame, and the player waits for every one of them.
    StartupWarmUp::Pause();
    // The configs load while the bar shows its first step, instead of a frame later.
    Task<> configs = LoadDeferredConfigsAsync();
    co_await preloadOverlay->ShowInitialProgressAndWaitFrame().WithCancellation(shutdown);
    co_await configs;

    RegisterStartupLoads();
    co_await NextFrame(shutdown);
    preloadOverlay->JumpToDownloadDependenciesLoaded();
    co_await LoadingPipeline::Instance()->AwaitStage(LoadingStage::PreMainMenu);

    // Waiting for the stage takes no token, so a shutdown requested meanwhile is caught here,
    // before the load counts as completed. From the next line on, AbortStartup no longer drops the
    // load, and a resume only finishes the overlay.
    GameShutdown::ThrowIfRequested();
    startupLoadCompleted = true;
    preloadOverlay->JumpToMainSceneLoaded();
    // Only the download's handle is let go here; the scene's handle stays held while the main
    // scene is in use.
    std::exchange(startupDownloadHandle, {}).Release();
    ShowLogoCamera(false);
}

// Both handles are kept in members so that an aborted startup can release them.
void ConsolesManager::RegisterStartupLoads() {
    startupDownloadHandle = Assets::LoadAllAsync<Object>(PRELOAD_LABEL);
    RegisterStartupLoad(startupDownloadHandle, DOWNLOAD_WEIGHT);
    startupSceneHandle = Scenes::LoadAsync(MainGame::MAIN_SCENE);
    RegisterStartupLoad(startupSceneHandle, MAIN_SCENE_WEIGHT);
}

Task<> ConsolesManager::HandOverToMainGame() {
    const CancellationToken shutdown = GameShutdown::Token();
    co_await Frames(2, shutdown);
    StartupWarmUp::GoOnBehindTheOverlay();
    co_await preloadOverlay->CompleteProgressBar().WithCancellation(shutdown);
    isStartupPreloadOverlayActive = false;
    // Without a main game there is nothing to hand over to: the overlay is not faded and the
    // logos' scene stays loaded.
    if (!MainGame::Instance()) co_return;

    // Called before the fade, while the overlay still covers the screen.
    MainGame::Instance()->CompleteStartupAfterPreloadOverlay();
    co_await preloadOverlay->FadeOut().WithCancellation(shutdown);
    StartupWarmUp::Pause();
    co_await ReleaseLogosScene();
    StartupWarmUp::GoOnInTheIdleMenu();
}

void ConsolesManager::HandleLoadingCancelled(int attemptId) {
    Log::Message(
        "#shutdown# LoadingAction cancelled (attempt:[{0}] current:[{1}] startupLoadCompleted:[{2}] isQuitting:[{3}])",
        attemptId, startupAttemptId, startupLoadCompleted, GameShutdown::IsQuitting());
    // If attempt 1 reports its cancellation after attempt 2 has begun, 1 differs from 2 and it
    // must not touch the handles, which now belong to attempt 2.
    if (attemptId != startupAttemptId) return;
    if (GameShutdown::IsQuitting()) {
        isStartupPreloadOverlayActive = false;
        return;
    }
    // Aborting has to come first: it clears isLoadingActionCalled, without which the new call to
    // LoadingAction would return at once.
    AbortStartup();
    TryContinueStartupAfterResume();
    Log::Message("#shutdown# LoadingAction cancellation handled");
}

void ConsolesManager::AbortStartup() {
    Log::Message("#shutdown# AbortStartup (startupLoadCompleted:[{0}] isQuitting:[{1}])", startupLoadCompleted,
                 GameShutdown::IsQuitting());
    isStartupPreloadOverlayActive = false;
    if (IsDestroyed() || startupLoadCompleted) return;
    ReleaseStartupHandles();
    LoadingPipeline::Instance()->ClearStage(LoadingStage::PreMainMenu);
    isLoadingActionCalled = false;
}

// Does nothing while a shutdown is still requested. Otherwise a completed load needs only its
// overlay finished, and an uncompleted one starts over if the logos have ended; if they have not,
// OnLogosFinished starts it.
void ConsolesManager::TryContinueStartupAfterResume() {
    if (GameShutdown::IsRequested() || IsDestroyed()) return;
    if (startupLoadCompleted) {
        if (MainGame::Instance()) FinishStartupOverlayAfterResume();
    } else if (isMirePreloaderFinished) {
        LoadingAction();
    }
}

Task<> ConsolesManager::FinishStartupOverlayAfterResume() {
    if (std::exchange(isFinishingStartupOverlay, true)) co_return;
    // The guard clears the flag on every way out, cancellation included, so that a later resume
    // can try again.
    const ScopeGuard finished([this] { isFinishingStartupOverlay = false; });
    const CancellationToken shutdown = GameShutdown::Token();
    try {
        ShowLogoCamera(false);
        // Read once before the waits, so that the bar and the fade are either both run or both
        // skipped. The main game is told in either case.
        const bool isOverlayShown = preloadOverlay && preloadOverlay->GetSceneObject()->IsActiveSelf();
        if (isOverlayShown) co_await preloadOverlay->CompleteProgressBar().WithCancellation(shutdown);
        isStartupPreloadOverlayActive = false;
        if (MainGame::Instance()) MainGame::Instance()->CompleteStartupAfterPreloadOverlay();
        if (isOverlayShown) co_await preloadOverlay->FadeOut().WithCancellation(shutdown);
        co_await ReleaseLogosScene();
    } catch (const OperationCanceledException&) {
        // A cancelled fade would leave the overlay standing half done, so it is hidden at once.
        if (preloadOverlay) preloadOverlay->GetSceneObject()->SetActive(false);
    }
}

Task<> ConsolesManager::ReleaseLogosScene() {
    if (logosSceneReleased || !startupLoadCompleted) co_return;
    // Set before the work, so that the scene is unloaded once even if both the handover and a
    // resume get here. It also makes DueEndOfWhatShows look to the loading overlay from now on.
    logosSceneReleased = true;
    const Ref<Scene> logos = Scenes::Find(MainGame::LOGO_SCENE);
    if (!logos) co_return;

    // These must be moved out before the unload, which destroys what is still in the scene; the
    // roots logged below are therefore the ones about to go.
    KeepAliveInScene<MireAudio>(logos);
    KeepAliveInScene<CursorController>(logos);
    KeepAliveInScene<ExceptionReportWindow>(logos);
    KeepAliveInScene<EpicGamesManager>(logos);
    KeepAliveInScene<ConsolesManager>(logos);
    for (const Ref<SceneObject>& root : logos->RootObjects()) {
        Log::Message("#logos# Unload destroys root '{0}', which is not kept across scenes. Children: {1}", root->Name(),
                     ChildNames(root));
    }
    Scenes::Unload(logos);
}

void ConsolesManager::ReleaseStartupHandles() {
    ReleaseStartupHandle(startupDownloadHandle, "download");
    ReleaseStartupHandle(startupSceneHandle, "scene");
}

void ConsolesManager::ShowLogoCamera(bool isShown) {
    if (mainCamera) mainCamera->GetSceneObject()->SetActive(isShown);
}

void ConsolesManager::ApplyPreloadOverlayCanvasScale() {
    if (preloadOverlayCanvasScaler) preloadOverlayCanvasScaler->SetScaleFactor(ResolutionConfig::GetUiScaleFactor());
}

void ConsolesManager::ShowUnsupportedResolutionWindow() {
    // Marks loading as already called, so that neither the end of the logos nor the user's setup
    // can start it behind the window.
    isLoadingActionCalled = true;
    mirePreloader->GetSceneObject()->SetActive(false);
    ShowLogoCamera(true);
    ApplyPreloadOverlayCanvasScale();
    preloadOverlay->GetSceneObject()->SetActive(false);
    if (unsupportedResolutionWindow) {
        unsupportedResolutionWindow->Open();
    } else {
        Log::Error("UIUnsupportedResolutionWindow is not assigned on ConsolesManager.");
    }
}

void ConsolesManager::FreezeGame() {
    // A second freeze must stop here, or it would save the time scale of 0 as the one to restore.
    if (std::exchange(isFrozen, true)) return;
    MireTime::OverrideUnscaledDeltaTime(0);
    Tweens::PauseAll();
    frozenTimeScale = Time::TimeScale();
    Time::SetTimeScale(0);
}

void ConsolesManager::UnfreezeGame() {
    // Without a freeze before it this does nothing, so a stale time scale is never written back. A
    // game frozen at a scale of 2 goes on at 2.
    if (!std::exchange(isFrozen, false)) return;
    MireTime::CancelOverrideUnscaledDeltaTime();
    Tweens::PlayAll();
    Time::SetTimeScale(frozenTimeScale);
}

}  // namespace hollowmere
