#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace hollowmere {

class MultiInventory;
class NeedItemData;
class UIItemCell;
class WgoData;

class NeedItemsWidgetData : public MireWidgetDataBase {
public:
    Ref<MultiInventory> MultiInventory;
    List<Ref<NeedItemData>> NeedItems;
    bool IsActive = false;
    Ref<WgoData> WgoData;

    void Construct(List<Ref<NeedItemData>> needItems, Ref<class MultiInventory> multiInventory, bool isActive,
                   Ref<class WgoData> station);
};

// A fixed row of up to three needs with what the stock holds of each.
class NeedItemsWidget : public MireWidget<NeedItemsWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}

private:
    REFLECTED(NeedItemsWidget);

    void DrawNeeds();

    List<Weak<UIItemCell>> itemCells;
    Ref<Sprite> activeFilledBackSprite;
    Ref<Sprite> activeEmptyCellBackSprite;
    Ref<Sprite> inactiveCellBackSprite;
};

}  // namespace hollowmere
