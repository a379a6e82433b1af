#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class PlayerCustomizationData;

// The look being changed: a copy, so that the player's own stays as it is until it is applied.
class UICustomizationWindowData : public MireWidgetDataBase {
public:
    Ref<PlayerCustomizationData> currentData;
};

}  // namespace hollowmere
