#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace MirelightTechnology {
class LocalizedLabel;
}  // namespace MirelightTechnology

namespace hollowmere {

class Inventory;
class InventoryWidget;
class InventoryWidgetData;
class Item;

// How the grids of a multi-inventory are selected.
enum class MultiInventoryWidgetMode { Default = 0, BagMode = 1, SelectionWithMoveBtn = 2, SelectionWithoutMoveBtn = 3 };

// Several inventories shown as one column of grids, top to bottom.
class MultiInventoryWidgetData : public MireWidgetDataBase {
public:
    void Construct(MultiInventoryWidgetMode mode);

    void Add(const Ref<InventoryWidgetData>& widgetData);
    void AddRange(const List<Ref<InventoryWidgetData>>& widgetsData);
    // The selected grid's record, or else the first one.
    Ref<InventoryWidgetData> SelectedWidgetData() const;
    void SetSelectedWidgetData(const Ref<InventoryWidgetData>& value);

    List<Ref<InventoryWidgetData>> inventoriesData;
    Callback<> onWidgetHide;
    Ref<InventoryWidgetData> selectedWidgetData;
    Callback<> OnMoveAllSimilarPressed;
    Callback<Ref<Inventory>()> GetMoveAllSimilarTargetInventory;
    Callback<> OnMoveAllSimilarTargetChanged;
    Callback<> OnSelectedWidgetChanged;
    Callback<> OnItemsAvailabilityChanged;
    std::string HeaderLocaleId = "ui_multiinventory";
    MultiInventoryWidgetMode WidgetSelectionMode = MultiInventoryWidgetMode::Default;

private:
    REFLECTED(MultiInventoryWidgetData);
};

class MultiInventoryWidget : public MireWidget<MultiInventoryWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    const List<Ref<InventoryWidget>>& DrawnInventories() const { return drawnInventories; }
    bool IsBagSelected() const { return static_cast<bool>(selectedBag); }
    bool IsMoveAllSimilarBtnInteractable() const;
    void EnableBagMode(const Ref<Item>& bag, Callback<> onBtnPressed);
    void DisableBagMode(const Ref<Item>& bag);

    Callback<> OnAnyInventoryRedraw;
    Callback<> OnMoveAllSimilarBtnInteractableChanged;

private:
    REFLECTED(MultiInventoryWidget);

    Weak<RectTransform> inventoryContainer;
    Weak<ScrollRect> scrollRect;
    Weak<LocalizedLabel> headerLabel;
    List<Ref<InventoryWidget>> drawnInventories;
    Ref<Item> selectedBag;
};

}  // namespace hollowmere
