#pragma once

#include "game/ui/windows/inventory/InventoryWidget.h"

namespace hollowmere {

class ToolBeltInventoryWidgetData : public InventoryWidgetData {
private:
    REFLECTED(ToolBeltInventoryWidgetData);
};

// The tools the player wears, one fixed cell per kind of tool.
class ToolBeltInventoryWidget : public MireWidget<ToolBeltInventoryWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(ToolBeltInventoryWidget);

    Weak<TextLabel> armorLabel;
    Weak<TextLabel> swordLabel;
    Weak<TextLabel> bowLabel;
};

}  // namespace hollowmere
