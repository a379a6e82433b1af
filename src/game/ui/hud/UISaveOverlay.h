#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class CanvasGroup;
class Tween;
}  // namespace engine

namespace hollowmere {

// The small indicator shown while the game writes a save. It stays up for at least `showTime`, so that even a quick
// save can be seen.
class UISaveOverlay : public UIBehaviour, public IMireGUIElement {
public:
    void Init() override;

    bool IsShown() const { return isShown; }

    void EnableOverlay();
    void EnableOverlayInstant();
    void DisableOverlay();

protected:
    void OnDestroy() override;

private:
    REFLECTED(UISaveOverlay);
    void OnFrame() override;

    void Show();
    void FadeAway();

    Weak<CanvasGroup> canvasGroup;
    float fadeDuration = 0.25f;
    float showTime = 1.5f;  // seconds on screen at least

    float openedTime = 0;  // unscaled
    bool isTimerActive = false;
    float timerStartTime = 0;
    float timer = 0;  // seconds to wait from `timerStartTime`
    Callback<> onTimerComplete;
    bool isShown = false;
    Ref<Tween> alphaTween;
};

}  // namespace hollowmere
