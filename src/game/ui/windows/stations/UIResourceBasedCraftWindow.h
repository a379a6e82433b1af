#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class WgoData;

// The survey table that the window studies items at.
class UIResourceBasedCraftWindowData : public MireWidgetDataBase {
public:
    Ref<WgoData> wgoData;

    void Construct(Ref<WgoData> station) { wgoData = std::move(station); }

private:
    REFLECTED(UIResourceBasedCraftWindowData);
};

// The survey window: the player picks an item and studies it.
class UIResourceBasedCraftWindow : public MireWindow<UIResourceBasedCraftWindowData> {
private:
    REFLECTED(UIResourceBasedCraftWindow);
};

}  // namespace hollowmere
