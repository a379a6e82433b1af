#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class WgoData;

class UIResurrectionWindowData : public MireWidgetDataBase {
public:
    Ref<WgoData> wgoData;

    void Construct(Ref<WgoData> value) { wgoData = std::move(value); }
};

// The resurrection table: the body on it and what raising it will cost.
class UIResurrectionWindow : public MireWindow<UIResurrectionWindowData> {
private:
    REFLECTED(UIResurrectionWindow);
};

}  // namespace hollowmere
