#pragma once

#include "game/gameflow/LoadingWindowData.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

// Covers the screen while a game or a scene loads.
class UILoadingOverlay : public MireWidget<LoadingWindowData> {
public:
    bool IsShown() const { return GetSceneObject()->IsActiveSelf(); }
    void Redraw() override;
    void NotifyAfterSceneWorkStarted();
    void TestDraw() override;
};

}  // namespace hollowmere
