#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/MapPageWidget.h"

namespace hollowmere {

// The map on its own, as a milestone opens it.
class UIMapWindow : public MireWindow<MapPageWidgetData> {
private:
    REFLECTED(UIMapWindow);
};

}  // namespace hollowmere
