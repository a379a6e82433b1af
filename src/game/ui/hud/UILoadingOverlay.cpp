/*
 * Runs the loading screen from fade in to fade out and moves its bar along a scripted curve. Draw
 * resets the phase and Redraw starts the fade; when the fade ends the bar may move, and a frame
 * later the record's callback starts the loading. On each frame while shown, StepPhase advances
 * the phase from the state of the scene stage, and with a pipeline present CurveValue turns that
 * phase into a bar value for ApplyProgress. Hide drops the callback, ends the phases and fades out
 * before the base class hides the window.
 */
#include "game/ui/hud/UILoadingOverlay.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/LoadingPipeline.h"

namespace hollowmere {

REFLECT_ENUM(SaveLoadProgressPhase);

REFLECT(UILoadingOverlay, MireWidgetBase) {
    FIELD(notShowDuringCrossScene);
    FIELD(windowFadeTime);
    FIELD(releaseLogo);
    FIELD(demoLogo);
    FIELD(canvasGroup);
    FIELD(progressSlider);
}

namespace {

// One reading of a stage, taken at the start of a step so that its branches judge by the same
// state.
struct StageState {
    bool hasTasks = false;
    bool isComplete = false;
};

// Without a pipeline both flags are false, so the phases wait instead of completing.
StageState ReadStage(LoadingStage stage) {
    const Ref<LoadingPipeline> pipeline = LoadingPipeline::Instance();
    if (!pipeline) return {};
    return {pipeline->HasStage(stage), pipeline->IsStageComplete(stage)};
}

// The fixed phases hold the bar at their own value; the rest keep what they had.
std::optional<float> FixedProgressOf(SaveLoadProgressPhase phase) {
    switch (phase) {
        case SaveLoadProgressPhase::StallAtHalf: return UILoadingOverlay::SCENE_STALL_PROGRESS;
        case SaveLoadProgressPhase::PostStallJump: return UILoadingOverlay::SCENE_POST_STALL_JUMP;
        case SaveLoadProgressPhase::AfterSceneLoaded: return UILoadingOverlay::AFTER_SCENE_PROGRESS;
        case SaveLoadProgressPhase::Complete: return 1.0f;
        // PostStallCrawl lands here on purpose: it keeps the 0.75 left by the jump and creeps on
        // from there.
        default: return std::nullopt;
    }
}

// The creep changes the value by 0.005 a frame, and a 0.2 second tween begun anew on each of those
// frames would trail behind it.
bool SetsBarAtOnce(SaveLoadProgressPhase phase) {
    return phase == SaveLoadProgressPhase::StallAtHalf || phase == SaveLoadProgressPhase::PostStallJump ||
           phase == SaveLoadProgressPhase::PostStallCrawl;
}

}  // namespace

void UILoadingOverlay::Init() {
    if (releaseLogo) releaseLogo->SetActive(true);
    if (demoLogo) demoLogo->SetActive(false);
}

// The phase is put back by hand because StepPhase does nothing in Complete: a second loading would
// otherwise keep the full bar of the first.
void UILoadingOverlay::Draw(Ref<LoadingWindowData> record) {
    canUpdateProgress = false;
    hadNormalFramesAtStall = false;
    stallHitchPending = false;
    phase = SaveLoadProgressPhase::FadeIn;
    phaseProgress = 0;
    MireWidget::Draw(std::move(record));
    ApplyProgress(0);
    isShown = true;
    SetMixerLayer(true);
}

void UILoadingOverlay::SetData(Ref<LoadingWindowData> record) {
    MireWidget::SetData(record);
    // A null record clears the callback, so that one from an earlier record cannot run, and counts
    // as not crossing scenes.
    onAnimationComplete = record ? record->OnAnimationComplete() : Callback<>{};
    const bool isCrossScene = record && record->IsCrossSceneLoading();
    for (const Weak<SceneObject>& element : notShowDuringCrossScene) {
        if (element) element->SetActive(!isCrossScene);
    }
}

// A fade counts from the frame that begins it, so that a long frame before that does not shorten it.
Ref<Tween> UILoadingOverlay::FadeFromNow(float alpha) {
    return Tweens::Fade(canvasGroup, alpha, windowFadeTime)->SetUnscaled()->CountFrom(Time::UnscaledTimeAsDouble());
}

void UILoadingOverlay::Redraw() {
    MireWidget::Redraw();
    // The running tween may be the fade out from Hide, whose completion would hide the overlay
    // just shown.
    Tweens::Kill(alphaTween);
    canvasGroup->SetAlpha(0);
    ApplyProgress(0);
    const auto onShown = [this] { CompleteShowAsync(); };
    alphaTween = FadeFromNow(1)->OnComplete({this, onShown});
    isFadingIn = true;
}

// The callback waits one frame after the fade has ended, which gives the overlay a frame at full
// alpha before the loading work begins. A Hide during that wait has emptied the callback, so
// nothing is started.
Task<> UILoadingOverlay::CompleteShowAsync() {
    canUpdateProgress = true;
    co_await NextFrame();
    isFadingIn = false;
    loadingSince = Time::UnscaledTimeAsDouble();
    if (onAnimationComplete) onAnimationComplete();
}

std::optional<double> UILoadingOverlay::FadeInSecondsLeft() const {
    if (!isFadingIn) return std::nullopt;
    return alphaTween ? alphaTween->Duration() - alphaTween->Elapsed() : 0.0;
}

std::optional<double> UILoadingOverlay::LoadingSince() const {
    if (!isShown || isFadingIn) return std::nullopt;
    return loadingSince;
}

void UILoadingOverlay::Hide() {
    // A second call during the fade out also comes here and hides at once.
    if (!isShown) {
        MireWidget::Hide();
        return;
    }
    onAnimationComplete = {};
    isShown = false;
    isFadingIn = false;
    canUpdateProgress = false;
    Tweens::Kill(progressTween);
    Tweens::Kill(alphaTween);
    SetMixerLayer(false);
    // isShown is already false, so OnFrame leaves the bar at its last value while the overlay
    // fades.
    GoToComplete();
    const auto hide = [this] { MireWidget::Hide(); };
    alphaTween = FadeFromNow(0)->OnComplete({this, hide});
}

void UILoadingOverlay::NotifyAfterSceneWorkStarted() {
    // Any phase up to the crawl may skip straight to 0.9; a bar that is already complete is not
    // drawn back.
    if (phase <= SaveLoadProgressPhase::PostStallCrawl) SetPhase(SaveLoadProgressPhase::AfterSceneLoaded);
}

void UILoadingOverlay::SetMixerLayer(bool active) {
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    if (!weather) return;
    if (const Ref<AudioMixerStateController> mixer = weather->GetAudioMixerStateController()) {
        mixer->SetLayerActive(AudioMixerSnapshotLayer::NotDirectlyInGame, active);
    }
}

void UILoadingOverlay::OnFrame() {
    // The phase steps first, so the bar shows this frame's phase. Without a pipeline the bar
    // stands still.
    if (isShown) StepPhase();
    if (isShown && canUpdateProgress && LoadingPipeline::Instance()) ApplyProgress(CurveValue());
}

// After the frame's tweens have moved the fade, so that the frame drawn next is judged by what it will show. The
// layers sorted below the overlay's are hidden by its ground.
void UILoadingOverlay::OnAfterFrame() {
    const Ref<Canvas> layer = GetComponent<Canvas>();
    // Without a Canvas the lowest int is passed, and no sorting order lies below it.
    Graphics::SetScreenCovered(CoversTheScreen(), layer ? layer->SortingOrder() : std::numeric_limits<int>::min());
}

// Otherwise the answer of the last OnAfterFrame would stand after the overlay is gone.
void UILoadingOverlay::OnDisable() { Graphics::SetScreenCovered(false); }

// The group and the ground image must both be fully opaque, since at an alpha of 0.99 the world
// would still show through.
bool UILoadingOverlay::CoversTheScreen() const {
    if (!isShown || !canvasGroup || canvasGroup->Alpha() < 1) return false;
    const Ref<Image> ground = GetComponent<Image>();
    return ground && ground->IsActiveAndEnabled() && ground->Alpha() >= 1;
}

// At most one change of phase happens in a call, so PostStallJump lasts a single frame.
void UILoadingOverlay::StepPhase() {
    const StageState scene = ReadStage(LoadingStage::GameplaySceneLoad);
    switch (phase) {
        case SaveLoadProgressPhase::FadeIn:
            if (!canUpdateProgress) break;
            SetPhase(scene.hasTasks ? SaveLoadProgressPhase::SceneAsync : SaveLoadProgressPhase::AwaitingScene);
            break;
        case SaveLoadProgressPhase::AwaitingScene:
            if (scene.isComplete) {
                GoToComplete();
            } else if (scene.hasTasks) {
                SetPhase(SaveLoadProgressPhase::SceneAsync);
            }
            break;
        case SaveLoadProgressPhase::SceneAsync:
            if (scene.isComplete) {
                // The threshold is 0.36, which MappedSceneProgress reaches at a stage progress of
                // 0.6: 0.3 + 0.6 / 0.8 * 0.08. The bar then goes to 0.38.
                GoToComplete();
            } else if (MappedSceneProgress() >= SCENE_STALL_PROGRESS - 0.02f) {
                SetPhase(SaveLoadProgressPhase::StallAtHalf);
            }
            break;
        case SaveLoadProgressPhase::StallAtHalf: StepStall(scene.isComplete); break;
        case SaveLoadProgressPhase::PostStallJump: SetPhase(SaveLoadProgressPhase::PostStallCrawl); break;
        case SaveLoadProgressPhase::PostStallCrawl:
            // From 0.75 the cap of 0.85 is reached after about 20 frames.
            phaseProgress = std::min(phaseProgress + SCENE_POST_STALL_STEP, SCENE_POST_STALL_CAP);
            if (scene.isComplete) GoToComplete();
            break;
        case SaveLoadProgressPhase::AfterSceneLoaded:
            if (scene.isComplete) GoToComplete();
            break;
        default: break;
    }
}

// The scene load blocks the engine for a long frame at about its middle. The bar creeps until that hitch has passed,
// and jumps after it; a long frame before any normal one is the overlay's own start, not the hitch.
void UILoadingOverlay::StepStall(bool isStageComplete) {
    if (isStageComplete) {
        GoToComplete();
        return;
    }
    if (Time::UnscaledDeltaTime() >= HITCH_JUMP_UDT_THRESHOLD) {
        // The jump waits for the first normal frame after the hitch; the long frame itself does
        // not move the bar.
        if (hadNormalFramesAtStall) stallHitchPending = true;
        return;
    }
    // From 0.38 the cap of 0.65 is reached after about 54 frames, and the bar then rests there
    // until the hitch or the end of the stage.
    phaseProgress = std::min(phaseProgress + SCENE_POST_STALL_STEP, SCENE_STALL_CAP);
    hadNormalFramesAtStall = true;
    if (stallHitchPending) SetPhase(SaveLoadProgressPhase::PostStallJump);
}

void UILoadingOverlay::GoToComplete() {
    if (phase <= SaveLoadProgressPhase::AfterSceneLoaded) SetPhase(SaveLoadProgressPhase::Complete);
}

void UILoadingOverlay::SetPhase(SaveLoadProgressPhase newPhase) {
    if (newPhase == SaveLoadProgressPhase::FadeIn) {
        hadNormalFramesAtStall = false;
        stallHitchPending = false;
        phase = newPhase;
        phaseProgress = 0;
        return;
    }
    // Late and repeated requests end here, which keeps the bar from running backwards.
    if (newPhase <= phase) return;
    phase = newPhase;
    if (const std::optional<float> fixed = FixedProgressOf(newPhase)) phaseProgress = *fixed;
}

float UILoadingOverlay::CurveValue() const {
    switch (phase) {
        case SaveLoadProgressPhase::FadeIn:
        case SaveLoadProgressPhase::AwaitingScene: return BackgroundHoldValue();
        case SaveLoadProgressPhase::SceneAsync: return MappedSceneProgress();
        case SaveLoadProgressPhase::StallAtHalf:
        case SaveLoadProgressPhase::PostStallCrawl: return phaseProgress;
        case SaveLoadProgressPhase::PostStallJump: return SCENE_POST_STALL_JUMP;
        case SaveLoadProgressPhase::AfterSceneLoaded: return AFTER_SCENE_PROGRESS;
        case SaveLoadProgressPhase::Complete: return 1;
        default: return 0;
    }
}

// A preload progress of 0.5 holds the bar at 0.15. With no pipeline, or with the preload done, it
// rests at 0.3, where the scene's share begins.
float UILoadingOverlay::BackgroundHoldValue() const {
    const Ref<LoadingPipeline> pipeline = LoadingPipeline::Instance();
    if (!pipeline || pipeline->IsStageComplete(LoadingStage::BackgroundPreload)) return BACKGROUND_PRELOAD_WEIGHT;
    return pipeline->GetStageProgress(LoadingStage::BackgroundPreload) * BACKGROUND_PRELOAD_WEIGHT;
}

// Maps stage progress from 0 to 0.8 onto the bar from 0.3 to 0.38: a progress of 0.4 is a share of
// 0.5 and gives 0.34.
float UILoadingOverlay::MappedSceneProgress() const {
    const Ref<LoadingPipeline> pipeline = LoadingPipeline::Instance();
    if (!pipeline || !pipeline->HasStage(LoadingStage::GameplaySceneLoad)) return BACKGROUND_PRELOAD_WEIGHT;
    const float progress = pipeline->GetStageProgress(LoadingStage::GameplaySceneLoad);
    if (progress >= SCENE_ASYNC_PROGRESS_END) return SCENE_STALL_PROGRESS;
    const float share = std::clamp(progress / SCENE_ASYNC_PROGRESS_END, 0.0f, 1.0f);
    return BACKGROUND_PRELOAD_WEIGHT + share * (SCENE_STALL_PROGRESS - BACKGROUND_PRELOAD_WEIGHT);
}

void UILoadingOverlay::ApplyProgress(float value) {
    if (!progressSlider) return;
    value = std::clamp(value, 0.0f, 1.0f);
    // Compares with the last target, not with what the slider shows, so an unchanged value does
    // not restart a running tween. The initial target of -1 lets the first 0 through.
    if (Math::Approximately(value, progressSliderTargetValue)) return;
    progressSliderTargetValue = value;
    Tweens::Kill(progressTween);
    // Zero is set at once, so that a new loading does not begin with the bar sliding back.
    if (SetsBarAtOnce(phase) || value == 0) {
        progressSlider->SetValue(value);
    } else {
        progressTween = Tweens::SliderValue(progressSlider, value, PROGRESS_SLIDER_ANIMATION_TIME)->SetUnscaled();
    }
}

}  // namespace hollowmere
