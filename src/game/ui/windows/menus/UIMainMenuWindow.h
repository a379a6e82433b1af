#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class UIPreloadOverlay;

class UIMainMenuWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override;

    void OpenFromPreloader(const Ref<UIPreloadOverlay>& overlay, Callback<> onComplete = {});
};

}  // namespace hollowmere
