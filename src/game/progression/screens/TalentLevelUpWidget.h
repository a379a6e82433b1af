#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class TalentLevelUpWidgetData : public MireWidgetDataBase {};

// One node of a talent's tree.
class TalentLevelUpWidget : public MireWidget<TalentLevelUpWidgetData> {
public:
    void PreparePooledOptionalParts();
    void TestDraw() override;
};

}  // namespace hollowmere
