#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class UICustomizationWindowData : public MireWidgetDataBase {};

}  // namespace hollowmere
