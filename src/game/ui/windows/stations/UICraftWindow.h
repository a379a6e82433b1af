#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

// The recipes of a station.
class UICraftWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override;
};

}  // namespace hollowmere
