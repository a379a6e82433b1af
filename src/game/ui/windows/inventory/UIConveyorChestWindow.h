#pragma once

#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIConveyorChestSlot.h"

namespace hollowmere {

class ConveyorChestSlotData;
class ConveyorComponent;
class UIConveyorChestSlot;
enum class ConveyorElementType;

// A chest window with a row of slots for the belts around a conveyor chest. A primary press on a slot that feeds a
// belt starts choosing: the next press on one of the chest's cells makes that item the only one the side hands out,
// while the close button and the back key only leave the choice. A secondary press clears the slot's item.
class UIConveyorChestWindowBase : public UIBaseChestWindow {
public:
    void Redraw() override;
    void SetData(Ref<UIBaseChestWindowData> record) override;
    void Close() override;
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    using UIBaseChestWindow::PrintTips;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    bool OnAllToChestPressed() override;

    void SetChestItemSettingMode(Ref<UIConveyorChestSlot> slot);
    void SetChestItemSettingMode(bool isActive, const Ref<ConveyorChestSlotData>& slotData);
    void SetItemSlot(const Ref<UIItemCell>& cell, const Ref<ConveyorChestSlotData>& slotData);
    void RemoveItemFromConveyorSlot(Ref<UIConveyorChestSlot> slot);
    void CloseOrDeactivateItemSettingMode();

    bool IsItemSelectionModActive() const { return isItemSelectionModActive; }

protected:
    void InitCloseButton(Ref<MireButton> button) override;

    // Draws the window's own slots from the chest's conveyor component.
    virtual void RedrawSlots() = 0;
    // Whether a secondary press may clear a slot's item on a chest of this kind.
    virtual bool CanClearSlotItem(ConveyorElementType kind) const;

    Ref<ConveyorComponent> ChestConveyorComponent() const;
    UIConveyorChestSlot::SlotAction ChooseItemAction();
    UIConveyorChestSlot::SlotAction ClearItemAction();

private:
    REFLECTED(UIConveyorChestWindowBase);

    Ref<Inventory> ChestMainInventory() const;
    void OnChestItemsChanged(const List<Ref<Item>>& items);
    void UnsubscribeChestItems();
    void ShowSelectionObjects(bool shown);
    void ReplaceChestPresses(const Ref<ConveyorChestSlotData>& slotData);
    void RestoreChestPresses();
    void SetPlayerCellsNavigable(bool navigable);
    void RedrawBothSides();
    bool IsSlotCell(const Ref<UIItemCell>& cell) const;
    void AddCellTips(const Ref<UIItemCell>& cell, bool withItemMove, List<MireGameKeyTip>& tips) const;

    List<Weak<SceneObject>> whenSelectionEnabledObjects;
    ItemCellAction previousChestOnPress;
    ItemCellAction previousChestOnPress2;
    bool isItemSelectionModActive = false;
    Weak<UIConveyorChestSlot> selectedSlot;
    Ref<Inventory> subscribedInventory;  // the chest grid whose changes redraw the slots while open
};

// The chest at either end of a conveyor line: a slot on each side of the chest, or the output chest's slots in order.
class UIConveyorChestWindow : public UIConveyorChestWindowBase {
protected:
    void RedrawSlots() override;

private:
    REFLECTED(UIConveyorChestWindow);

    void DrawSideSlots(const Ref<ConveyorChestComponent>& chest);
    void DrawOutputSlots(const Ref<ConveyorChestOutComponent>& chest);

    List<Weak<UIConveyorChestSlot>> chestSlots;
};

// The store of the garden bags: two or three numbered outputs.
class UIConveyorVegetablesChestWindow : public UIConveyorChestWindowBase {
public:
    static constexpr const char* GardenBagsStorage3Id = "garden_bags_storage_3";

    static bool CompareChestSlots(const Ref<UIConveyorChestSlot>& a, const Ref<UIConveyorChestSlot>& b);

protected:
    void RedrawSlots() override;
    bool CanClearSlotItem(ConveyorElementType kind) const override;

private:
    REFLECTED(UIConveyorVegetablesChestWindow);

    List<Ref<UIConveyorChestSlot>> UISlots() const;

    Weak<UIConveyorChestSlot> slot1;
    Weak<UIConveyorChestSlot> slot2;
    Weak<UIConveyorChestSlot> slot3;
};

// The pallet of wine and beer: one output on its right side.
class UIConveyorWineChestWindow : public UIConveyorChestWindowBase {
protected:
    void RedrawSlots() override;

private:
    REFLECTED(UIConveyorWineChestWindow);

    void RedrawChestSlot();

    Weak<UIConveyorChestSlot> chestSlot;
};

}  // namespace hollowmere
