#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/MapPageWidget.h"

namespace hollowmere {

// The map on its own, opened at a milestone: the player picks another activated milestone and travels there.
class UIMapWindow : public MireWindow<MapPageWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;

    // Presses the selected milestone; false when there is none, so the key goes on to others.
    bool OnSelectPress();
    void OnEnterMapMilestone(Ref<UIMapMilestone> milestone);
    void OnExitMapMilestone(Ref<UIMapMilestone> milestone);

    Ref<hollowmere::MapPageWidget> MapPageWidget() const { return mapPageWidget; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UIMapWindow);

    // The foot shown, which the window layer then shows and hides with the input in use.
    Ref<MireButtonTipsStr> ShowTheFootOfItsSize();

    Weak<hollowmere::MapPageWidget> mapPageWidget;
    Weak<MireButtonTipsStr> big;
    Weak<MireButtonTipsStr> small;
};

}  // namespace hollowmere
