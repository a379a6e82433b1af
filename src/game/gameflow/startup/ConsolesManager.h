/*
 * Loads the game's configuration assets in two waves, one blocking and one awaited, and keeps the
 * state of startup: asset handles, progress flags and the freeze state. Each configuration has its
 * own reference field, and the handles of those that load are gathered in one list that keeps them
 * until they are released together. The flags for freezing and for the overlay are static and
 * shared by all callers, while the rest belongs to the single instance. The steps declared as
 * tasks can suspend, so frame callbacks may run in the middle of them.
 */
#pragma once

#include "engine/assets/AssetReference.h"
#include "game/foundation/MireSingleton.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace MirelightTechnology {
class ExceptionReportWindow;
class MirePreloader;
}  // namespace MirelightTechnology

namespace hollowmere {

class UIPreloadOverlay;
class UIUnsupportedResolutionWindow;

// The bootstrap of the first scene. It carries the program from the first frame to the main menu, and afterwards
// stays to tick the platform.
class ConsolesManager : public MireSingleton<ConsolesManager> {
public:
    // Reads through Instance(), unlike the static flags below, so the manager has to exist before
    // this is called.
    static bool IsUserInitializationFinished() { return Instance()->isUserInitializationFinished; }
    // While this is set the main menu waits for the overlay.
    static bool IsStartupPreloadOverlayActive() { return isStartupPreloadOverlayActive; }
    Ref<UIPreloadOverlay> PreloadOverlay() const { return preloadOverlay; }

    void ShowUnsupportedResolutionWindow();

    // For platforms that suspend the game: stops scaled time, the readers of MireTime and all tweens together.
    static void FreezeGame();
    static void UnfreezeGame();
    static bool IsGameFrozen() { return isFrozen; }

private:
    REFLECTED(ConsolesManager);

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    // Blocks through each load, so code after the call can use these configurations at once. The
    // deferred ones are ready only when the returned task has completed.
    void LoadEarlyConfigs();
    Task<> LoadDeferredConfigsAsync();
    // The config templates are defined in ConsolesManagerConfigs.cpp, so a new configuration type
    // has to be loaded from that file.
    template <class T>
    Ref<T> LoadConfig(const AssetReference& reference);
    // The reference is taken by value because a coroutine can outlive the call that started it; a
    // reference parameter could dangle after the first suspension.
    template <class T>
    Task<> LoadConfigAndSetReference(AssetReference reference);
    // The type arrives at run time, so the result is a plain Object for the caller to cast. Null
    // stands for an unset reference or a failed load.
    Task<Ref<Object>> LoadConfigAsync(AssetReference reference, const TypeInfo* type);

    void Init();
    void OnUserAdded();
    void OnLogosFinished();
    bool DoWorkBehindTheLogos();
    void ShowNoControllersWarning() {}

    Task<> LoadingAction();
    Task<> LoadMainScene();
    void RegisterStartupLoads();
    Task<> HandOverToMainGame();
    void HandleLoadingCancelled(int attemptId);
    void AbortStartup();
    void TryContinueStartupAfterResume();
    void OnGameShutdownResumed() { TryContinueStartupAfterResume(); }
    Task<> FinishStartupOverlayAfterResume();
    Task<> ReleaseLogosScene();
    void ReleaseStartupHandles();
    void ReleaseConfigHandles();
    bool IsStartupSceneLoadInFlight() const { return !startupSceneHandle.IsDone(); }
    double DueEndOfWhatShows() const;
    double DueEndOfTheStartup() const;
    double DueEndOfTheLoadingOverlay() const;
    void ShowLogoCamera(bool isShown);
    void ApplyPreloadOverlayCanvasScale();

    static inline bool showNoControllerWarning = false;
    static inline float showNoControllerWarningDelay = 0;  // unscaled seconds
    static inline float frozenTimeScale = 0;
    static inline bool unfreezeGame = false;
    static inline bool isFrozen = false;
    static inline bool isStartupPreloadOverlayActive = false;

    Weak<UIPreloadOverlay> preloadOverlay;
    Weak<CanvasScaler> preloadOverlayCanvasScaler;
    Weak<UIUnsupportedResolutionWindow> unsupportedResolutionWindow;
    Weak<MirePreloader> mirePreloader;
    Weak<Camera> mainCamera;
    Weak<ExceptionReportWindow> exceptionReportWindow;

    // The references from here to audioConfigRef are loaded by LoadEarlyConfigs.
    AssetReference mireApplicationSettingsRef;
    AssetReference tmpShaderSetupRef;
    AssetReference globalResourcesRef;
    AssetReference gameResDisplayConfigRef;
    AssetReference gamepadTypeDataRef;
    AssetReference gameInfoRef;
    AssetReference gameBindingsRef;
    AssetReference easySpritesCollectionRef;
    AssetReference audioConfigRef;
    // The references from here to bakedChunkableObjectPoolInitialSizesConfigRef are loaded by
    // LoadDeferredConfigsAsync.
    AssetReference zombieCustomizationConfigRef;
    AssetReference wgoPartPoolInitialSizesConfigRef;
    AssetReference wgoPartBakedDataCollectionRef;
    AssetReference voiceOverSettingsRef;
    AssetReference stepSoundSettingsRef;
    AssetReference npcLifeSimulatorConfigurationRef;
    AssetReference deformingGrassSettingsRef;
    AssetReference constructorPartPoolInitialSizesConfigRef;
    AssetReference constructorPartBoundsConfigRef;
    AssetReference bakedChunkableObjectPoolInitialSizesConfigRef;
    AssetReference mireTerrainMeshCollectionRef;

    // Owns the handles of the loaded configurations, so it must stay filled for as long as they
    // are in use.
    List<AssetHandle> configHandles;
    AssetHandle startupDownloadHandle;
    AssetHandle startupSceneHandle;  // held for the whole run: releasing it unloads the main scene

    size_t workDoneBehindTheLogos = 0;
    bool isUserInitializationFinished = false;
    bool triggerUserAdded = false;
    bool isMirePreloaderFinished = false;
    // Empty means that no start has been set, which a plain 0 could not be told apart from a real
    // time.
    std::optional<double> overlayDueStart;  // in unscaled time, for the overlay's fade in
    bool isLoadingActionCalled = false;
    bool startupLoadCompleted = false;
    int startupAttemptId = 0;
    bool isFinishingStartupOverlay = false;
    bool logosSceneReleased = false;
};

}  // namespace hollowmere
