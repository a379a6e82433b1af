#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class TalentLevelUpDef;

class TalentLevelUpWidgetData : public MireWidgetDataBase {
public:
    Ref<TalentLevelUpDef> Def;  // the node drawn
};

// One node of a talent's tree.
class TalentLevelUpWidget : public MireWidget<TalentLevelUpWidgetData> {
public:
    void PreparePooledOptionalParts();
    void TestDraw() override;
    Ref<TalentLevelUpWidgetData> Data() const { return data; }
};

}  // namespace hollowmere
