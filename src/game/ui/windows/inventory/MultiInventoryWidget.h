#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace MirelightTechnology {
class LocalizedLabel;
}  // namespace MirelightTechnology

namespace hollowmere {

class BagInventoryWidgetData;
class Inventory;
class InventoryWidget;
class InventoryWidgetData;
class Item;
enum class ItemRelatedWidgetState;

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
    // The inventory of the bag grid drawn for this very bag object, or none.
    Ref<Inventory> FindBagInventory(const Ref<Item>& bag) const;
    // Owners call these when a bag enters or leaves a shown inventory.
    void OnBagAdded(const Ref<BagInventoryWidgetData>& bagInventoryWidgetData);
    void OnBagRemoved(const Ref<Item>& bag);

    List<Ref<InventoryWidgetData>> inventoriesData;
    Callback<> onWidgetHide;
    Ref<InventoryWidgetData> selectedWidgetData;
    Callback<void(int)> OnInventoryRemoved;
    Callback<void(Ref<InventoryWidgetData>)> OnInventoryAdded;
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
    void SetData(Ref<MultiInventoryWidgetData> record) override;

    const List<Ref<InventoryWidget>>& DrawnInventories() const { return drawnInventories; }
    bool IsBagSelected() const { return static_cast<bool>(selectedBag); }
    bool IsMoveAllSimilarBtnInteractable() const;
    void SelectFirstWidget();
    void EnableBagMode(const Ref<Item>& bag, Callback<> onBtnPressed);
    // The open bag is the widget's own; the argument is only for symmetry with `EnableBagMode`.
    void DisableBagMode(const Ref<Item>& bag);
    void DisableBagMode();
    static bool IsWidgetForBag(const Ref<InventoryWidget>& widget, const Ref<Item>& bag);
    void RefreshMoveAllSimilarBtnInteractable();

    Callback<> OnInventoryRemove;
    Callback<> OnInventoryAdd;
    Callback<> OnAnyInventoryRedraw;
    Callback<> OnMoveAllSimilarBtnInteractableChanged;

private:
    REFLECTED(MultiInventoryWidget);

    void AddInventoryWidget(const Ref<InventoryWidgetData>& record);
    void ReleaseInventoryWidget(const Ref<InventoryWidget>& grid);
    void ReleaseAllInventoryWidgets();
    void OnInventoryAdded(Ref<InventoryWidgetData> record);
    void OnInventoryRemoved(int index);
    void OnWidgetPressed(Ref<InventoryWidget> grid);
    void SetDefaultStateForWidgetAndInactiveForOthers(const Ref<InventoryWidget>& selected);
    static void SetGridState(const Ref<InventoryWidget>& grid, ItemRelatedWidgetState state);
    void OnGridRedrawn();
    void OnGridMoveAllSimilarBtnInteractableChanged();
    void DrawHeader();

    Weak<RectTransform> inventoryContainer;
    Weak<ScrollRect> scrollRect;
    Weak<LocalizedLabel> headerLabel;
    List<Ref<InventoryWidget>> drawnInventories;
    Ref<Item> selectedBag;
};

}  // namespace hollowmere
