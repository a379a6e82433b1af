#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

class UIRestingExitWidgetData : public MireWidgetDataBase {};

// Names the key that ends a rest, and ends it on that key or a click. The key that started the rest must be let go
// first.
class UIRestingExitWidget : public MireWidget<UIRestingExitWidgetData>, public IPointerClickHandler {
public:
    static constexpr char EXIT_LOCALE_ID[] = "ui_hint_exit";

    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    void ResetState();
    void UpdateLabel();
    void OnPointerClick(const PointerEvent& event) override;
    static bool IsExitHeld();
    static bool IsExitPressed();

    bool IsWaitingForRelease() const { return waitingForRelease; }
    bool ExitRequested() const { return exitRequested; }

protected:
    void OnDestroy() override;

private:
    REFLECTED(UIRestingExitWidget);
    void OnAfterFrame() override;

    void RequestExit();

    Weak<TextLabel> labelText;
    bool exitRequested = false;
    bool waitingForRelease = true;
};

}  // namespace hollowmere
