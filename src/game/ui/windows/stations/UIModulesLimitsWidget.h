#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class BuildingDef;

class UIModulesLimitsWidgetData : public MireWidgetDataBase {
public:
    int ModulesLimit = 0;
    int ModulesCount = 0;

    void Construct() {}
    void Construct(int modulesCount, int modulesLimit);
    void Construct(const Ref<BuildingDef>& buildingDef);
};

// How many modules of a building stand, over how many may: shown over the building pointer.
class UIModulesLimitsWidget : public MireWidget<UIModulesLimitsWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}

private:
    REFLECTED(UIModulesLimitsWidget);

    Weak<TextLabel> label;
    Ref<TextStyle> slashStyle;
};

}  // namespace hollowmere
