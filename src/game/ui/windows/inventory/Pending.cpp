#include "engine/reflect/Reflect.h"
#include "game/items/MultiInventory.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"
#include "game/ui/windows/inventory/InventoryWidgetDataHelper.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/PlayerInventoryUIItemOpHandler.h"
#include "game/ui/windows/inventory/ToolBeltInventoryWidget.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIContextMenuWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"

namespace hollowmere {

// The conveyor chests' windows, drawn like the plain chest's until they get templates of their own.
REFLECT(UIConveyorChestWindow, UIBaseChestWindow) {}
REFLECT(UIConveyorVegetablesChestWindow, UIBaseChestWindow) {}
REFLECT(UIConveyorWineChestWindow, UIBaseChestWindow) {}

void UIItemCell::PreparePooledOptionalParts() { PENDING(); }

REFLECT(UIVendorOrderWidgetData, MireWidgetDataBase) {
    FIELD(VendorOrderData);
    FIELD(Vendor);
    FIELD(IsEmpty);
    FIELD(IndexInOrders);
    FIELD(IsRenewableGreen);
    FIELD(IsPopulationLocked);
    FIELD(PopulationCurrent);
    FIELD(PopulationRequired);
}

REFLECT(UIVendorOrderWidget, MireWidgetBase) {
    FIELD(btnGrey);
    FIELD(btnGreen);
    FIELD(itemCell);
    FIELD(decorTop);
    FIELD(decorBot);
    FIELD(completedCheckbox);
    FIELD(lockedObject);
    FIELD(urgentObject);
    FIELD(repeatableObject);
    FIELD(repeatableGrey);
    FIELD(repeatableYellow);
    FIELD(rewardLabel);
    FIELD(plusObj);
    FIELD(tierIcons);
    FIELD(tierIcon);
    FIELD(populationLockLabel);
}

void UIVendorOrderWidget::Redraw() { PENDING(); }

void UIVendorOrderWidget::TestDraw() { PENDING(); }

REFLECT(UIContextMenuWindowWidgetData, MireWidgetDataBase) {}
REFLECT(UIContextMenuWindowData, MireWidgetDataBase) {}
REFLECT(UIContextMenuWindow, MireWindowBase) {}

void UIContextMenuWindowWidgetData::Construct(std::string, Callback<>, bool) { PENDING(); }
void UIContextMenuWindow::Redraw() { PENDING(); }
void UIContextMenuWindow::TestDraw() { PENDING(); }

REFLECT(MultiInventoryWidgetData, MireWidgetDataBase) {}
REFLECT(MultiInventoryWidget, MireWidgetBase) {}

void MultiInventoryWidgetData::Construct(MultiInventoryWidgetMode) { PENDING(); }
void MultiInventoryWidgetData::Add(const Ref<InventoryWidgetData>&) { PENDING(); }
void MultiInventoryWidgetData::AddRange(const List<Ref<InventoryWidgetData>>&) { PENDING(); }
Ref<InventoryWidgetData> MultiInventoryWidgetData::SelectedWidgetData() const {
    PENDING();
    return {};
}
void MultiInventoryWidgetData::SetSelectedWidgetData(const Ref<InventoryWidgetData>&) { PENDING(); }

void MultiInventoryWidget::Init() { PENDING(); }
void MultiInventoryWidget::Redraw() { PENDING(); }
void MultiInventoryWidget::Hide() {
    PENDING();
    MireWidget::Hide();
}
void MultiInventoryWidget::TestDraw() { PENDING(); }
bool MultiInventoryWidget::IsMoveAllSimilarBtnInteractable() const {
    PENDING();
    return false;
}
void MultiInventoryWidget::EnableBagMode(const Ref<Item>&, Callback<>) { PENDING(); }
void MultiInventoryWidget::DisableBagMode(const Ref<Item>&) { PENDING(); }

REFLECT(BagInventoryWidgetData, InventoryWidgetData) {}
REFLECT(BagInventoryWidget, InventoryWidget) {}

void BagInventoryWidget::Redraw() {
    PENDING();
    InventoryWidget::Redraw();
}
void BagInventoryWidget::TestDraw() { PENDING(); }

REFLECT(ToolBeltInventoryWidgetData, InventoryWidgetData) {}
REFLECT(ToolBeltInventoryWidget, MireWidgetBase) {}

void ToolBeltInventoryWidget::Init() { PENDING(); }
void ToolBeltInventoryWidget::Redraw() { PENDING(); }
void ToolBeltInventoryWidget::TestDraw() { PENDING(); }

void PlayerInventoryUIItemOpHandler::Construct(Ref<PlayerData>, Ref<MultiInventoryWidgetData>) { PENDING(); }
void PlayerInventoryUIItemOpHandler::OnPlayerInvItemPressed(Ref<UIItemCell>) { PENDING(); }
void PlayerInventoryUIItemOpHandler::OnPlayerInvItemPressed2(Ref<UIItemCell>) { PENDING(); }
void PlayerInventoryUIItemOpHandler::OnPlayerInventoryPressedDown(Ref<UIItemCell>) { PENDING(); }
void PlayerInventoryUIItemOpHandler::ShowBag(Ref<UIItemCell>) { PENDING(); }
void PlayerInventoryUIItemOpHandler::HideBag() { PENDING(); }
bool PlayerInventoryUIItemOpHandler::IsShownBag(Ref<Item>) const {
    PENDING();
    return false;
}
bool PlayerInventoryUIItemOpHandler::PlayerItemsAvailabilityCondition(Ref<Item>) const {
    PENDING();
    return false;
}
bool PlayerInventoryUIItemOpHandler::ShownBagItemsAvailabilityCondition(Ref<Item>) const {
    PENDING();
    return false;
}
bool PlayerInventoryUIItemOpHandler::ToolBeltItemsAvailabilityCondition(Ref<Item>) const {
    PENDING();
    return false;
}
void PlayerInventoryUIItemOpHandler::TryUnEquipItem(Ref<UIItemCell>) { PENDING(); }

List<Ref<InventoryWidgetData>> InventoryWidgetDataHelper::GetWidgetsDataForInventory(
    const Ref<Inventory>&, ItemCellAction, ItemCellAction, ItemCellAction, ItemCellAction, ItemCellAction,
    ItemCondition, bool, bool, ItemRelatedWidgetState, ItemRelatedWidgetState) {
    PENDING();
    return {};
}

List<Ref<InventoryWidgetData>> InventoryWidgetDataHelper::GetWidgetsDataForMultiInventory(
    const Ref<MultiInventory>&, ItemCellAction, ItemCellAction, ItemCellAction, ItemCellAction, ItemCellAction,
    ItemCondition, bool, bool, ItemRelatedWidgetState, ItemRelatedWidgetState) {
    PENDING();
    return {};
}

}  // namespace hollowmere
