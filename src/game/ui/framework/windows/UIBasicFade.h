#pragma once

#include "game/foundation/MultiFlag.h"
#include "game/ui/framework/FadeFlag.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
class CanvasGroup;
class TextLabel;
class Tween;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

// The black screen. It clears only when every requester that faded in has faded out.
class UIBasicFade : public Behaviour, public IMireGUIElement {
public:
    static constexpr float FADE_DURATION = 0.3f;

    void Init() override;
    bool IsFadeShowing() const;
    // While a blocking fade runs, other fades are refused and never report completion.
    bool IsBlockingInterceptions() const { return locked; }

    // With `blockInterceptions`, other fades are refused until this one completes.
    void FadeIn(float fadeTime, Callback<> onComplete = {}, FadeFlag fadeFlag = FadeFlag::Common,
                bool blockInterceptions = false);
    void FadeIn(Callback<> onComplete = {}, FadeFlag fadeFlag = FadeFlag::Common, bool blockInterceptions = false);
    void FadeOut(float fadeTime, Callback<> onComplete = {}, FadeFlag fadeFlag = FadeFlag::Common);
    void FadeOut(Callback<> onComplete = {}, FadeFlag fadeFlag = FadeFlag::Common);
    void Fade(float fadeTime, Callback<> onInCompleted = {}, Callback<> onOutCompleted = {});
    void FadeInInstant(FadeFlag fadeFlag = FadeFlag::Common);
    void FadeOutInstant(FadeFlag fadeFlag = FadeFlag::Common);
    void Disable();

protected:
    Weak<CanvasGroup> blackoutCanvas;

private:
    REFLECTED(UIBasicFade);

    void SetReleased(FadeFlag fadeFlag, bool released);
    // Gives the completion of the fade-out that was running, if one was.
    Callback<> StopFadeOut();

    Ref<Tween> currentTweener;
    std::optional<Callback<>> fadeOutCompletion;  // set while fading out
    bool locked = false;
    MultiFlagAND<FadeFlag> fadeFlags;
};

// The fade that covers the windows too.
class UIFade : public UIBasicFade {
public:
    void Init() override;

private:
    Weak<Canvas> canvas;
};

// A fade that shows phrases, one after another, on the black screen.
class UIFadeWithText : public UIFade {
public:
    void ScreenTextFade(std::string text, float screenFadeTime, float textFadeTime, float pauseTime, float textHoldTime,
                        Callback<> onTextShown = {}, Callback<> onScreenFadeOut = {},
                        Ref<TextStyle> overrideTextStyle = {});
    void ScreenTextFade(List<std::string> ids, float screenFadeTime, float textFadeTime, float pauseTime,
                        float textHoldTime, Callback<> onTextShown = {}, Callback<> onScreenFadeOut = {},
                        Ref<TextStyle> overrideTextStyle = {});

private:
    REFLECTED(UIFadeWithText);
    struct Recital;

    void ShowPhrase(Recital recital);
    void HidePhrase(Recital recital);
    void FinishPhrase(Recital recital);

    Weak<TextLabel> textMesh;
    Ref<TextStyle> defaultTextStyle;
};

}  // namespace hollowmere
