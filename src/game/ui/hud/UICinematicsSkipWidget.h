#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class UICinematicsSkipWidgetData : public MireWidgetDataBase {};

// The hint that a cinematic can be skipped.
class UICinematicsSkipWidget : public MireWidget<UICinematicsSkipWidgetData> {
public:
    void TestDraw() override;
};

}  // namespace hollowmere
