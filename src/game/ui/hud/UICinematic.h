#pragma once

#include "engine/animation/Ease.h"
#include "game/foundation/IntVector.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
class RectTransform;
class Tween;
}  // namespace engine

namespace hollowmere {

// The letterbox: two black bars slide in from the top and the bottom while a scripted scene plays, and the HUD steps
// aside until they have gone again.
class UICinematic : public UIBehaviour, public IMireGUIElement {
public:
    static constexpr float LowResolutionHeightMultiplier = 0.7f;

    void Init() override;

    void EnableCinematic(Callback<> onCompleted = {}, bool instant = false);
    void DisableCinematic(Callback<> onCompleted = {}, bool instant = false);

protected:
    void OnDestroy() override;
    void OnRectChanged() override;

private:
    REFLECTED(UICinematic);

    void CalculateHeight();
    void OnResolutionChanged(IntVector2 resolution) { CalculateHeight(); }
    void FitCinematicBarsToScreen();
    void FlushSlide(bool& isAnimating);
    void KillBarTweens();
    void SetHudAllowed(bool allowed);
    void SlideBars(float topY, float bottomY, Ease ease, Callback<> onEnd);
    void OnSlideInEnded();
    void OnSlideOutEnded();

    Weak<RectTransform> cinematicUp;
    Weak<RectTransform> cinematicDown;
    Weak<Canvas> canvas;
    float duration = 1;
    Ease enableEaseType = Ease::Linear;
    Ease disableEaseType = Ease::Linear;
    float heightRatio = 0.1f;  // of the UI root's height
    bool isAnimatingEnabling = false;
    bool isAnimatingDisabling = false;
    Callback<> onCompleted;  // of the slide under way
};

}  // namespace hollowmere
