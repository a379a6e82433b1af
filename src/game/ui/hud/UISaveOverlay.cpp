/*
 * Shows and hides the save indicator on SaveSystem events, which Init subscribes to and OnDestroy
 * drops. A start event shows it and notes the time; the end event only sets a timer for the rest
 * of the minimum showing, and OnFrame calls FadeAway when that has run out. An end without a start
 * does nothing.
 */
#include "game/ui/hud/UISaveOverlay.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {

REFLECT(UISaveOverlay, UIBehaviour, IMireGUIElement) {
    FIELD(canvasGroup);
    FIELD(fadeDuration);
    FIELD(showTime);
}

void UISaveOverlay::Init() {
    SaveSystem::OnSaveWriteStarted.Add(this, &UISaveOverlay::EnableOverlay);
    SaveSystem::OnSaveWriteStartedInstant.Add(this, &UISaveOverlay::EnableOverlayInstant);
    SaveSystem::OnSaveWriteEnded.Add(this, &UISaveOverlay::DisableOverlay);
}

void UISaveOverlay::OnDestroy() {
    SaveSystem::OnSaveWriteStarted.Remove(this, &UISaveOverlay::EnableOverlay);
    SaveSystem::OnSaveWriteStartedInstant.Remove(this, &UISaveOverlay::EnableOverlayInstant);
    SaveSystem::OnSaveWriteEnded.Remove(this, &UISaveOverlay::DisableOverlay);
}

void UISaveOverlay::Show() {
    GetSceneObject()->SetActive(true);
    isShown = true;
    openedTime = Time::UnscaledTime();
}

void UISaveOverlay::EnableOverlay() {
    if (isShown) return;
    Show();
    canvasGroup->SetAlpha(0);
    alphaTween = Tweens::Fade(canvasGroup, 1, fadeDuration)->SetUnscaled();
}

void UISaveOverlay::EnableOverlayInstant() {
    if (isShown) return;
    Show();
    // A fade still running would go on changing the alpha set below.
    Tweens::Kill(alphaTween);
    canvasGroup->SetAlpha(1);
}

void UISaveOverlay::DisableOverlay() {
    if (!isShown) return;
    const float shownFor = Time::UnscaledTime() - openedTime;
    // With a showTime of 1.5, a save that ends after 0.4 s leaves 1.1 s to wait; one that took 2 s
    // leaves 0, and the fade begins at the next OnFrame.
    timer = std::clamp(showTime - shownFor, 0.0f, showTime);
    timerStartTime = Time::UnscaledTime();
    onTimerComplete = {this, &UISaveOverlay::FadeAway};
    isTimerActive = true;
}

void UISaveOverlay::OnFrame() {
    if (!isTimerActive || Time::UnscaledTime() - timerStartTime < timer) return;
    isTimerActive = false;
    // The callback is emptied before it runs, so one timer cannot call it twice.
    std::exchange(onTimerComplete, {})();
}

void UISaveOverlay::FadeAway() {
    Tweens::Kill(alphaTween);
    canvasGroup->SetAlpha(1);
    const auto hide = [this] {
        GetSceneObject()->SetActive(false);
        isShown = false;
    };
    alphaTween = Tweens::Fade(canvasGroup, 0, fadeDuration)->SetUnscaled()->OnComplete({this, hide});
}

}  // namespace hollowmere
