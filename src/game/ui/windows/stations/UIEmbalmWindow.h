#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class WgoData;

class UIEmbalmWindowData : public MireWidgetDataBase {
public:
    Ref<WgoData> wgoData;

    void Construct(Ref<WgoData> value) { wgoData = std::move(value); }
};

// The embalming table: the body on it, its pockets and the embalming that it may get.
class UIEmbalmWindow : public MireWindow<UIEmbalmWindowData> {
private:
    REFLECTED(UIEmbalmWindow);
};

}  // namespace hollowmere
