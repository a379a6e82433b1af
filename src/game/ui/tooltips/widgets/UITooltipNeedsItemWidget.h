#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class CraftComponent;
class CraftDef;
class MultiInventory;
class NeedItemData;
class UICraftItemCellData;
class UITooltipCraftItemCell;
class WgoData;

// The items that a craft, a building or an order needs, as a row of cells.
class UITooltipNeedsItemWidgetData : public MireWidgetDataBase {
public:
    // Owned against needed counts, from the station's stock and its worker's.
    void Construct(Ref<CraftDef> craft, Ref<hollowmere::CraftComponent> component, List<Ref<NeedItemData>> customNeeds);
    // Plain counts.
    void Construct(List<Ref<NeedItemData>> needs, Ref<MultiInventory> multiInventory, Ref<WgoData> wgo);
    // Owned against needed counts, from the given stock.
    void Construct(Ref<CraftDef> craft, Ref<MultiInventory> multiInventory, List<Ref<NeedItemData>> customNeeds);

    void FillCraftItemCellsData(const Ref<MultiInventory>& multiInventory, bool drawRunes);

    List<Ref<NeedItemData>> customItems;  // empty when the needs come from the craft
    Ref<WgoData> wgoData;                 // evaluates the count expressions
    List<Ref<UICraftItemCellData>> CraftItemCellsData;
    Ref<CraftDef> CraftDefinition;
    Ref<hollowmere::CraftComponent> CraftComponent;
    bool DrawAsNeedItem = true;
};

class UITooltipNeedsItemWidget : public MireWidget<UITooltipNeedsItemWidgetData> {
public:
    void Redraw() override;
    void Hide() override;
    void HideCells();
    void TestDraw() override {}

private:
    REFLECTED(UITooltipNeedsItemWidget);

    Weak<Transform> cellsParent;
    List<Ref<UITooltipCraftItemCell>> items;
};

}  // namespace hollowmere
