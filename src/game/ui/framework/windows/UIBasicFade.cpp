/*
 * Darkens the screen by fading a canvas in and out, and can recite localized phrases while it is
 * dark. Requesters share one fade: a fade-in takes back the caller's release in fadeFlags, and a
 * fade-out goes ahead only if their combined result allows it. A fade-out under way keeps its
 * completion in fadeOutCompletion, so that a fade-in can stop it and still answer its caller. The
 * text variant chains its phrases through tween and timer callbacks and ends in an ordinary
 * fade-out.
 */
#include "game/ui/framework/windows/UIBasicFade.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/MireTimer.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/windows/GUIElements.h"

namespace hollowmere {

REFLECT_ENUM(FadeFlag);

REFLECT(UIBasicFade, Behaviour, IMireGUIElement) { FIELD(blackoutCanvas); }

void UIBasicFade::Init() { fadeFlags.Init({}, true); }

bool UIBasicFade::IsFadeShowing() const { return GetSceneObject()->IsActiveInHierarchy(); }

void UIBasicFade::Disable() { GetSceneObject()->SetActive(false); }

void UIBasicFade::SetReleased(FadeFlag fadeFlag, bool released) {
    // FadeFlag::All means every requester: it sets each of the others and is not stored as a flag
    // itself.
    for (const FadeFlag requester : EnumValues<FadeFlag>()) {
        const bool isMeant = fadeFlag == requester || fadeFlag == FadeFlag::All;
        if (isMeant && requester != FadeFlag::All) fadeFlags.UpdateFlag(requester, released);
    }
}

Callback<> UIBasicFade::StopFadeOut() {
    // Gives the pending completion away once and leaves the field empty. The caller has to run it,
    // or whoever asked for the fade-out is never answered.
    if (!fadeOutCompletion) return {};
    Tweens::Kill(currentTweener);
    blackoutCanvas->SetAlpha(1);
    return *std::exchange(fadeOutCompletion, std::nullopt);
}

void UIBasicFade::FadeIn(Callback<> onComplete, FadeFlag fadeFlag, bool blockInterceptions) {
    FadeIn(FADE_DURATION, std::move(onComplete), fadeFlag, blockInterceptions);
}

void UIBasicFade::FadeIn(float fadeTime, Callback<> onComplete, FadeFlag fadeFlag, bool blockInterceptions) {
    if (locked) {
        Log::Warning("Fade in is already in progress");
        return;
    }
    SetReleased(fadeFlag, false);
    const Callback<> onInterrupted = StopFadeOut();
    // The object stays active during a fade-out, so a fade-in that stops one usually ends here:
    // the canvas has just jumped to opaque, and both callbacks run at once without a new tween.
    if (IsFadeShowing()) {
        onInterrupted();
        onComplete();
        return;
    }
    blackoutCanvas->SetAlpha(0);
    GetSceneObject()->SetActive(true);
    Tweens::Kill(currentTweener);
    // Set only where a tween follows to lift it again. It is lifted after onComplete, so with
    // blockInterceptions a FadeIn or FadeOut called from that callback is turned away.
    locked = blockInterceptions;
    const auto finish = [this, onComplete] {
        Guarded(onComplete);
        locked = false;
    };
    currentTweener = Tweens::Fade(blackoutCanvas, 1, fadeTime)->OnComplete({this, finish});
    onInterrupted();
}

void UIBasicFade::FadeOut(Callback<> onComplete, FadeFlag fadeFlag) {
    FadeOut(FADE_DURATION, std::move(onComplete), fadeFlag);
}

void UIBasicFade::FadeOut(float fadeTime, Callback<> onComplete, FadeFlag fadeFlag) {
    if (locked) {
        Log::Warning("Fade out is already in progress");
        return;
    }
    SetReleased(fadeFlag, true);
    // While the combined flag holds the screen dark, the caller is answered at once although
    // nothing lightens.
    if (!fadeFlags.ResultFlag()) {
        onComplete();
        return;
    }
    Tweens::Kill(currentTweener);
    fadeOutCompletion = onComplete;
    const auto finish = [this, onComplete] {
        // Cleared and disabled before onComplete, so that a fade-in started from there finds no
        // fade-out to stop and begins anew from transparent.
        fadeOutCompletion.reset();
        Disable();
        onComplete();
    };
    currentTweener = Tweens::Fade(blackoutCanvas, 0, fadeTime)->OnComplete({this, finish});
}

void UIBasicFade::Fade(float fadeTime, Callback<> onInCompleted, Callback<> onOutCompleted) {
    const auto turnBack = [this, fadeTime, onInCompleted, onOutCompleted] {
        onInCompleted();
        FadeOut(fadeTime, onOutCompleted);
    };
    FadeIn(fadeTime, {this, turnBack});
}

void UIBasicFade::FadeInInstant(FadeFlag fadeFlag) {
    SetReleased(fadeFlag, false);
    const Callback<> onInterrupted = StopFadeOut();
    GetSceneObject()->SetActive(true);
    blackoutCanvas->SetAlpha(1);
    // Runs last, so that the stopped fade-out's callback finds the canvas active and opaque.
    onInterrupted();
}

void UIBasicFade::FadeOutInstant(FadeFlag fadeFlag) {
    SetReleased(fadeFlag, true);
    if (!fadeFlags.ResultFlag()) return;
    Disable();
    blackoutCanvas->SetAlpha(1);
}

REFLECT(UIFade, UIBasicFade) {}

void UIFade::Init() {
    UIBasicFade::Init();
    canvas = GetComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(GUIElements::BLACKOUT_DEFAULT_SORTING_ORDER_VALUE);
}

REFLECT(UIFadeWithText, UIFade) {
    FIELD(textMesh);
    FIELD(defaultTextStyle);
}

// What is left of one run of phrases.
struct UIFadeWithText::Recital {
    List<std::string> ids;
    Color textColor;
    float screenFadeTime;
    float textFadeTime;
    float textHoldTime;
    Callback<> onTextShown;
    Callback<> onScreenFadeOut;
};

// The text is looked up through MireLocBase::L like the ids of the list form, so it is an id and
// not the words to show.
void UIFadeWithText::ScreenTextFade(std::string text, float screenFadeTime, float textFadeTime, float pauseTime,
                                    float textHoldTime, Callback<> onTextShown, Callback<> onScreenFadeOut,
                                    Ref<TextStyle> overrideTextStyle) {
    ScreenTextFade(List<std::string>{text}, screenFadeTime, textFadeTime, pauseTime, textHoldTime, onTextShown,
                   onScreenFadeOut, overrideTextStyle);
}

// The list needs at least one id, since the first is taken without a check. With two ids, screen
// fades of 1, text fades of 0.5, a pause of 0.5 and a hold of 2, onTextShown comes at 1 + 0.5 + 2
// * (0.5 + 2 + 0.5) = 7.5 and onScreenFadeOut at 8.5, if the screen was clear at the start.
void UIFadeWithText::ScreenTextFade(List<std::string> ids, float screenFadeTime, float textFadeTime, float pauseTime,
                                    float textHoldTime, Callback<> onTextShown, Callback<> onScreenFadeOut,
                                    Ref<TextStyle> overrideTextStyle) {
    if (const Ref<TextStyle> style = overrideTextStyle ? overrideTextStyle : defaultTextStyle)
        style->ApplyStyle(textMesh);
    // Read after the style is applied and before the alpha is cleared: this is the colour that
    // each phrase fades to, and taken later it would be transparent.
    const Color textColor = textMesh->GetColor();
    textMesh->SetText(MireLocBase::L(ids.TakeFirst()));
    textMesh->SetAlpha(0);
    textMesh->GetSceneObject()->SetActive(true);

    // Carries only the phrases still to come. Of three ids the recital starts with two, and
    // FinishPhrase takes one more each round until none is left.
    const Recital recital{ids, textColor, screenFadeTime, textFadeTime, textHoldTime, onTextShown, onScreenFadeOut};
    const Callback<> begin{this, [this, recital] { ShowPhrase(recital); }};
    FadeIn(screenFadeTime, {this, [pauseTime, begin] { MireTimer::AddTimer(pauseTime, begin); }});
}

void UIFadeWithText::ShowPhrase(Recital recital) {
    const Callback<> hide{this, [this, recital] { HidePhrase(recital); }};
    Tweens::Colorize(textMesh, recital.textColor, recital.textFadeTime)
        ->SetEase(Ease::Linear)
        ->OnComplete({this, [holdTime = recital.textHoldTime, hide] { MireTimer::AddTimer(holdTime, hide); }});
}

void UIFadeWithText::HidePhrase(Recital recital) {
    Tweens::Colorize(textMesh, Color::CLEAR, recital.textFadeTime)
        ->SetEase(Ease::Linear)
        ->OnComplete({this, [this, recital] { FinishPhrase(recital); }});
}

void UIFadeWithText::FinishPhrase(Recital recital) {
    if (!recital.ids.IsEmpty()) {
        textMesh->SetText(MireLocBase::L(recital.ids.TakeFirst()));
        ShowPhrase(recital);
        return;
    }
    // Comes once the last phrase has faded away, with the screen still dark, not when a text
    // appears.
    recital.onTextShown();
    const auto finish = [this, recital] {
        textMesh->GetSceneObject()->SetActive(false);
        textMesh->SetColor(recital.textColor);  // for a later style that has no colour of its own
        recital.onScreenFadeOut();
    };
    FadeOut(recital.screenFadeTime, {this, finish});
}

}  // namespace hollowmere
