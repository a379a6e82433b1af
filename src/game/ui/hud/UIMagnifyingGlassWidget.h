#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class UIMagnifyingGlassWidgetData : public MireWidgetDataBase {};

// A marker at the screen's edge that points to a world object with work waiting.
class UIMagnifyingGlassWidget : public MireWidget<UIMagnifyingGlassWidgetData> {
public:
    void TestDraw() override;

private:
    REFLECTED(UIMagnifyingGlassWidget);
};

}  // namespace hollowmere
