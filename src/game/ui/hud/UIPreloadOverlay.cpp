/*
 * Moves the start-up bar from two sides: calls from the start-up sequence set a phase and a bar
 * value at once, and OnFrame lets StepPhase advance both while isUpdateEnabled is set. Both sides
 * go through SetPhase, so a late report cannot turn the phase back. The phases expect Open,
 * ShowInitialProgressAndWaitFrame, the jumps and then Close, which glides the bar to full and
 * fades the canvas. dueEnd passes from the glide to the fade, so that the two join without a gap.
 */
#include "game/ui/hud/UIPreloadOverlay.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"

namespace hollowmere {

REFLECT_ENUM(StartupProgressPhase);

REFLECT(UIPreloadOverlay, Behaviour) {
    FIELD(progressSlider);
    FIELD(canvasGroup);
    FIELD(fadeInTime);
    FIELD(fadeOutTime);
    FIELD(finalProgressSliderAnimationTime);
    FIELD(releaseLogo);
    FIELD(demoLogo);
}

void UIPreloadOverlay::OnCreate() {
    if (releaseLogo) releaseLogo->SetActive(true);
    if (demoLogo) demoLogo->SetActive(false);
}

Task<> UIPreloadOverlay::Open(std::optional<double> dueStart) {
    GetSceneObject()->SetActive(true);
    if (phase != StartupProgressPhase::FadeIn) SetPhase(StartupProgressPhase::FadeIn);
    SetProgressImmediate(0);
    Tweens::Kill(alphaTween);
    canvasGroup->SetAlpha(0);
    const double start = dueStart.value_or(Time::UnscaledTimeAsDouble());
    // With a start of 10.0 and a fade of 0.3 the end is due at 10.3, even when this line runs at
    // 10.1.
    dueEnd = start + fadeInTime;
    alphaTween = Tweens::Fade(canvasGroup, 1, fadeInTime)->SetUnscaled()->CountFrom(start);
    co_await AwaitTween(alphaTween);
    // Stepping is switched on only after the fade, so the crawl does not begin while the overlay
    // is still appearing.
    isUpdateEnabled = true;
}

Task<> UIPreloadOverlay::ShowInitialProgressAndWaitFrame() {
    if (phase <= StartupProgressPhase::FadeIn) SetPhase(StartupProgressPhase::InitialVisible);
    SetProgressImmediate(INITIAL_VISIBLE_PROGRESS);
    co_await NextFrame();
}

void UIPreloadOverlay::JumpToDownloadDependenciesLoaded() {
    if (phase <= StartupProgressPhase::PreMainMenuCrawl) SetPhase(StartupProgressPhase::DownloadLoaded);
    // The crawl may be past this weight already: at 0.42 the bar stays where it is, while from
    // 0.15 it jumps to 0.3.
    SetProgressImmediate(std::max(progressSliderTargetValue, DOWNLOAD_DEPENDENCIES_WEIGHT));
}

void UIPreloadOverlay::JumpToMainSceneLoaded() {
    if (phase <= StartupProgressPhase::DownloadLoaded) SetPhase(StartupProgressPhase::MainSceneLoaded);
    SetProgressImmediate(MAIN_SCENE_LOAD_WEIGHT);
}

Task<> UIPreloadOverlay::CompleteProgressBar() {
    // From here the glide owns the bar; StepPhase does not run again until another Open has faded
    // in.
    isUpdateEnabled = false;
    if (phase <= StartupProgressPhase::MainSceneLoaded) SetPhase(StartupProgressPhase::Closing);
    Tweens::Kill(progressTween);
    const double start = Time::UnscaledTimeAsDouble();
    dueEnd = start + finalProgressSliderAnimationTime;
    progressTween =
        Tweens::SliderValue(progressSlider, 1, finalProgressSliderAnimationTime)->SetUnscaled()->CountFrom(start);
    co_await AwaitTween(progressTween);
}

Task<> UIPreloadOverlay::FadeOut() {
    Tweens::Kill(alphaTween);
    // In Closing, dueEnd is the glide's end: if that was 20.2 and this runs at 20.25, the fade is
    // still due to end at 20.7. In another phase dueEnd may be long past, so the fade counts from
    // now.
    const double start = phase == StartupProgressPhase::Closing ? dueEnd : Time::UnscaledTimeAsDouble();
    dueEnd = start + fadeOutTime;
    alphaTween = Tweens::Fade(canvasGroup, 0, fadeOutTime)
                     ->SetUnscaled()
                     ->CountFrom(start)
                     ->OnComplete({this, [this] { GetSceneObject()->SetActive(false); }});
    co_await AwaitTween(alphaTween);
    SetPhase(StartupProgressPhase::Inactive);
}

Task<> UIPreloadOverlay::Close() {
    co_await CompleteProgressBar();
    co_await FadeOut();
}

double UIPreloadOverlay::SecondsLeft() const {
    double left = 0;
    // The Ref of an ended tween reads as empty, which AwaitTween relies on too. With both running,
    // the longer remainder counts.
    for (const Ref<Tween>& tween : {alphaTween, progressTween}) {
        if (tween) left = std::max(left, static_cast<double>(tween->Duration() - tween->Elapsed()));
    }
    return left;
}

// A tween that is killed before its end ends the wait too, so that the start-up never hangs on a stopped fade.
Task<> UIPreloadOverlay::AwaitTween(Ref<Tween> tween) {
    co_await Until([tween] { return !tween; });
}

void UIPreloadOverlay::OnFrame() {
    if (isUpdateEnabled) StepPhase();
}

void UIPreloadOverlay::StepPhase() {
    const Ref<LoadingPipeline> pipeline = LoadingPipeline::Instance();
    const bool hasStage = pipeline && pipeline->HasStage(loadingStage);
    const bool isStageComplete = pipeline && pipeline->IsStageComplete(loadingStage);
    switch (phase) {
        case StartupProgressPhase::PreMainMenuCrawl:
        case StartupProgressPhase::DownloadLoaded:
            if (isStageComplete) {
                SetPhase(StartupProgressPhase::MainSceneLoaded);
                SetProgressImmediate(MAIN_SCENE_LOAD_WEIGHT);
            } else {
                // The step is per frame, not per second: from 0.15 the cap of 0.6 is reached after
                // about 225 frames, and the bar then waits there for the stage to complete.
                const float crept = progressSliderTargetValue + PRE_MAIN_MENU_PROGRESS_STEP;
                SetProgressImmediate(std::min(crept, PRE_MAIN_MENU_PROGRESS_CAP));
            }
            break;
        case StartupProgressPhase::MainSceneLoaded:
            if (isStageComplete) SetProgressImmediate(MAIN_SCENE_LOAD_WEIGHT);
            break;
        case StartupProgressPhase::InitialVisible:
            if (hasStage) SetPhase(StartupProgressPhase::PreMainMenuCrawl);
            break;
        default: break;
    }
}

void UIPreloadOverlay::SetPhase(StartupProgressPhase newPhase) {
    if (newPhase == phase) return;
    // A request for an earlier phase is dropped, such as DownloadLoaded during MainSceneLoaded.
    // Inactive and FadeIn are the exceptions, without which the overlay could not open a second
    // time.
    const bool restarts = newPhase == StartupProgressPhase::Inactive || newPhase == StartupProgressPhase::FadeIn;
    if (restarts || newPhase > phase) phase = newPhase;
}

void UIPreloadOverlay::SetProgressImmediate(float value) {
    // A running glide would overwrite the value set here. The target is kept even without a
    // slider, because the crawl and the download jump build on it.
    Tweens::Kill(progressTween);
    progressSliderTargetValue = std::clamp(value, 0.0f, 1.0f);
    if (!progressSlider) return;
    progressSlider->SetValue(progressSliderTargetValue);
    if (const Ref<RectTransform> fill = progressSlider->FillRect()) {
        fill->GetSceneObject()->SetActive(progressSliderTargetValue > 0);
    }
}

Ref<SceneObject> UIPreloadOverlay::GetActiveLogoRoot() const {
    if (releaseLogo && releaseLogo->IsActiveSelf()) return releaseLogo;
    // The demo logo is returned even when it is inactive or unset, so callers must allow for an
    // empty result.
    return demoLogo;
}

Ref<RectTransform> UIPreloadOverlay::GetActiveLogoRect() const {
    const Ref<SceneObject> root = GetActiveLogoRoot();
    if (!root) return {};
    if (const Ref<Transform> logo = root->GetTransform()->Find("Logo")) return RectTransform::Of(logo);
    return RectTransform::Of(root);
}

void UIPreloadOverlay::HideActiveLogo() {
    if (const Ref<SceneObject> root = GetActiveLogoRoot()) root->SetActive(false);
}

}  // namespace hollowmere
