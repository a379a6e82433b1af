#pragma once

#include "game/definitions/ItemType.h"
#include "game/ui/windows/inventory/InventoryWidget.h"

namespace hollowmere {

class UIFixedTypeItemCell;

class ToolBeltInventoryWidgetData : public InventoryWidgetData {
private:
    REFLECTED(ToolBeltInventoryWidgetData);
};

// The tools the player wears, one fixed cell per kind of tool.
class ToolBeltInventoryWidget : public MireWidget<ToolBeltInventoryWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    Ref<UIFixedTypeItemCell> CellForType(ItemType type) const;

private:
    REFLECTED(ToolBeltInventoryWidget);

    void Subscribe();
    void Unsubscribe();
    void OnToolBeltChanged(const List<Ref<Item>>& items);
    void DrawSlots();
    void DrawLabels();
    void ClearCallbacks();

    Weak<TextLabel> armorLabel;
    Weak<TextLabel> swordLabel;
    Weak<TextLabel> bowLabel;
    List<Ref<UIFixedTypeItemCell>> fixedTypeItemCells;
    OrderedMap<ItemType, Ref<UIFixedTypeItemCell>> itemCellsByType;
    Ref<Inventory> subscribedInventory;
};

}  // namespace hollowmere
