/*
 * Draws an inventory as a grid of pooled cells and redraws it when items come or go. A record
 * supplies the inventory, the cell actions and the conditions; SetData moves the event
 * subscription to it, and each redraw copies its actions again. The redraw then matches the number
 * of cells to the slots, gives each stack a cell, draws filled and empty cells, and only
 * afterwards hides the unwanted ones and raises onRedraw. Hiding the grid drops the subscription
 * and callbacks before the cells go back to the pool.
 */
#include "game/ui/windows/inventory/InventoryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"

namespace hollowmere {

REFLECT(InventoryWidgetDataBase, MireWidgetDataBase) {}
REFLECT(InventoryWidgetData, InventoryWidgetDataBase) {}
REFLECT(InventoryWidgetCore, MireWidgetBase) {}

REFLECT(InventoryWidget, InventoryWidgetCore) {
    FIELD(inventoryHeaderWidget);
    FIELD(background);
    FIELD(backgroundActiveSprite);
    FIELD(backgroundInactiveSprite);
    FIELD(widgetBtn);
    FIELD(grid);
}

// The selection condition, the tooltip provider and the flag for disabled empty cells aren't
// parameters; they keep their defaults until set on the record directly.
void InventoryWidgetDataBase::Construct(Ref<Inventory> shown, ItemCellAction over, ItemCellAction out,
                                        ItemCellAction press, ItemCellAction press2, ItemCellAction down,
                                        ItemCondition itemsAvailableCondition, ItemCondition itemsNotShowCondition,
                                        ItemRelatedWidgetState widgetState) {
    inventory = std::move(shown);
    onItemCellOver = std::move(over);
    onItemCellOut = std::move(out);
    onItemCellPress = std::move(press);
    onItemCellPress2 = std::move(press2);
    onItemCellDown = std::move(down);
    customItemsAvailableCondition = std::move(itemsAvailableCondition);
    customItemsNotShowCondition = std::move(itemsNotShowCondition);
    currentWidgetState = widgetState;
}

void InventoryWidgetData::Construct(Ref<Inventory> shown, Ref<InventoryHeaderWidgetData> header, ItemCellAction over,
                                    ItemCellAction out, ItemCellAction press, ItemCellAction press2,
                                    ItemCellAction down, ItemCondition itemsAvailableCondition,
                                    ItemCondition itemsNotShowCondition, ItemRelatedWidgetState widgetState,
                                    Callback<void(Ref<InventoryWidget>)> widgetPressed) {
    InventoryWidgetDataBase::Construct(std::move(shown), std::move(over), std::move(out), std::move(press),
                                       std::move(press2), std::move(down), std::move(itemsAvailableCondition),
                                       std::move(itemsNotShowCondition), widgetState);
    headerData = std::move(header);
    onWidgetPressed = std::move(widgetPressed);
}

// ---- Every grid ----

void InventoryWidgetCore::SetData(Ref<InventoryWidgetDataBase> record) {
    // Must come before the record is replaced, because unsubscribing reaches the inventory through
    // the current record. The other way round, the old inventory would keep calling this grid.
    UnsubscribeFromInventoryEvents();
    MireWidget::SetData(std::move(record));
    SubscribeToInventoryEvents();
}

void InventoryWidgetCore::Redraw() {
    MireWidget::Redraw();
    if (!data) return;
    // The grid works from copies, so an action swapped on the record reaches the cells only at the
    // next redraw.
    onItemCellOver = data->onItemCellOver;
    onItemCellOut = data->onItemCellOut;
    onItemCellPress = data->onItemCellPress;
    onItemCellPress2 = data->onItemCellPress2;
    onItemCellDown = data->onItemCellDown;
}

void InventoryWidgetCore::Hide() {
    MireWidget::Hide();
    // The call is virtual: a slot grid also clears the callbacks of its cells here.
    ClearCallbacks();
}

void InventoryWidgetCore::ClearCallbacks() {
    UnsubscribeFromInventoryEvents();
    onItemCellOver = {};
    onItemCellOut = {};
    onItemCellPress = {};
    onItemCellPress2 = {};
    onItemCellDown = {};
}

// Adds to the cell's events without replacing what is there, so the caller has to clear the cell
// first or one press would run the action twice. Empty actions are skipped.
void InventoryWidgetCore::GiveCellActions(UIItemCell& cell, bool withDown) const {
    if (onItemCellOver) cell.OnItemCellOver.Add(onItemCellOver);
    if (onItemCellOut) cell.OnItemCellOut.Add(onItemCellOut);
    if (onItemCellPress) cell.OnItemCellPress.Add(onItemCellPress);
    if (onItemCellPress2) cell.OnItemCellPress2.Add(onItemCellPress2);
    if (withDown && onItemCellDown) cell.OnItemCellDown.Add(onItemCellDown);
}

// An inventory raises its events for its bags' changes too, so a grid follows what lies in its bags.
void InventoryWidgetCore::SubscribeToInventoryEvents() {
    // The flag makes repeated calls harmless, which matters because the slot grid calls this on
    // every redraw. A second subscription would redraw twice for one change.
    if (subscribedInventoryEvents || !data || !data->inventory) return;
    subscribedInventoryEvents = true;
    data->inventory->OnItemsAdd.Add(this, &InventoryWidgetCore::OnShownInventoryChanged);
    data->inventory->OnItemsRemove.Add(this, &InventoryWidgetCore::OnShownInventoryChanged);
}

void InventoryWidgetCore::UnsubscribeFromInventoryEvents() {
    if (!subscribedInventoryEvents || !data || !data->inventory) return;
    subscribedInventoryEvents = false;
    data->inventory->OnItemsAdd.Remove(this, &InventoryWidgetCore::OnShownInventoryChanged);
    data->inventory->OnItemsRemove.Remove(this, &InventoryWidgetCore::OnShownInventoryChanged);
}

void InventoryWidgetCore::OnShownInventoryChanged(const List<Ref<Item>>&) { Redraw(); }

void InventoryWidgetCore::UpdateItemRelatedWidgetStateForEveryThing() {
    UpdateItemRelatedWidgetStateForCells();
    UpdateItemRelatedWidgetStateForWidget();
}

ItemRelatedWidgetState InventoryWidgetCore::GetItemRelatedWidgetState() const {
    return data ? data->currentWidgetState : ItemRelatedWidgetState::Default;
}

// The state is kept in the record and nothing is redrawn, so call
// UpdateItemRelatedWidgetStateForEveryThing afterwards to show it. Without a record the new state
// is dropped.
void InventoryWidgetCore::SetItemRelatedWidgetState(ItemRelatedWidgetState state) {
    if (data) data->currentWidgetState = state;
}

Ref<Inventory> InventoryWidgetCore::ShownInventory() const { return data ? data->inventory : nullptr; }

// ---- Slot grid ----

void InventoryWidget::Init() {
    InventoryWidgetBase::Init();
    if (inventoryHeaderWidget) inventoryHeaderWidget->Init();
    if (!widgetBtn) return;
    // Cleared first, so that running Init again doesn't leave two handlers on the button.
    widgetBtn->onClick.Clear();
    widgetBtn->onClick.Add(this, &InventoryWidget::OnWidgetPress);
}

void InventoryWidget::Redraw() {
    InventoryWidgetBase::Redraw();
    if (!data || !data->inventory) return;
    // Does nothing while the subscription stands, but restores it when a grid that was hidden is
    // redrawn with the same record.
    SubscribeToInventoryEvents();
    const Ref<Item> container = data->inventory->Data();
    const int slots = container->InventorySize();
    FitCellCount(slots);
    const List<Ref<Item>>& entries = container->GetInventory();
    // The smallest of the three keeps GetRange inside the list and the stacks within the slots: a
    // fill size of 6, 8 entries and 5 slots give 5.
    const int filled = std::min({container->InventoryFillSize(), entries.Count(), slots});
    // Uses the real number of cells, not the slots, since the pool may have supplied fewer.
    const List<Ref<Item>> places = PlaceEntries(entries.GetRange(0, filled), uiItemCells.Count());
    for (int i = 0; i < places.Count(); ++i) {
        if (places[i]) {
            DrawItemCell(uiItemCells[i], places[i]);
        } else {
            DrawEmptyCell(uiItemCells[i]);
        }
    }
    // Has to follow the drawing loop, which activates every cell again and settles which item each
    // one shows.
    HideUnshownItems();
    DrawHeader();
    UpdateItemRelatedWidgetStateForWidget();
    if (!doNotTriggerOnRedraw) onRedraw();
}

// While the grid shows one record, a stack keeps the cell it was first drawn in: when the last piece of one leaves, its
// cell stays empty and the rest do not slide under the pointer, where the next click would take another stack. A new
// stack takes the first free cell. A new record lays the stacks out afresh, in the inventory's order.
List<Ref<Item>> InventoryWidget::PlaceEntries(const List<Ref<Item>>& entries, int cellCount) {
    // For example, A, B and C lie in cells 0, 1 and 2. When B leaves, A stays in 0, C stays in 2
    // and cell 1 is drawn empty; a later D then goes into cell 1.
    List<Ref<Item>> places;
    for (int i = 0; i < cellCount; ++i) places.Add(nullptr);
    // False on the first draw and once the remembered record is gone, so both lay the stacks out
    // afresh.
    const bool sameRecord = placedRecord && placedRecord == data;
    List<Ref<Item>> newcomers;
    // Newcomers wait until every known stack has claimed its cell. Placed at once, a new stack
    // early in the list could take the cell of one that comes later.
    for (const Ref<Item>& entry : entries) {
        const int kept =
            sameRecord ? placedItems.FindIndex([&](const Weak<Item>& placed) { return placed == entry; }) : -1;
        // A remembered cell may lie beyond a grid that has shrunk, such as cell 7 of 5, or may
        // already be claimed. Such a stack is placed like a new one.
        if (kept >= 0 && kept < cellCount && !places[kept]) {
            places[kept] = entry;
        } else {
            newcomers.Add(entry);
        }
    }
    // Only moves forward, as every cell behind it is already taken.
    int free = 0;
    for (const Ref<Item>& entry : newcomers) {
        while (free < cellCount && places[free]) ++free;
        // With no cell left, the remaining newcomers aren't shown in this draw.
        if (free == cellCount) break;
        places[free] = entry;
    }
    placedRecord = Weak<InventoryWidgetDataBase>(data);
    placedItems.Clear();
    // Empty places are stored too, so that an index in placedItems stays the index of a cell. The
    // references are weak and don't keep a departed item alive.
    for (const Ref<Item>& place : places) placedItems.Add(Weak<Item>(place));
    return places;
}

// Only the difference between the cells there are and the slots there are goes back to, or comes from, the pool.
void InventoryWidget::FitCellCount(int count) {
    // Surplus cells go from the end, so the remaining ones keep their indexes, on which the
    // remembered places depend. Going from 20 slots to 24 fetches just four cells.
    while (uiItemCells.Count() > count) {
        const Ref<UIItemCell> cell = uiItemCells.Last();
        cell->Flush(true);
        ReleaseCell(cell);
        uiItemCells.RemoveAt(uiItemCells.Count() - 1);
    }
    while (uiItemCells.Count() < count) {
        const Ref<UIItemCell> cell = GetNewCell();
        // Without this exit the loop would never end when the pool has no cell to give. The grid
        // then simply has fewer cells than slots.
        if (!cell) return;
        uiItemCells.Add(cell);
    }
}

void InventoryWidget::DrawHeader() {
    if (!inventoryHeaderWidget || !Data() || !Data()->headerData) return;
    inventoryHeaderWidget->SetGridInventory(ShownInventory());
    inventoryHeaderWidget->Draw(Data()->headerData);
}

// A missing condition means available. The item may be null, which asks about an empty slot.
bool InventoryWidget::IsAvailable(const Ref<Item>& item) const {
    return !data->customItemsAvailableCondition || data->customItemsAvailableCondition(item);
}

// Disabled wins over selected, and selected wins over the state of the whole grid. An unavailable
// item is therefore never shown as selected, even if the selection condition accepts it.
ItemRelatedWidgetState InventoryWidget::CellState(const Ref<Item>& item) const {
    if (!IsAvailable(item)) return ItemRelatedWidgetState::Disabled;
    const bool selected =
        item && !item->IsEmpty() && data->customItemSelectedCondition && data->customItemSelectedCondition(item);
    return selected ? ItemRelatedWidgetState::Selected : data->currentWidgetState;
}

void InventoryWidget::DrawItemCell(const Ref<UIItemCell>& cell, const Ref<Item>& item) {
    const ItemRelatedWidgetState state = CellState(item);
    const bool disabled = state == ItemRelatedWidgetState::Disabled;
    // The cell is given its actions anew, so that a redraw leaves exactly one set of them.
    cell->ClearCallbacks();
    cell->Draw(item, false, -1, false, 1, disabled, 0, true, false, false, state, false);
    // Written on every draw, because a cell reused for another item would otherwise keep the
    // previous item's line.
    cell->ExtraRedTooltipLocId = data->ExtraRedTooltipLocIdProvider ? data->ExtraRedTooltipLocIdProvider(item) : "";
    GiveCellActions(*cell);
    // A press on a filled cell also counts as a press on the grid, besides running the cell's own
    // action.
    cell->OnWidgetPress.Add(this, &InventoryWidget::OnWidgetPress);
    // Brings back a cell that HideUnshownItems switched off in an earlier redraw.
    cell->GetSceneObject()->SetActive(true);
}

// Without a condition an empty slot cannot be used, so pressing it only selects the grid.
void InventoryWidget::DrawEmptyCell(const Ref<UIItemCell>& cell) {
    const bool available = data->customItemsAvailableCondition && data->customItemsAvailableCondition(nullptr);
    // An unavailable slot looks disabled only if the record asks for it; otherwise it takes the
    // grid's state, though it is still passed on as unavailable.
    const bool disabled = !available && data->DrawEmptyCellsAsDisabledWhenUnavailable;
    cell->DrawEmptyWithState(disabled ? ItemRelatedWidgetState::Disabled : data->currentWidgetState, !available, false);
    cell->OnWidgetPress.Add(this, &InventoryWidget::OnWidgetPress);
    cell->GetSceneObject()->SetActive(true);
}

// Hidden cells are only deactivated and stay in the list, so the indexes of the others don't
// shift. Empty cells are never put to the condition.
void InventoryWidget::HideUnshownItems() {
    if (!data->customItemsNotShowCondition) return;
    for (const Ref<UIItemCell>& cell : Cells()) {
        const Ref<Item> item = cell->DisplayingItem();
        const bool shown = cell->GetSceneObject()->IsActiveSelf() && item && !item->IsEmpty();
        if (shown && data->customItemsNotShowCondition(item)) cell->GetSceneObject()->SetActive(false);
    }
}

// Asks the conditions again for what each cell already shows, leaving contents, places and
// callbacks as they are.
void InventoryWidget::UpdateItemRelatedWidgetStateForCells() {
    if (!data) return;
    for (const Ref<UIItemCell>& cell : Cells()) {
        const Ref<Item> item = cell->DisplayingItem();
        if (item) {
            cell->SetWidgetState(CellState(item));
        } else {
            const bool available = !data->customItemsAvailableCondition || data->customItemsAvailableCondition(nullptr);
            cell->SetWidgetState(available ? data->currentWidgetState : ItemRelatedWidgetState::Disabled);
        }
    }
}

void InventoryWidget::UpdateItemRelatedWidgetStateForWidget() {
    const ItemRelatedWidgetState state = GetItemRelatedWidgetState();
    // Default and Selected share the active look; any other state gets the inactive background and
    // header.
    const bool active = state == ItemRelatedWidgetState::Default || state == ItemRelatedWidgetState::Selected;
    if (background) background->SetSprite(active ? backgroundActiveSprite : backgroundInactiveSprite);
    if (inventoryHeaderWidget) inventoryHeaderWidget->ChangeActiveViewState(active);
}

void InventoryWidget::OnWidgetPress() {
    if (!Data() || Data()->currentWidgetState == ItemRelatedWidgetState::Disabled) return;
    // Copied before the call, so the callback stays alive even if it replaces the record or its
    // own entry there.
    const Callback<void(Ref<InventoryWidget>)> pressed = Data()->onWidgetPressed;
    if (pressed) pressed(this);
}

void InventoryWidget::ChangeMoveAllBtnState(bool isActive, Callback<> onPress,
                                            Callback<Ref<Inventory>()> getTargetInventory) {
    if (inventoryHeaderWidget) {
        inventoryHeaderWidget->SetMoveAllSimilarBtnState(isActive, std::move(onPress), std::move(getTargetInventory));
    }
}

// Without a delegate the existing labels stay. With one, empty cells are cleared, so that the
// price of a stack that has left doesn't linger.
void InventoryWidget::UpdatePrices(ItemPriceDelegate priceDelegate, int countModificator) {
    if (!priceDelegate) return;
    for (const Ref<UIItemCell>& cell : Cells()) {
        const Ref<Item> item = cell->DisplayingItem();
        if (!item || item->IsEmpty()) {
            cell->ClearPriceLabel();
        } else {
            cell->UpdatePriceLabel(priceDelegate(item, countModificator));
        }
    }
}

void InventoryWidget::UpdateHappinessStatusIcons(const Ref<Vendor>& vendor,
                                                 Callback<int(std::string)> getExtraSoldCount,
                                                 float extraUsedHappiness) {
    for (const Ref<UIItemCell>& cell : Cells()) {
        const Ref<Item> item = cell->DisplayingItem();
        // Zero when the cell has no item or no callback was given; the cell is updated either way.
        const int extraSold = item && getExtraSoldCount ? getExtraSoldCount(item->id) : 0;
        cell->UpdateHappinessStatusIcons(vendor, extraSold, extraUsedHappiness);
    }
}

// ---- Cells and hiding ----

Ref<UIItemCell> InventoryWidget::GetNewCell() {
    // Returns null when there is no pooler, and FitCellCount stops on that.
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    return pooler ? pooler->GetElementFromPool<UIItemCell>(CellsParent()) : nullptr;
}

void InventoryWidget::ReleaseCell(const Ref<UIItemCell>& cell) {
    if (const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance()) pooler->ReleaseElementToPool(cell);
}

void InventoryWidget::Hide() {
    // Runs while the cell list is still full, since clearing the callbacks goes through those
    // cells. The remembered places are left alone, so the same record drawn again puts its stacks
    // back where they were.
    InventoryWidgetBase::Hide();
    // Walks a copy of the list, so a change to uiItemCells during the release can't upset the
    // loop.
    for (const Ref<UIItemCell>& cell : List<Ref<UIItemCell>>(uiItemCells)) {
        cell->Flush(true);
        ReleaseCell(cell);
    }
    uiItemCells.Clear();
    if (inventoryHeaderWidget) inventoryHeaderWidget->SetMoveAllSimilarBtnState(false, {}, {});
}

void InventoryWidget::ClearCallbacks() {
    InventoryWidgetBase::ClearCallbacks();
    for (const Ref<UIItemCell>& cell : Cells()) cell->ClearCallbacks();
}

// Without a grid layout the cells hang directly under the widget.
Ref<Transform> InventoryWidget::CellsParent() const { return grid ? grid->GetTransform() : GetTransform(); }

void InventoryWidget::SetColumnCount(int columns) {
    if (!grid || columns < 1) return;
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
}

void InventoryWidget::TestDraw() {
    const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr;
    if (!player) return;
    const Ref<Inventory> pockets = player->GetInventory();
    // Every action and condition is empty, so this shows the player's inventory but presses on it
    // do nothing.
    Draw(New<InventoryWidgetData>(
        pockets, New<InventoryHeaderWidgetData>(pockets, "comm-header_2-type_icon-main_inventory"), nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, ItemRelatedWidgetState::Default, nullptr));
}

}  // namespace hollowmere
