#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class WgoData;

// What a porter station lets its porter carry: one switch per item.
class UIPorterStationWindowData : public MireWidgetDataBase {
public:
    Ref<WgoData> station;

    void Construct(Ref<WgoData> porterStation) { station = std::move(porterStation); }

private:
    REFLECTED(UIPorterStationWindowData);
};

class UIPorterStationWindow : public MireWindow<UIPorterStationWindowData> {
private:
    REFLECTED(UIPorterStationWindow);
};

}  // namespace hollowmere
