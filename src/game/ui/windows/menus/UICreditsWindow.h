#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class UICreditsWindow : public MireWindow<MireWidgetDataBase> {
public:
    void OpenAfterGameComplete(bool shouldGoToMenuOnReturn, Callback<> onClosed);
    void TestDraw() override;
};

}  // namespace hollowmere
