/*
 * Plays the passage from the start-up overlay to the menu: the logo starts where the overlay's
 * logo stood and travels to its own place, while the buttons fade in and rise. PlayPreloaderIntro
 * records the resting positions, displaces everything and builds one sequence that brings it back.
 * Completion, a kill and a reset all end in NotifyIntroCompleted, which lets the waiting callback
 * run a single time. The recorded positions are kept until completion or a reset, since they are
 * the only way back from a half-played intro.
 */
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/UIPreloadOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {

Ref<RectTransform> UIMainMenuWindow::GetActiveLogoRect() const {
    // The demo logo is also the fallback when the release logo is missing, so the result is null
    // only if neither can be used.
    const Ref<SceneObject> logo = releaseLogo && releaseLogo->IsActiveSelf() ? releaseLogo : demoLogo;
    return logo ? RectTransform::Of(logo) : Ref<RectTransform>();
}

// The logo sits in a container, and the container in the area of the buttons.
void UIMainMenuWindow::PlayPreloaderIntro(const Ref<UIPreloadOverlay>& overlay) {
    const Ref<RectTransform> logo = GetActiveLogoRect();
    const Ref<RectTransform> logoContainer = logo ? logo->ParentRect() : nullptr;
    const Ref<RectTransform> buttonArea = logoContainer ? logoContainer->ParentRect() : nullptr;
    // Without both parents there is nothing to fade, so the intro is skipped, but its end is still
    // reported to whoever waits for it.
    if (!buttonArea) {
        ResetIntroVisuals();
        NotifyIntroCompleted();
        return;
    }
    // Anything left from an earlier intro is undone first; otherwise a position in mid-flight
    // would be recorded as the resting one.
    ResetIntroVisuals();
    introLogo = logo;
    introLogoRestAnchored = logo->AnchoredPosition();
    PrepareIntroGroups(logoContainer, buttonArea);
    LowerIntroButtons(logoContainer, buttonArea);
    Canvas::ForceUpdateCanvases();

    if (overlay) {
        if (const Ref<RectTransform> overlayLogo = overlay->GetActiveLogoRect())
            MatchPivotToScreenOf(logo, overlayLogo);
        // Hidden only after its position has been copied, so that one logo seems to carry on
        // instead of two being drawn.
        overlay->HideActiveLogo();
    }
    BuildIntroSequence();
}

// Both canvases are drawn straight over the screen, so a world point under either is the same screen pixel.
void UIMainMenuWindow::MatchPivotToScreenOf(const Ref<RectTransform>& target, const Ref<RectTransform>& source) {
    target->SetPosition(source->Position());
}

void UIMainMenuWindow::PrepareIntroGroups(const Ref<RectTransform>& logoContainer,
                                          const Ref<RectTransform>& buttonArea) {
    introLogoGroup = logoContainer->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    // The logo's container lies inside the area that is faded to zero below, and would vanish with
    // it if it followed its parent's group.
    introLogoGroup->SetIgnoreParentGroups(true);
    introLogoGroup->SetAlpha(1);
    introButtonsGroup = buttonArea->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    introButtonsGroup->SetAlpha(0);
    // Buttons that are still fading in must not take clicks; completion or a reset allows them
    // again.
    introButtonsGroup->SetBlocksRaycasts(false);
}

void UIMainMenuWindow::LowerIntroButtons(const Ref<RectTransform>& logoContainer,
                                         const Ref<RectTransform>& buttonArea) {
    for (int index = 0; index < buttonArea->ChildCount(); ++index) {
        const Ref<RectTransform> child = As<RectTransform>(buttonArea->GetChild(index));
        // The logo has its own movement, and hidden children stay where they are.
        if (!child || child == logoContainer || !child->GetSceneObject()->IsActiveSelf()) continue;
        const Vector2 rest = child->AnchoredPosition();
        introButtonRests.Add({child, rest});
        child->SetAnchoredPosition(rest - Vector2{0, buttonsMoveOffset});
    }
}

void UIMainMenuWindow::BuildIntroSequence() {
    // With the default values the buttons start at 0.5 * 0.8 = 0.4 seconds and are done at 0.75, a
    // quarter of a second after the logo lands.
    const float buttonsStart = logoMoveDuration * Math::Clamp01(buttonsStartAtLogoProgress);
    const Ref<Sequence> sequence = Tweens::NewSequence();
    sequence->Insert(0,
                     Tweens::AnchoredMove(introLogo, introLogoRestAnchored, logoMoveDuration)->SetEase(logoMoveEase));
    sequence->Insert(buttonsStart,
                     Tweens::Fade(Ref<CanvasGroup>(introButtonsGroup), 1, buttonsMoveDuration)->SetEase(Ease::OutQuad));
    for (const auto& [button, rest] : introButtonRests) {
        sequence->Insert(
            buttonsStart,
            Tweens::AnchoredMove(Ref<RectTransform>(button), rest, buttonsMoveDuration)->SetEase(buttonsMoveEase));
    }
    sequence->SetUnscaled();
    sequence->KillOnDisable(this);
    sequence->OnComplete({this, &UIMainMenuWindow::OnIntroCompleted});
    sequence->OnKill({this, &UIMainMenuWindow::OnIntroKilled});
    introSequence = sequence;
}

void UIMainMenuWindow::OnIntroCompleted() {
    introSequence = {};
    introLogo = {};
    introButtonRests.Clear();
    if (introButtonsGroup) introButtonsGroup->SetBlocksRaycasts(true);
    NotifyIntroCompleted();
}

// Also follows a completion, which has cleared the sequence already.
void UIMainMenuWindow::OnIntroKilled() {
    // The logo and the recorded positions are left alone here, because ResetIntroVisuals still
    // needs them right after its own kill.
    introSequence = {};
    NotifyIntroCompleted();
}

void UIMainMenuWindow::ResetIntroVisuals() {
    // The member is emptied before the kill, so the kill handler finds no running intro, and the
    // tweens are stopped before the positions below are written.
    if (const Ref<Sequence> running = std::exchange(introSequence, {})) running->Kill();
    if (introLogo) introLogo->SetAnchoredPosition(introLogoRestAnchored);
    for (const auto& [button, rest] : introButtonRests) {
        if (button) button->SetAnchoredPosition(rest);
    }
    introButtonRests.Clear();
    if (introButtonsGroup) {
        introButtonsGroup->SetAlpha(1);
        introButtonsGroup->SetBlocksRaycasts(true);
    }
    if (introLogoGroup) introLogoGroup->SetAlpha(1);
    introLogo = {};
}

void UIMainMenuWindow::NotifyIntroCompleted() {
    // Taken out before it is called, so that a second report, or one made from within the
    // callback, finds it empty.
    const Callback<> onComplete = std::exchange(onPreloaderIntroComplete, {});
    onComplete();
}

}  // namespace hollowmere
