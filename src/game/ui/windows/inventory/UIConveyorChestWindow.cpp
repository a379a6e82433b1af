/*
 * Adds conveyor sides to the chest window and lets the player choose which item an output side
 * hands out. A press on a slot turns on a selection mode in which the chest's grids pick an item
 * instead of moving it. The pick is written to the slot's record, then the mode ends and the grids
 * get their normal presses back. Back and the close button leave the mode first and close the
 * window only when it is off. The slots are also redrawn whenever the chest's main inventory gains
 * or loses items.
 */
#include "game/ui/windows/inventory/UIConveyorChestWindow.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorElementType.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorChestSlotData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

// These objects are shown only while an item is being chosen.
REFLECT(UIConveyorChestWindowBase, UIBaseChestWindow) { FIELD(whenSelectionEnabledObjects); }

namespace {

bool ShowsItem(const Ref<UIItemCell>& cell) {
    return cell && cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty();
}

// Gives null when nothing is focused or the focused object isn't an item cell, and PrintTips then
// offers only Back.
Ref<UIItemCell> CellOf(const Ref<GamepadNavigationItem>& item) {
    return item ? item->GetSceneObject()->GetComponent<UIItemCell>() : nullptr;
}

}  // namespace

// ---- Opening, closing and redrawing ----

void UIConveyorChestWindowBase::SetData(Ref<UIBaseChestWindowData> record) {
    // Drops the listeners of the previous chest before the new record comes in; otherwise its item
    // changes would still redraw these slots.
    UnsubscribeChestItems();
    // A window closed from outside while choosing opens again in the normal mode.
    isItemSelectionModActive = false;
    selectedSlot = nullptr;
    ShowSelectionObjects(false);
    UIBaseChestWindow::SetData(record);
    // Read after the base has taken the record, because the lookup goes through data.
    subscribedInventory = ChestMainInventory();
    if (!subscribedInventory) return;
    subscribedInventory->OnItemsAdd.Add(this, &UIConveyorChestWindowBase::OnChestItemsChanged);
    subscribedInventory->OnItemsRemove.Add(this, &UIConveyorChestWindowBase::OnChestItemsChanged);
}

void UIConveyorChestWindowBase::Close() {
    UIBaseChestWindow::Close();
    UnsubscribeChestItems();
}

// Works on the remembered inventory and doesn't look it up through data again, so the listeners
// leave the same inventory they were added to. A second call does nothing.
void UIConveyorChestWindowBase::UnsubscribeChestItems() {
    if (!subscribedInventory) return;
    subscribedInventory->OnItemsAdd.Remove(this, &UIConveyorChestWindowBase::OnChestItemsChanged);
    subscribedInventory->OnItemsRemove.Remove(this, &UIConveyorChestWindowBase::OnChestItemsChanged);
    subscribedInventory = nullptr;
}

Ref<Inventory> UIConveyorChestWindowBase::ChestMainInventory() const {
    if (!data) return nullptr;
    const Ref<MultiInventoryWidgetData> chestSide = data->SecondMultiInventoryData;
    // The first grid on the chest side is the chest itself, with its bags after it. With no grids
    // the record's own inventory is used.
    if (chestSide && !chestSide->inventoriesData.IsEmpty()) return chestSide->inventoriesData[0]->inventory;
    return data->wgoInventory;
}

void UIConveyorChestWindowBase::OnChestItemsChanged(const List<Ref<Item>>&) { RedrawSlots(); }

void UIConveyorChestWindowBase::Redraw() {
    UIBaseChestWindow::Redraw();
    RedrawSlots();
}

Ref<ConveyorComponent> UIConveyorChestWindowBase::ChestConveyorComponent() const {
    const Ref<ConveyorWgoData> chest = data ? As<ConveyorWgoData>(data->Chest) : nullptr;
    return chest ? chest->GetConveyorComponent() : nullptr;
}

bool UIConveyorChestWindowBase::CanClearSlotItem(ConveyorElementType kind) const {
    return kind == ConveyorElementType::Chest || kind == ConveyorElementType::ChestOut;
}

UIConveyorChestSlot::SlotAction UIConveyorChestWindowBase::ChooseItemAction() {
    // The lambda selects the one-argument overload of SetChestItemSettingMode.
    return {this, [this](Ref<UIConveyorChestSlot> slot) { SetChestItemSettingMode(slot); }};
}

UIConveyorChestSlot::SlotAction UIConveyorChestWindowBase::ClearItemAction() {
    return {this, &UIConveyorChestWindowBase::RemoveItemFromConveyorSlot};
}

// ---- Choosing a side's item ----

void UIConveyorChestWindowBase::SetChestItemSettingMode(Ref<UIConveyorChestSlot> slot) {
    if (isItemSelectionModActive || !slot) return;
    selectedSlot = slot;
    SetChestItemSettingMode(true, slot->SlotData());
    // Done after the mode is on, because that call redraws the slots, and a slot drawn from its
    // record would lose this state again. It also means previousState holds the normal state, such
    // as FilledOut, for a later cancel.
    slot->SetState(UIConveyorChestSlot::State::OutDuringSelection);
}

void UIConveyorChestWindowBase::SetChestItemSettingMode(bool isActive, const Ref<ConveyorChestSlotData>& slotData) {
    // Turning the mode on twice would save the picking action as the chest's normal press, and the
    // real one couldn't be restored.
    if (isActive && isItemSelectionModActive) return;
    isItemSelectionModActive = isActive;
    ShowSelectionObjects(isActive);
    if (isActive) {
        ReplaceChestPresses(slotData);
    } else {
        RestoreChestPresses();
        selectedSlot = nullptr;
    }
    // The order matters. The presses were changed in the grid data, so the grids are redrawn to
    // pass them to their cells. The player's cells are then switched for the pad, the slots are
    // redrawn for the new mode, and the pad navigation is rebuilt last from the result.
    RedrawBothSides();
    SetPlayerCellsNavigable(!isActive);
    RedrawSlots();
    UpdateGamepadDependentStuff();
}

void UIConveyorChestWindowBase::ShowSelectionObjects(bool shown) {
    for (const Weak<SceneObject>& object : whenSelectionEnabledObjects) {
        if (object) object->SetActive(shown);
    }
}

// Every grid of the chest, its bags included, picks the item while choosing; their own presses are kept for later.
void UIConveyorChestWindowBase::ReplaceChestPresses(const Ref<ConveyorChestSlotData>& slotData) {
    const List<Ref<InventoryWidgetData>>& grids = data->SecondMultiInventoryData->inventoriesData;
    if (!grids.IsEmpty()) {
        // The first grid's presses are saved for the whole chest side, and RestoreChestPresses
        // gives them to each grid. All grids there must therefore share the same pair of actions.
        previousChestOnPress = grids[0]->onItemCellPress;
        previousChestOnPress2 = grids[0]->onItemCellPress2;
    }
    const ItemCellAction pick{this, [this, slotData](Ref<UIItemCell> cell) { SetItemSlot(cell, slotData); }};
    // The second press does nothing while choosing, so it can't set off the grid's usual action in
    // the middle of a choice.
    const ItemCellAction ignore{this, [](Ref<UIItemCell>) {}};
    for (const Ref<InventoryWidgetData>& grid : grids) {
        grid->SetCustomOnCellPressedAction(pick);
        grid->SetCustomOnCellPressed2Action(ignore);
    }
}

// Call this only after ReplaceChestPresses, which fills the saved actions. It covers the grids
// present now, including a bag's grid added during the choice.
void UIConveyorChestWindowBase::RestoreChestPresses() {
    if (!data) return;
    for (const Ref<InventoryWidgetData>& grid : data->SecondMultiInventoryData->inventoriesData) {
        grid->SetCustomOnCellPressedAction(previousChestOnPress);
        grid->SetCustomOnCellPressed2Action(previousChestOnPress2);
    }
}

void UIConveyorChestWindowBase::RedrawBothSides() {
    if (LeftWidget()) LeftWidget()->Redraw();
    if (RightWidget()) RightWidget()->Redraw();
}

// Switches the player's side off for the pad while choosing, since only the chest's cells can be
// picked. It acts on the drawn cells, so it has to follow the redraw.
void UIConveyorChestWindowBase::SetPlayerCellsNavigable(bool navigable) {
    if (!LeftWidget()) return;
    for (const Ref<InventoryWidget>& grid : LeftWidget()->DrawnInventories()) {
        for (const Ref<UIItemCell>& cell : grid->Cells()) {
            if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->SetActive(navigable);
        }
    }
}

void UIConveyorChestWindowBase::SetItemSlot(const Ref<UIItemCell>& cell, const Ref<ConveyorChestSlotData>& slotData) {
    const Ref<ConveyorComponent> component = ChestConveyorComponent();
    if (!component || !slotData) return;
    const ConveyorElementType kind = component->ElementType();
    if (kind != ConveyorElementType::Chest && kind != ConveyorElementType::ChestOut) return;
    const Ref<Item> item = cell ? cell->DisplayingItem() : nullptr;
    // Picking an empty cell is allowed and stores an empty id: a side that handed out an item then
    // has none and is drawn as EmptyOut.
    slotData->SetItemSlotId(item && !item->IsEmpty() ? item->id : std::string());
    // The id is stored before the mode ends, so the redraw at its end already shows the new
    // choice.
    SetChestItemSettingMode(false, nullptr);
    RedrawSlots();
}

void UIConveyorChestWindowBase::RemoveItemFromConveyorSlot(Ref<UIConveyorChestSlot> slot) {
    const Ref<ConveyorComponent> component = ChestConveyorComponent();
    // The component is tested before its type is read, and only the two chest kinds let go of a
    // slot's item.
    if (!component || !slot || !slot->SlotData() || !CanClearSlotItem(component->ElementType())) return;
    slot->SlotData()->SetItemSlotId({});
    RedrawSlots();
}

// Setting the state back to the previous one swaps the two.
void UIConveyorChestWindowBase::CloseOrDeactivateItemSettingMode() {
    if (!isItemSelectionModActive) {
        Close();
        return;
    }
    // Must come before the mode is turned off, which clears selectedSlot. A slot that was
    // FilledOut when chosen goes back to FilledOut.
    if (const Ref<UIConveyorChestSlot> slot = selectedSlot) slot->SetState(slot->PreviousState());
    SetChestItemSettingMode(false, nullptr);
}

void UIConveyorChestWindowBase::InitCloseButton(Ref<MireButton> button) {
    // The close button takes the same path as Back, so during a choice the first press cancels it
    // and the next one closes the window.
    button->onClick.Add(this, &UIConveyorChestWindowBase::CloseOrDeactivateItemSettingMode);
}

bool UIConveyorChestWindowBase::OnPressedBack() {
    CloseOrDeactivateItemSettingMode();
    return true;
}

bool UIConveyorChestWindowBase::OnAllToChestPressed() {
    // Swallows the key while choosing, so no items move into the chest during the choice.
    if (isItemSelectionModActive) return true;
    return UIBaseChestWindow::OnAllToChestPressed();
}

// ---- Pad and key tips ----

void UIConveyorChestWindowBase::UpdateGamepadDependentStuff() {
    UpdateGamepadDependentStuffBasic();
    if (!MireInput::IsGamepadActive()) return;
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // The old focus is dropped on purpose while choosing, as it may be a slot or a player cell
    // that the pad can no longer reach. In the normal mode it is kept.
    const Ref<GamepadNavigationItem> focused = isItemSelectionModActive ? nullptr : navigation->FocusedItem();
    if (!focused) {
        navigation->ReinitItems(true);
        return;
    }
    navigation->ReinitItems(false);
    // Rebuilding the items could move the focus, so the one held before is put back and the player
    // stays on the same cell.
    navigation->SetFocusedItem(focused);
}

bool UIConveyorChestWindowBase::IsSlotCell(const Ref<UIItemCell>& cell) const {
    // The cell must not be null. A cell of a conveyor side is told apart from a grid cell by
    // having a slot above it in the scene.
    return static_cast<bool>(cell->GetSceneObject()->GetComponentInParent<UIConveyorChestSlot>(Inactive::Include));
}

void UIConveyorChestWindowBase::AddCellTips(const Ref<UIItemCell>& cell, bool withItemMove,
                                            List<MireGameKeyTip>& tips) const {
    if (!ShowsItem(cell)) return;
    if (cell->OnItemCellPress.HasListeners()) tips.Add(MireGameKeyTip::Select(true, false));
    // The move tip needs a cell that reacts and has a listener for the second press, so no key is
    // offered that would do nothing.
    if (withItemMove && cell->IsInteractable() && cell->OnItemCellPress2.HasListeners()) {
        tips.Add(MireGameKeyTip{GameKey::ItemMove, "tip_item_action", true, false});
    }
}

void UIConveyorChestWindowBase::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    if (const Ref<UIItemCell> cell = CellOf(item)) {
        if (!IsSlotCell(cell)) {
            // A grid cell offers select, move and move-all-similar in the normal mode but only
            // select while choosing. A slot's cell offers its tips in the normal mode and none
            // while choosing.
            AddCellTips(cell, !isItemSelectionModActive, tips);
            if (!isItemSelectionModActive) TryAddMoveAllSimilarItemsTip(tips);
        } else if (!isItemSelectionModActive) {
            AddCellTips(cell, true, tips);
        }
    }
    // Back is added for every focus, even none, since it can always cancel the choice or close the
    // window.
    tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips, "  ");
}

}  // namespace hollowmere
