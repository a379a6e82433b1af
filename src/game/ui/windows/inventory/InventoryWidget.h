#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class Inventory;
class InventoryWidget;

using ItemCellAction = Callback<void(Ref<UIItemCell>)>;
using ItemCondition = Callback<bool(Ref<Item>)>;

// What a grid's header shows: a name and an icon.
class InventoryHeaderWidgetData : public MireWidgetDataBase {
public:
    void Construct(Ref<Inventory> shown, std::string iconId, std::string customHeader = {},
                   bool activeViewState = false);

    bool isActiveViewState = false;
    bool drawHeader = true;
    Ref<Inventory> inventory;
    std::string headerIconId;
    std::string customHeaderId;

private:
    REFLECTED(InventoryHeaderWidgetData);
};

// One inventory drawn as a grid of cells, with the owning window's actions for every cell.
class InventoryWidgetData : public MireWidgetDataBase {
public:
    void Construct(Ref<Inventory> shown, Ref<InventoryHeaderWidgetData> header, ItemCellAction over, ItemCellAction out,
                   ItemCellAction press, ItemCellAction press2, ItemCellAction down,
                   ItemCondition itemsAvailableCondition, ItemCondition itemsNotShowCondition,
                   ItemRelatedWidgetState widgetState, Callback<void(Ref<InventoryWidget>)> widgetPressed);

    ItemRelatedWidgetState currentWidgetState = ItemRelatedWidgetState::Default;
    Ref<Inventory> inventory;
    Ref<InventoryHeaderWidgetData> headerData;
    ItemCellAction onItemCellOver;
    ItemCellAction onItemCellOut;
    ItemCellAction onItemCellPress;
    ItemCellAction onItemCellPress2;
    ItemCellAction onItemCellDown;
    // False draws the item Disabled.
    ItemCondition customItemsAvailableCondition;
    // True hides the item's cell.
    ItemCondition customItemsNotShowCondition;
    // True draws the item's cell as selected.
    ItemCondition customItemSelectedCondition;
    Callback<void(Ref<InventoryWidget>)> onWidgetPressed;
    // Hands the record's cell actions to a cell; the tool belt leaves out the press-down one.
    void AddActionsTo(UIItemCell& cell, bool withDown = true) const;

    // The text id of an extra red line in an item's tooltip, or an empty one for none.
    Callback<std::string(Ref<Item>)> ExtraRedTooltipLocIdProvider;

private:
    REFLECTED(InventoryWidgetData);
};

// The plain slot grid. It redraws itself whenever its inventory gains or loses items, until it is hidden.
class InventoryWidget : public MireWidget<InventoryWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    virtual void SetWidgetState(ItemRelatedWidgetState state);
    const List<Ref<UIItemCell>>& Cells() const { return cells; }
    Ref<Inventory> ShownInventory() const;
    Ref<InventoryWidgetData> Data() const { return data; }

    // The header's button that moves every kind the target already holds out of this grid's inventory.
    void ShowMoveAllSimilarBtn(Callback<> onPressed, Callback<Ref<Inventory>()> getTarget);
    void HideMoveAllSimilarBtn();
    bool IsMoveAllSimilarBtnInteractable() const;
    void RefreshMoveAllSimilarBtnInteractable();

    // After every redraw, unless a redraw of many grids raises one event for all.
    Event<> OnRedrawn;
    Event<> OnMoveAllSimilarBtnInteractableChanged;
    bool doNotTriggerOnRedraw = false;

protected:
    virtual void SubscribeInventoryEvents();
    virtual void UnsubscribeInventoryEvents();
    void OnInventoryChanged(const List<Ref<Item>>& items);
    void SetColumnCount(int columns);
    void OnAnyCellTouched();
    Ref<Transform> CellsParent() const;

private:
    REFLECTED(InventoryWidget);

    void EnsureCellCount(int count);
    void DrawCell(const Ref<UIItemCell>& cell, const Ref<Item>& item);
    void DrawHeader();
    void OnMoveAllSimilarClicked();
    void DrawMoveAllSimilarBtn();

    Weak<UIItemCell> cellTemplate;
    Weak<RectTransform> cellsParent;
    Weak<TextLabel> headerLabel;
    Weak<Image> headerIcon;
    Weak<MireButton> moveAllSimilarBtn;
    List<Ref<UIItemCell>> cells;
    Ref<Inventory> subscribedInventory;
    Callback<> moveAllSimilarPressed;
    Callback<Ref<Inventory>()> moveAllSimilarTarget;
    bool moveAllSimilarInteractable = false;
};

}  // namespace hollowmere
