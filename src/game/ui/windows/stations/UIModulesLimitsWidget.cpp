#include "game/ui/windows/stations/UIModulesLimitsWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BuildingDef.h"
#include "game/localization/MireLoc.h"
#include "game/ui/framework/TextStyle.h"

namespace hollowmere {

REFLECT(UIModulesLimitsWidgetData, MireWidgetDataBase) {}

REFLECT(UIModulesLimitsWidget, MireWidgetBase) {
    FIELD(label);
    FIELD(slashStyle);
}

void UIModulesLimitsWidgetData::Construct(int modulesCount, int modulesLimit) {
    ModulesCount = modulesCount;
    ModulesLimit = modulesLimit;
}

void UIModulesLimitsWidgetData::Construct(const Ref<BuildingDef>& buildingDef) {
    if (!buildingDef) return;
    ModulesCount = buildingDef->currentLimitExpression->EvaluateInt();
    ModulesLimit = buildingDef->limitMax;
}

void UIModulesLimitsWidget::Redraw() {
    MireWidget::Redraw();
    if (!data || !label) return;
    const std::string slash = slashStyle ? slashStyle->ApplyStyleToString("/") : std::string("/");
    // As at the desk's entry: the count is of what the desk put up, not of what stood in the yard from the start.
    const std::string count = Format("{0}{1}{2}", data->ModulesCount, slash, data->ModulesLimit);
    label->SetText(MireLoc::L("ui_built_here", count));
}

}  // namespace hollowmere
