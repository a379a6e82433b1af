#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/gameflow/LoadingPipeline.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Slider;
class Tween;
}  // namespace engine

namespace hollowmere {

// How far the start-up has come, as the overlay tells it. It only moves forward, except back to the start.
enum class StartupProgressPhase {
    Inactive = 0,
    FadeIn = 1,
    InitialVisible = 2,
    PreMainMenuCrawl = 3,
    DownloadLoaded = 4,
    MainSceneLoaded = 5,
    Closing = 6
};

// The logo and the bar that are shown until the main menu opens. The bar follows a scripted curve, not real byte
// counts: it creeps while the start-up loads and jumps when the start-up sequence reports a step. Everything runs on
// unscaled time.
class UIPreloadOverlay : public Behaviour {
public:
    static constexpr float INITIAL_VISIBLE_PROGRESS = 0.15f;
    static constexpr float PRE_MAIN_MENU_PROGRESS_STEP = 0.002f;  // a frame
    static constexpr float PRE_MAIN_MENU_PROGRESS_CAP = 0.6f;
    static constexpr float DOWNLOAD_DEPENDENCIES_WEIGHT = 0.3f;
    static constexpr float MAIN_SCENE_LOAD_WEIGHT = 0.75f;

    // Its fade in counts from `dueStart` (unscaled time) when given, such as when what showed before it was due to
    // end, and otherwise from the frame that opens it.
    Task<> Open(std::optional<double> dueStart = std::nullopt);
    Task<> ShowInitialProgressAndWaitFrame();
    void JumpToDownloadDependenciesLoaded();
    void JumpToMainSceneLoaded();
    Task<> CompleteProgressBar();
    // After the bar's glide it counts from when the glide was due to end, so that a slow frame between them shortens
    // neither.
    Task<> FadeOut();
    Task<> Close();

    float FadeInTime() const { return fadeInTime; }
    float FadeOutTime() const { return fadeOutTime; }
    // In unscaled time, until the running fade or the bar's glide is due to end; 0 between them.
    double SecondsLeft() const;
    // The fades and the bar's last glide, which the overlay takes however fast the loading goes.
    float AuthoredSeconds() const { return fadeInTime + finalProgressSliderAnimationTime + fadeOutTime; }
    StartupProgressPhase Phase() const { return phase; }

    // The main menu starts its own logo where this one stands.
    Ref<SceneObject> GetActiveLogoRoot() const;
    // The child "Logo" of the active logo root, or else the root itself; none without a root.
    Ref<RectTransform> GetActiveLogoRect() const;
    void HideActiveLogo();

protected:
    void OnCreate() override;

private:
    REFLECTED(UIPreloadOverlay);
    void OnFrame() override;

    void StepPhase();
    void SetPhase(StartupProgressPhase newPhase);
    void SetProgressImmediate(float value);
    Task<> AwaitTween(Ref<Tween> tween);

    Weak<Slider> progressSlider;
    Weak<CanvasGroup> canvasGroup;
    float fadeInTime = 0.3f;
    float fadeOutTime = 0.5f;
    float finalProgressSliderAnimationTime = 0.2f;
    Weak<SceneObject> releaseLogo;
    Weak<SceneObject> demoLogo;

    float progressSliderTargetValue = -1;  // -1 before the bar was first set
    LoadingStage loadingStage = LoadingStage::PreMainMenu;
    bool isUpdateEnabled = false;
    StartupProgressPhase phase = StartupProgressPhase::Inactive;
    Ref<Tween> alphaTween;
    Ref<Tween> progressTween;
    double dueEnd = 0;  // in unscaled time, of the last fade or glide begun
};

}  // namespace hollowmere
