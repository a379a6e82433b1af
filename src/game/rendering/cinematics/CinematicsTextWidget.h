#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class CinematicsTextWidgetData : public MireWidgetDataBase {};

// A caption of a cinematic.
class CinematicsTextWidget : public MireWidget<CinematicsTextWidgetData> {
public:
    void TestDraw() override;
};

}  // namespace hollowmere
