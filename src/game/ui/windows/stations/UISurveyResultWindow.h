#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class ItemDef;

class UISurveyResultWindowData : public MireWidgetDataBase {
public:
    Ref<ItemDef> itemDef;

    void Construct(Ref<ItemDef> value) { itemDef = std::move(value); }
};

// What a survey found.
class UISurveyResultWindow : public MireWindow<UISurveyResultWindowData> {
private:
    REFLECTED(UISurveyResultWindow);
};

}  // namespace hollowmere
