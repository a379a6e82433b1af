#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class PerkData;

// One perk to show, and what its widget does when pressed, hovered and left.
class PerkWidgetData : public MireWidgetDataBase {
public:
    using Action = Callback<void(Ref<PerkWidgetData>)>;

    void Construct(Ref<PerkData> perk, bool isActive, Action onPress = {}, Action onOver = {}, Action onOut = {});

    Ref<PerkData> perkData;
    Action onPress;
    Action onOver;
    Action onOut;
    bool isActive = true;  // an inactive perk is shown dimmed

private:
    REFLECTED(PerkWidgetData);
};

}  // namespace hollowmere
