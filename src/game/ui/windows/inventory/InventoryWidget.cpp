#include "game/ui/windows/inventory/InventoryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/localization/MireLocBase.h"

namespace hollowmere {

REFLECT(InventoryHeaderWidgetData, MireWidgetDataBase) {}
REFLECT(InventoryWidgetData, MireWidgetDataBase) {}

REFLECT(InventoryWidget, MireWidgetBase) {
    FIELD(cellTemplate);
    FIELD(cellsParent);
    FIELD(headerLabel);
    FIELD(headerIcon);
    FIELD(moveAllSimilarBtn);
}

void InventoryHeaderWidgetData::Construct(Ref<Inventory> shown, std::string iconId, std::string customHeader,
                                          bool activeViewState) {
    inventory = std::move(shown);
    headerIconId = std::move(iconId);
    customHeaderId = std::move(customHeader);
    isActiveViewState = activeViewState;
}

void InventoryWidgetData::Construct(Ref<Inventory> shown, Ref<InventoryHeaderWidgetData> header, ItemCellAction over,
                                    ItemCellAction out, ItemCellAction press, ItemCellAction press2,
                                    ItemCellAction down, ItemCondition itemsAvailableCondition,
                                    ItemCondition itemsNotShowCondition, ItemRelatedWidgetState widgetState,
                                    Callback<void(Ref<InventoryWidget>)> widgetPressed) {
    inventory = std::move(shown);
    headerData = std::move(header);
    onItemCellOver = std::move(over);
    onItemCellOut = std::move(out);
    onItemCellPress = std::move(press);
    onItemCellPress2 = std::move(press2);
    onItemCellDown = std::move(down);
    customItemsAvailableCondition = std::move(itemsAvailableCondition);
    customItemsNotShowCondition = std::move(itemsNotShowCondition);
    currentWidgetState = widgetState;
    onWidgetPressed = std::move(widgetPressed);
}

void InventoryWidget::Init() {
    MireWidget::Init();
    if (!moveAllSimilarBtn) return;
    // Pooled grids are initialised each time they are taken, so the listener is not stacked.
    moveAllSimilarBtn->onClick.Remove(this, &InventoryWidget::OnMoveAllSimilarClicked);
    moveAllSimilarBtn->onClick.Add(this, &InventoryWidget::OnMoveAllSimilarClicked);
    DrawMoveAllSimilarBtn();
}

void InventoryWidgetData::AddActionsTo(UIItemCell& cell, bool withDown) const {
    if (onItemCellOver) cell.OnItemCellOver.Add(onItemCellOver);
    if (onItemCellOut) cell.OnItemCellOut.Add(onItemCellOut);
    if (onItemCellPress) cell.OnItemCellPress.Add(onItemCellPress);
    if (onItemCellPress2) cell.OnItemCellPress2.Add(onItemCellPress2);
    if (withDown && onItemCellDown) cell.OnItemCellDown.Add(onItemCellDown);
}

Ref<Inventory> InventoryWidget::ShownInventory() const { return data ? data->inventory : nullptr; }

void InventoryWidget::Redraw() {
    if (!data || !data->inventory) return;
    SubscribeInventoryEvents();
    DrawHeader();
    const Ref<Item> container = data->inventory->Data();
    EnsureCellCount(container->InventorySize());
    const List<Ref<Item>>& entries = container->GetInventory();
    for (int i = 0; i < cells.Count(); ++i) DrawCell(cells[i], i < entries.Count() ? entries[i] : nullptr);
    RefreshMoveAllSimilarBtnInteractable();
    if (!doNotTriggerOnRedraw) OnRedrawn();
}

Ref<Transform> InventoryWidget::CellsParent() const { return cellsParent ? cellsParent->GetTransform() : nullptr; }

void InventoryWidget::SetColumnCount(int columns) {
    const Ref<GridLayoutGroup> layout = cellsParent ? cellsParent->GetComponent<GridLayoutGroup>() : nullptr;
    if (!layout || columns < 1) return;
    layout->SetConstraint(GridConstraint::FixedColumnCount);
    layout->SetConstraintCount(columns);
}

void InventoryWidget::ShowMoveAllSimilarBtn(Callback<> onPressed, Callback<Ref<Inventory>()> getTarget) {
    moveAllSimilarPressed = std::move(onPressed);
    moveAllSimilarTarget = std::move(getTarget);
    RefreshMoveAllSimilarBtnInteractable();
}

void InventoryWidget::HideMoveAllSimilarBtn() {
    moveAllSimilarPressed = {};
    moveAllSimilarTarget = {};
    RefreshMoveAllSimilarBtnInteractable();
}

bool InventoryWidget::IsMoveAllSimilarBtnInteractable() const { return moveAllSimilarInteractable; }

void InventoryWidget::RefreshMoveAllSimilarBtnInteractable() {
    const Ref<Inventory> target = moveAllSimilarPressed && moveAllSimilarTarget ? moveAllSimilarTarget() : nullptr;
    const Ref<Inventory> shown = ShownInventory();
    const bool interactable =
        target && shown && target->CanTakeAnyItemsExistingInMeFromOtherInventory(shown, true, true);
    const bool changed = interactable != moveAllSimilarInteractable;
    moveAllSimilarInteractable = interactable;
    DrawMoveAllSimilarBtn();
    if (changed) OnMoveAllSimilarBtnInteractableChanged();
}

void InventoryWidget::DrawMoveAllSimilarBtn() {
    if (!moveAllSimilarBtn) return;
    moveAllSimilarBtn->GetSceneObject()->SetActive(static_cast<bool>(moveAllSimilarPressed));
    moveAllSimilarBtn->SetInteractable(moveAllSimilarInteractable);
}

void InventoryWidget::OnMoveAllSimilarClicked() {
    const Callback<> pressed = moveAllSimilarPressed;
    if (pressed && moveAllSimilarInteractable) pressed();
}

void InventoryWidget::Hide() {
    UnsubscribeInventoryEvents();
    MireWidget::Hide();
}

void InventoryWidget::SetWidgetState(ItemRelatedWidgetState state) {
    if (!data) return;
    data->currentWidgetState = state;
    Redraw();
}

void InventoryWidget::SubscribeInventoryEvents() {
    if (subscribedInventory == data->inventory) return;
    UnsubscribeInventoryEvents();
    subscribedInventory = data->inventory;
    subscribedInventory->OnItemsAdd.Add(this, &InventoryWidget::OnInventoryChanged);
    subscribedInventory->OnItemsRemove.Add(this, &InventoryWidget::OnInventoryChanged);
}

void InventoryWidget::UnsubscribeInventoryEvents() {
    if (!subscribedInventory) return;
    subscribedInventory->OnItemsAdd.Remove(this, &InventoryWidget::OnInventoryChanged);
    subscribedInventory->OnItemsRemove.Remove(this, &InventoryWidget::OnInventoryChanged);
    subscribedInventory = {};
}

void InventoryWidget::OnInventoryChanged(const List<Ref<Item>>&) { Redraw(); }

void InventoryWidget::EnsureCellCount(int count) {
    if (!cellTemplate) return;
    while (cells.Count() < count) {
        const Ref<UIItemCell> cell = Instantiate(Ref<UIItemCell>(cellTemplate), cellsParent->GetTransform());
        cell->GetSceneObject()->SetActive(true);
        cells.Add(cell);
    }
    for (int i = 0; i < cells.Count(); ++i) cells[i]->GetSceneObject()->SetActive(i < count);
}

void InventoryWidget::DrawCell(const Ref<UIItemCell>& cell, const Ref<Item>& item) {
    // A grid redraws its cells over and over; each draw must leave one set of actions, not one more.
    cell->ClearCallbacks();
    const bool gridDisabled = data->currentWidgetState == ItemRelatedWidgetState::Disabled;
    const bool hidden = item && data->customItemsNotShowCondition && data->customItemsNotShowCondition(item);
    if (!item || item->IsEmpty() || hidden) {
        cell->DrawEmptyWithState(gridDisabled ? ItemRelatedWidgetState::Disabled : data->currentWidgetState);
    } else {
        const bool available = !data->customItemsAvailableCondition || data->customItemsAvailableCondition(item);
        const ItemRelatedWidgetState state = available ? data->currentWidgetState : ItemRelatedWidgetState::Disabled;
        cell->Draw(item, false, -1, false, 1, false, 0, true, false, false, state);
        if (data->ExtraRedTooltipLocIdProvider) cell->ExtraRedTooltipLocId = data->ExtraRedTooltipLocIdProvider(item);
        data->AddActionsTo(*cell);
    }
    cell->OnWidgetPress.Add(this, &InventoryWidget::OnAnyCellTouched);
}

void InventoryWidget::OnAnyCellTouched() {
    const Callback<void(Ref<InventoryWidget>)> pressed = data ? data->onWidgetPressed : nullptr;
    if (pressed) pressed(this);
}

namespace {

// The window's own title, else the name of what the inventory belongs to; a bare header has none.
std::string HeaderTitle(const InventoryHeaderWidgetData& header) {
    if (!header.customHeaderId.empty()) return MireLocBase::L(header.customHeaderId);
    return header.inventory ? MireLocBase::L(header.inventory->ViewId()) : std::string();
}

}  // namespace

void InventoryWidget::DrawHeader() {
    const Ref<InventoryHeaderWidgetData> header = data->headerData;
    const bool drawn = header && header->drawHeader;
    if (headerLabel) {
        headerLabel->GetSceneObject()->SetActive(drawn);
        if (drawn) headerLabel->SetText(HeaderTitle(*header));
    }
    if (headerIcon) {
        const Ref<Sprite> icon = drawn ? EasySpritesCollection::Instance()->GetSprite(header->headerIconId) : nullptr;
        headerIcon->GetSceneObject()->SetActive(icon != nullptr);
        if (icon) headerIcon->SetSprite(icon);
    }
}

void InventoryWidget::TestDraw() {
    const Ref<Inventory> sample = Inventory::Create(8);
    sample->AddItemToInventory(New<Item>("stick", 12));
    sample->AddItemToInventory(New<Item>("apple", 3));
    Draw(New<InventoryWidgetData>(
        sample, New<InventoryHeaderWidgetData>(sample, "comm-header_2-type_icon-simple_chest"), nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, ItemRelatedWidgetState::Default, nullptr));
}

}  // namespace hollowmere
