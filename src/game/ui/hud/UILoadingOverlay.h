#pragma once

#include <optional>

#include "engine/tasks/Task.h"
#include "game/gameflow/LoadingWindowData.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class CanvasGroup;
class Slider;
class Tween;
}  // namespace engine

namespace hollowmere {

// Where the loading overlay's bar stands in its story. Only moves forward, except back to `FadeIn`.
enum class SaveLoadProgressPhase {
    Inactive = 0,
    FadeIn = 1,
    AwaitingScene = 2,
    SceneAsync = 3,
    StallAtHalf = 4,
    PostStallJump = 5,
    PostStallCrawl = 6,
    AfterSceneLoaded = 7,
    Complete = 8
};

// Covers the screen while a game or a scene loads. The bar follows a scripted curve over the gameplay loading stages,
// made to keep moving while the engine stalls on the scene load. Fades run on unscaled time.
class UILoadingOverlay : public MireWidget<LoadingWindowData> {
public:
    static constexpr float BACKGROUND_PRELOAD_WEIGHT = 0.3f;
    static constexpr float SCENE_STALL_PROGRESS = 0.38f;
    static constexpr float SCENE_STALL_CAP = 0.65f;
    static constexpr float SCENE_POST_STALL_JUMP = 0.75f;
    static constexpr float SCENE_POST_STALL_CAP = 0.85f;
    static constexpr float SCENE_POST_STALL_STEP = 0.005f;  // a frame, in both creeping phases
    static constexpr float SCENE_ASYNC_PROGRESS_END = 0.8f;
    static constexpr float AFTER_SCENE_PROGRESS = 0.9f;
    static constexpr float HITCH_JUMP_UDT_THRESHOLD = 1.0f;  // seconds of one unscaled frame
    static constexpr float PROGRESS_SLIDER_ANIMATION_TIME = 0.2f;

    using MireWidget::Draw;
    void Draw(Ref<LoadingWindowData> record) override;
    void SetData(Ref<LoadingWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    bool IsShown() const { return isShown; }
    // Faded in, its black ground hides the whole screen, and the world behind it is not drawn.
    bool CoversTheScreen() const;
    SaveLoadProgressPhase Phase() const { return phase; }
    float WindowFadeTime() const { return windowFadeTime; }
    // From the start of the fade in until the loading behind it begins: the unscaled seconds the fade is still due to
    // take, 0 once it has ended. None at other times.
    std::optional<double> FadeInSecondsLeft() const;
    // The unscaled time at which the loading behind the overlay began; none while it fades in or is not shown.
    std::optional<double> LoadingSince() const;
    // The game's scene is in and the work after it has begun.
    void NotifyAfterSceneWorkStarted();

    void Init() override;

private:
    REFLECTED(UILoadingOverlay);
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    Task<> CompleteShowAsync();
    Ref<Tween> FadeFromNow(float alpha);
    void StepPhase();
    void StepStall(bool isStageComplete);
    void GoToComplete();
    void SetPhase(SaveLoadProgressPhase newPhase);
    float CurveValue() const;
    float BackgroundHoldValue() const;
    float MappedSceneProgress() const;
    void ApplyProgress(float value);
    void SetMixerLayer(bool active);

    List<Weak<SceneObject>> notShowDuringCrossScene;
    float windowFadeTime = 0.4f;
    Weak<SceneObject> releaseLogo;
    Weak<SceneObject> demoLogo;
    Weak<CanvasGroup> canvasGroup;
    Weak<Slider> progressSlider;

    Callback<> onAnimationComplete;
    float progressSliderTargetValue = -1;
    bool isShown = false;
    bool canUpdateProgress = false;  // from one frame after the fade in
    bool isFadingIn = false;         // until the loading behind it is told to begin
    double loadingSince = 0;         // unscaled
    SaveLoadProgressPhase phase = SaveLoadProgressPhase::Inactive;
    float phaseProgress = 0;  // what the creeping and the fixed phases hold the bar at
    bool hadNormalFramesAtStall = false;
    bool stallHitchPending = false;
    Ref<Tween> alphaTween;
    Ref<Tween> progressTween;
};

}  // namespace hollowmere
