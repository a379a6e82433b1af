#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class WgoData;

class UIGardenBedWindowData : public MireWidgetDataBase {
public:
    Ref<WgoData> wgoData;

    void Construct(Ref<WgoData> value) { wgoData = std::move(value); }
};

// A garden bed: what grows there and what the gardener may plant.
class UIGardenBedWindow : public MireWindow<UIGardenBedWindowData> {
private:
    REFLECTED(UIGardenBedWindow);
};

}  // namespace hollowmere
