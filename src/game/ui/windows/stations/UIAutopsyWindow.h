#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class WgoData;

class UIAutopsyWindowData : public MireWidgetDataBase {
public:
    Ref<WgoData> wgoData;

    void Construct(Ref<WgoData> value) { wgoData = std::move(value); }
};

// The autopsy table: the body on it and the parts that can be taken out.
class UIAutopsyWindow : public MireWindow<UIAutopsyWindowData> {
private:
    REFLECTED(UIAutopsyWindow);
};

}  // namespace hollowmere
