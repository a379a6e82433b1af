#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class CraftComponent;

// The craft under way at a station: its output, its ticks and its queue.
class UICraftHintWidgetData : public MireWidgetDataBase {
public:
    Ref<CraftComponent> craftComponent;

    void Construct(Ref<CraftComponent> component) { craftComponent = std::move(component); }

private:
    REFLECTED(UICraftHintWidgetData);
};

}  // namespace hollowmere
