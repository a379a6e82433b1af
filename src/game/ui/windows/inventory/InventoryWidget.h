#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace engine {
class GridLayoutGroup;
class Image;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class Inventory;
class InventoryWidget;
class Vendor;

using ItemCellAction = Callback<void(Ref<UIItemCell>)>;
using ItemCondition = Callback<bool(Ref<Item>)>;

// What every grid is drawn from: the inventory, the owning window's five cell actions, which items are usable,
// hidden or selected, and the state of the whole grid.
class InventoryWidgetDataBase : public MireWidgetDataBase {
public:
    void Construct(Ref<Inventory> shown, ItemCellAction over, ItemCellAction out, ItemCellAction press,
                   ItemCellAction press2, ItemCellAction down, ItemCondition itemsAvailableCondition,
                   ItemCondition itemsNotShowCondition, ItemRelatedWidgetState widgetState);

    void SetCustomOnCellPressedAction(ItemCellAction action) { onItemCellPress = std::move(action); }
    void SetCustomOnCellPressed2Action(ItemCellAction action) { onItemCellPress2 = std::move(action); }

    ItemRelatedWidgetState currentWidgetState = ItemRelatedWidgetState::Default;
    Ref<Inventory> inventory;
    ItemCellAction onItemCellOver;
    ItemCellAction onItemCellOut;
    ItemCellAction onItemCellPress;
    ItemCellAction onItemCellPress2;
    ItemCellAction onItemCellDown;
    // False draws the item Disabled; asked with none for an empty slot.
    ItemCondition customItemsAvailableCondition;
    // True hides the item's cell.
    ItemCondition customItemsNotShowCondition;
    // True draws the item's cell as selected.
    ItemCondition customItemSelectedCondition;
    // The text id of an extra red line in an item's tooltip, or an empty one for none.
    Callback<std::string(Ref<Item>)> ExtraRedTooltipLocIdProvider;
    // Empty slots are drawn Disabled when the availability condition refuses them.
    bool DrawEmptyCellsAsDisabledWhenUnavailable = false;

private:
    REFLECTED(InventoryWidgetDataBase);
};

// A plain slot grid's record, with its header and what a press on the grid itself does.
class InventoryWidgetData : public InventoryWidgetDataBase {
public:
    void Construct(Ref<Inventory> shown, Ref<InventoryHeaderWidgetData> header, ItemCellAction over, ItemCellAction out,
                   ItemCellAction press, ItemCellAction press2, ItemCellAction down,
                   ItemCondition itemsAvailableCondition, ItemCondition itemsNotShowCondition,
                   ItemRelatedWidgetState widgetState, Callback<void(Ref<InventoryWidget>)> widgetPressed);

    Ref<InventoryHeaderWidgetData> headerData;
    Callback<void(Ref<InventoryWidget>)> onWidgetPressed;

private:
    REFLECTED(InventoryWidgetData);
};

// What every grid shares whatever its record: the five cell actions copied from the record on each redraw, and
// a redraw whenever the shown inventory (or one of the bags in it) gains or loses items.
class InventoryWidgetCore : public MireWidget<InventoryWidgetDataBase> {
public:
    // A price for an item, given a modifier of the count sold.
    using ItemPriceDelegate = Callback<int(Ref<Item>, int)>;

    // Moves the subscription from the old record's inventory to the new one's.
    void SetData(Ref<InventoryWidgetDataBase> record) override;
    void Redraw() override;
    void Hide() override;
    virtual void UpdateItemRelatedWidgetStateForCells() = 0;
    virtual void UpdateItemRelatedWidgetStateForWidget() {}
    virtual void ClearCallbacks();
    virtual void SubscribeToInventoryEvents();
    virtual void UnsubscribeFromInventoryEvents();
    // Restates the cells and the frame after the state or the conditions changed, without a redraw.
    void UpdateItemRelatedWidgetStateForEveryThing();

    // Default without a record.
    ItemRelatedWidgetState GetItemRelatedWidgetState() const;
    void SetItemRelatedWidgetState(ItemRelatedWidgetState state);
    Ref<Inventory> ShownInventory() const;

protected:
    // Hands the grid's copies of the cell actions to a cell; the tool belt leaves out the press-down one.
    void GiveCellActions(UIItemCell& cell, bool withDown = true) const;
    void OnShownInventoryChanged(const List<Ref<Item>>& items);
    bool subscribedInventoryEvents = false;

private:
    REFLECTED(InventoryWidgetCore);

    ItemCellAction onItemCellOver;
    ItemCellAction onItemCellOut;
    ItemCellAction onItemCellPress;
    ItemCellAction onItemCellPress2;
    ItemCellAction onItemCellDown;
};

// The base of every grid over its own kind of record.
template <class T>
class InventoryWidgetBase : public InventoryWidgetCore {
protected:
    // The record as the grid's own kind, or none for another.
    Ref<T> TypedData() const { return As<T>(data); }
};

// The plain slot grid: one cell per slot of the inventory, under a header with its name and icon.
class InventoryWidget : public InventoryWidgetBase<InventoryWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void UpdateItemRelatedWidgetStateForCells() override;
    void UpdateItemRelatedWidgetStateForWidget() override;
    void ClearCallbacks() override;

    virtual const List<Ref<UIItemCell>>& Cells() const { return uiItemCells; }
    virtual Ref<UIItemCell> GetNewCell();
    virtual void ReleaseCell(const Ref<UIItemCell>& cell);
    virtual void UpdatePrices(ItemPriceDelegate priceDelegate, int countModificator);
    void UpdateHappinessStatusIcons(const Ref<Vendor>& vendor, Callback<int(std::string)> getExtraSoldCount,
                                    float extraUsedHappiness);
    // The header's button that moves every kind the target already holds out of this grid's inventory.
    void ChangeMoveAllBtnState(bool isActive, Callback<> onPress, Callback<Ref<Inventory>()> getTargetInventory);

    // The record as a plain grid's, or none.
    Ref<InventoryWidgetData> Data() const { return TypedData(); }
    Ref<InventoryHeaderWidget> GetInventoryHeaderWidget() const { return inventoryHeaderWidget; }

    // After every redraw, unless a redraw of many grids raises one event for all.
    Event<> onRedraw;
    bool doNotTriggerOnRedraw = false;

protected:
    // Cells showing an item of the not-show condition are hidden.
    void HideUnshownItems();
    // The stack for each cell, none for an empty one.
    List<Ref<Item>> PlaceEntries(const List<Ref<Item>>& entries, int cellCount);
    void DrawHeader();
    void SetColumnCount(int columns);
    Ref<Transform> CellsParent() const;
    void OnWidgetPress();
    ItemRelatedWidgetState CellState(const Ref<Item>& item) const;
    bool IsAvailable(const Ref<Item>& item) const;

    List<Ref<UIItemCell>> uiItemCells;
    // The stack each cell showed at the last redraw of `placedRecord`; none for an empty cell.
    List<Weak<Item>> placedItems;
    Weak<InventoryWidgetDataBase> placedRecord;

private:
    REFLECTED(InventoryWidget);

    void FitCellCount(int count);
    void DrawItemCell(const Ref<UIItemCell>& cell, const Ref<Item>& item);
    void DrawEmptyCell(const Ref<UIItemCell>& cell);

    Weak<InventoryHeaderWidget> inventoryHeaderWidget;
    Weak<Image> background;
    Ref<Sprite> backgroundActiveSprite;
    Ref<Sprite> backgroundInactiveSprite;
    Weak<MireButton> widgetBtn;
    Weak<GridLayoutGroup> grid;
};

}  // namespace hollowmere
