#pragma once

#include "game/definitions/ItemType.h"
#include "game/ui/windows/inventory/InventoryWidget.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

class UIFixedTypeItemCell;

// The belt's record: an inventory and the window's cell actions, without a header.
class ToolBeltInventoryWidgetData : public InventoryWidgetDataBase {
private:
    REFLECTED(ToolBeltInventoryWidgetData);
};

// The tools the player wears, one fixed cell per kind of tool, with the armour, sword and bow it adds up to.
class ToolBeltInventoryWidget : public InventoryWidgetBase<ToolBeltInventoryWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override;
    void UpdateItemRelatedWidgetStateForCells() override;
    void ClearCallbacks() override;
    Ref<UIFixedTypeItemCell> CellForType(ItemType type) const;

private:
    REFLECTED(ToolBeltInventoryWidget);

    void DrawSlots();
    void DrawLabels();

    Weak<TextLabel> armorLabel;
    Weak<TextLabel> swordLabel;
    Weak<TextLabel> bowLabel;
    List<Ref<UIFixedTypeItemCell>> fixedTypeItemCells;
    OrderedMap<ItemType, Ref<UIFixedTypeItemCell>> itemCellsByType;
};

}  // namespace hollowmere
