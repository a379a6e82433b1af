#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class UIRestingExitWidgetData : public MireWidgetDataBase {};

// Names the key that ends a rest.
class UIRestingExitWidget : public MireWidget<UIRestingExitWidgetData> {
public:
    void TestDraw() override {}
};

}  // namespace hollowmere
