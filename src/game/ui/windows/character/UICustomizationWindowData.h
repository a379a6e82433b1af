#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class PlayerCustomizationData;

// The look being changed: a copy, so that the player's own stays as it is until it is applied. After Apply it holds
// the result.
class UICustomizationWindowData : public MireWidgetDataBase {
public:
    Ref<PlayerCustomizationData> currentData;

    const Ref<PlayerCustomizationData>& CurrentData() const { return currentData; }
    void SetCurrentData(Ref<PlayerCustomizationData> value) { currentData = std::move(value); }
};

}  // namespace hollowmere
