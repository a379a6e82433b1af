/*
 * Shows a list of inventory records as a column of pooled grids and keeps track of which grid is
 * selected. The data object holds the records and the callbacks; `SetData` hooks the widget to
 * them and takes the grids, and `Redraw` then draws them. Record and grid are paired by index, so
 * additions go to the end of both lists and removals use the same position. A press on a grid
 * moves the selection, which restates the other grids and their move buttons. `Hide` unhooks the
 * grids and returns them to their pools.
 */
#include "game/ui/windows/inventory/MultiInventoryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"
#include "game/ui/windows/inventory/BigItemInventoryWidget.h"

namespace hollowmere {

REFLECT(MultiInventoryWidgetData, MireWidgetDataBase) {}

REFLECT(MultiInventoryWidget, MireWidgetBase) {
    FIELD(inventoryContainer);
    FIELD(scrollRect);
    FIELD(headerLabel);
}

namespace {

constexpr float WHEEL_STEP = 42;
constexpr const char* DEFAULT_HEADER = "ui_multiinventory";

// In `Default` mode presses and `SelectFirstWidget` change nothing; the other three modes react to
// both.
bool SelectsGrids(MultiInventoryWidgetMode mode) { return mode != MultiInventoryWidgetMode::Default; }

bool ShowsMoveBtn(MultiInventoryWidgetMode mode) {
    return mode == MultiInventoryWidgetMode::BagMode || mode == MultiInventoryWidgetMode::SelectionWithMoveBtn;
}

// A bag's grid for a bag, the store grid for a store of big kinds, else the plain one; each kind has its pool.
Ref<InventoryWidget> TakeGridFor(UITemplatesPooler& pooler, const Ref<InventoryWidgetData>& record,
                                 const Ref<Transform>& parent) {
    // The bag test comes first, so a bag's record gets the bag grid even if its inventory would
    // also pass the test for big kinds.
    if (Is<BagInventoryWidgetData>(record)) return pooler.GetElementFromPool<BagInventoryWidget>(parent);
    if (BigItemInventoryWidget::IsForInventory(record->inventory)) {
        return pooler.GetElementFromPool<BigItemInventoryWidget>(parent);
    }
    return pooler.GetElementFromPool<InventoryWidget>(parent);
}

}  // namespace

void MultiInventoryWidgetData::Construct(MultiInventoryWidgetMode mode) {
    HeaderLocaleId = DEFAULT_HEADER;
    WidgetSelectionMode = mode;
}

// Adds without telling a listener, which suits filling the record before it is drawn. Once a
// widget shows the record, `OnBagAdded` is the way in, as it also gets a grid made.
void MultiInventoryWidgetData::Add(const Ref<InventoryWidgetData>& widgetData) { inventoriesData.Add(widgetData); }

void MultiInventoryWidgetData::AddRange(const List<Ref<InventoryWidgetData>>& widgetsData) {
    inventoriesData.AddRange(widgetsData);
}

Ref<InventoryWidgetData> MultiInventoryWidgetData::SelectedWidgetData() const {
    if (selectedWidgetData) return selectedWidgetData;
    return inventoriesData.IsEmpty() ? nullptr : inventoriesData[0];
}

// Null is a valid value: it clears the choice, and `SelectedWidgetData` then falls back to the
// first record. Setting the same record again raises no event.
void MultiInventoryWidgetData::SetSelectedWidgetData(const Ref<InventoryWidgetData>& value) {
    if (selectedWidgetData == value) return;
    selectedWidgetData = value;
    // The callback is copied before the call, so a listener may replace or clear the field while
    // it runs. The other events here are raised in the same way.
    const Callback<> changed = OnSelectedWidgetChanged;
    if (changed) changed();
}

Ref<Inventory> MultiInventoryWidgetData::FindBagInventory(const Ref<Item>& bag) const {
    for (const Ref<InventoryWidgetData>& record : inventoriesData) {
        if (!Is<BagInventoryWidgetData>(record) || !record->inventory) continue;
        // Compares the objects themselves, while `OnBagRemoved` compares unique ids. A second
        // object for the same bag finds nothing here, and the item handler then makes an inventory
        // for it.
        if (record->inventory->Data() == bag) return record->inventory;
    }
    return nullptr;
}

void MultiInventoryWidgetData::OnBagAdded(const Ref<BagInventoryWidgetData>& bagInventoryWidgetData) {
    // The record is appended before the event, and the widget appends its grid too, so both end up
    // at the same index.
    inventoriesData.Add(bagInventoryWidgetData);
    const Callback<void(Ref<InventoryWidgetData>)> added = OnInventoryAdded;
    if (added) added(bagInventoryWidgetData);
}

// Drops the first record whose container has the bag's unique id. With records main, A and B,
// removing A reports index 1, then erases it, and B moves down to 1 in both lists. A null or
// unknown bag changes nothing.
void MultiInventoryWidgetData::OnBagRemoved(const Ref<Item>& bag) {
    if (!bag) return;
    for (int i = 0; i < inventoriesData.Count(); ++i) {
        const Ref<Inventory> inventory = inventoriesData[i]->inventory;
        if (!inventory || !Item::IsItemTheSameByUId(inventory->Data(), bag->UniqueId())) continue;
        // The widget hears the index while the record is still in the list.
        const Callback<void(int)> removed = OnInventoryRemoved;
        if (removed) removed(i);
        inventoriesData.RemoveAt(i);
        return;
    }
}

void MultiInventoryWidget::Init() {
    MireWidget::Init();
    if (scrollRect) SmoothMouseWheelScroll::EnsureForItem(scrollRect, WHEEL_STEP);
}

void MultiInventoryWidget::SetData(Ref<MultiInventoryWidgetData> record) {
    // Drawing again without a hide would otherwise stack a second set of grids under the first.
    ReleaseAllInventoryWidgets();
    MireWidget::SetData(record);
    if (scrollRect) scrollRect->SetNormalizedPosition(Axis::Vertical, 1);
    if (!data) return;
    // Each of these fields holds a single callback, so a record reports to one widget at a time:
    // another widget given the same record takes over the events.
    data->OnInventoryAdded = {this, &MultiInventoryWidget::OnInventoryAdded};
    data->OnInventoryRemoved = {this, &MultiInventoryWidget::OnInventoryRemoved};
    data->OnMoveAllSimilarTargetChanged = {this, &MultiInventoryWidget::RefreshMoveAllSimilarBtnInteractable};
    data->OnItemsAvailabilityChanged = {this, &MultiInventoryWidget::Redraw};
    // Grids are only taken and hooked up here; their contents are drawn by `Redraw`.
    for (const Ref<InventoryWidgetData>& gridData : data->inventoriesData) AddInventoryWidget(gridData);
}

void MultiInventoryWidget::AddInventoryWidget(const Ref<InventoryWidgetData>& record) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler || !inventoryContainer) return;
    const Ref<Transform> parent = inventoryContainer->GetTransform();
    const Ref<InventoryWidget> grid = TakeGridFor(*pooler, record, parent);
    if (!grid) return;
    // The press callback sits on the record, not on the grid, and is set before the grid is first
    // drawn with that record. `ReleaseInventoryWidget` clears it again.
    record->onWidgetPressed = {this, &MultiInventoryWidget::OnWidgetPressed};
    drawnInventories.Add(grid);
    grid->Init();
    // Grids are reused from a pool, so each subscription made here needs its counterpart in
    // `ReleaseInventoryWidget`; otherwise a grid given to another window would go on calling this
    // one.
    grid->onRedraw.Add(this, &MultiInventoryWidget::OnGridRedrawn);
    if (const Ref<InventoryHeaderWidget> header = grid->GetInventoryHeaderWidget()) {
        header->OnMoveAllSimilarBtnInteractableChanged.Add(
            this, &MultiInventoryWidget::OnGridMoveAllSimilarBtnInteractableChanged);
    }
}

void MultiInventoryWidget::ReleaseInventoryWidget(const Ref<InventoryWidget>& grid) {
    grid->onRedraw.Remove(this, &MultiInventoryWidget::OnGridRedrawn);
    if (const Ref<InventoryHeaderWidget> header = grid->GetInventoryHeaderWidget()) {
        header->OnMoveAllSimilarBtnInteractableChanged.Remove(
            this, &MultiInventoryWidget::OnGridMoveAllSimilarBtnInteractableChanged);
    }
    // The record is fetched before `Hide`, so that clearing its press callback does not depend on
    // what the grid still holds afterwards.
    const Ref<InventoryWidgetData> record = grid->Data();
    grid->Hide();
    if (record) record->onWidgetPressed = {};
    if (const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance()) pooler->ReleaseElementToPool(grid);
}

void MultiInventoryWidget::ReleaseAllInventoryWidgets() {
    // Works on a copy with the member already emptied, so code that runs during a release finds no
    // half-released grid in `drawnInventories`.
    const List<Ref<InventoryWidget>> grids = drawnInventories;
    drawnInventories.Clear();
    for (int i = grids.Count() - 1; i >= 0; --i) ReleaseInventoryWidget(grids[i]);
}

void MultiInventoryWidget::Redraw() {
    MireWidget::Redraw();
    DrawHeader();
    // Bounded by both counts, so a record without a grid, or a grid without a record, is not
    // touched.
    for (int i = 0; i < data->inventoriesData.Count() && i < drawnInventories.Count(); ++i) {
        const Ref<InventoryWidget> grid = drawnInventories[i];
        // The grid's own redraw event is held back while it is drawn here. The single
        // `OnGridRedrawn` after the loop stands for the whole column, so three grids cost one
        // layout pass and one event instead of three.
        grid->doNotTriggerOnRedraw = true;
        grid->Draw(data->inventoriesData[i]);
        grid->doNotTriggerOnRedraw = false;
    }
    OnGridRedrawn();
}

// Finds the label on first need, inactive children included, and keeps it. A layout without a
// label is accepted, and an empty locale id falls back to the default header.
void MultiInventoryWidget::DrawHeader() {
    if (!headerLabel) headerLabel = GetComponentInChildren<LocalizedLabel>(Inactive::Include);
    if (!headerLabel) return;
    headerLabel->langToken = data->HeaderLocaleId.empty() ? DEFAULT_HEADER : data->HeaderLocaleId;
    headerLabel->Localize();
}

// Runs after the column draws and whenever a single grid redraws itself. The layout is refreshed
// and the canvases are flushed before the event, so listeners that measure the column see its new
// size.
void MultiInventoryWidget::OnGridRedrawn() {
    UIExtensions::RefreshContentFitter(GetTransform());
    Canvas::ForceUpdateCanvases();
    const Callback<> redrawn = OnAnyInventoryRedraw;
    if (redrawn) redrawn();
}

void MultiInventoryWidget::OnGridMoveAllSimilarBtnInteractableChanged() {
    const Callback<> changed = OnMoveAllSimilarBtnInteractableChanged;
    if (changed) changed();
}

void MultiInventoryWidget::OnInventoryAdded(Ref<InventoryWidgetData> record) {
    AddInventoryWidget(record);
    if (!drawnInventories.IsEmpty()) drawnInventories.Last()->Draw(record);
    // Listeners hear of the new grid before the layout is refreshed; sizes are up to date only by
    // the time of `OnAnyInventoryRedraw`, raised from `OnGridRedrawn`.
    const Callback<> added = OnInventoryAdd;
    if (added) added();
    OnGridRedrawn();
}

// The index is the record's position before it is erased, which is also the grid's position. The
// grid leaves the list before its release, so handlers called on the way no longer count it.
void MultiInventoryWidget::OnInventoryRemoved(int index) {
    if (index < 0 || index >= drawnInventories.Count()) return;
    const Ref<InventoryWidget> grid = drawnInventories[index];
    drawnInventories.RemoveAt(index);
    ReleaseInventoryWidget(grid);
    const Callback<> removed = OnInventoryRemove;
    if (removed) removed();
    OnGridRedrawn();
}

void MultiInventoryWidget::Hide() {
    MireWidget::Hide();
    if (!data) return;
    data->OnMoveAllSimilarTargetChanged = {};
    // With this cleared, a change of item availability no longer redraws the hidden widget.
    data->OnItemsAvailabilityChanged = {};
    ReleaseAllInventoryWidgets();
    // Raised last, when the grids have already gone back to their pools.
    const Callback<> hidden = data->onWidgetHide;
    if (hidden) hidden();
}

void MultiInventoryWidget::SelectFirstWidget() {
    if (!data || !SelectsGrids(data->WidgetSelectionMode) || drawnInventories.IsEmpty()) return;
    SetDefaultStateForWidgetAndInactiveForOthers(drawnInventories[0]);
}

// The pad's focus presses the grid of every cell it passes; a grid already selected is left as it is.
void MultiInventoryWidget::OnWidgetPressed(Ref<InventoryWidget> grid) {
    if (!data || !SelectsGrids(data->WidgetSelectionMode)) return;
    // Reads the field and not `SelectedWidgetData`, whose fallback would make the first grid look
    // selected before it ever was, and its first press would then be ignored.
    if (data->selectedWidgetData && data->selectedWidgetData == grid->Data()) return;
    SetDefaultStateForWidgetAndInactiveForOthers(grid);
}

// Makes one grid `Default` and sorts the others. Say bag A is open and bags A and B both lie in
// the selected main inventory: A's grid becomes `Disabled`, B's `Inactive`. A grid already
// `Disabled` for another reason stays so, unless in bag mode it is a bag of the selected
// inventory.
void MultiInventoryWidget::SetDefaultStateForWidgetAndInactiveForOthers(const Ref<InventoryWidget>& selected) {
    const MultiInventoryWidgetMode mode = data->WidgetSelectionMode;
    const Ref<InventoryWidgetData> selectedData = selected->Data();
    // The selection event goes out before any grid changes state, so its listeners still see the
    // old states.
    data->SetSelectedWidgetData(selectedData);
    SetGridState(selected, ItemRelatedWidgetState::Default);
    if (ShowsMoveBtn(mode)) {
        selected->ChangeMoveAllBtnState(true, data->OnMoveAllSimilarPressed, data->GetMoveAllSimilarTargetInventory);
    }
    const bool bagMode = mode == MultiInventoryWidgetMode::BagMode;
    // Loops over a copy, so the list may change while the grids are being restated.
    for (const Ref<InventoryWidget>& other : List<Ref<InventoryWidget>>(drawnInventories)) {
        if (other == selected || !other->Data()) continue;
        const Ref<BagInventoryWidgetData> bagData = As<BagInventoryWidgetData>(other->Data());
        const bool bagOfSelected = bagMode && bagData && bagData->ParentInventory == selectedData->inventory;
        if (bagMode && IsWidgetForBag(other, selectedBag)) {
            SetGridState(other, ItemRelatedWidgetState::Disabled);
        } else if (bagOfSelected || other->Data()->currentWidgetState != ItemRelatedWidgetState::Disabled) {
            SetGridState(other, ItemRelatedWidgetState::Inactive);
        } else {
            // A grid left in its state keeps its move button as it is too.
            continue;
        }
        other->ChangeMoveAllBtnState(false, {}, {});
    }
}

// The bag and the mode must be set before `SelectFirstWidget`, which does nothing in `Default`
// mode and needs `selectedBag` to disable the open bag's grid. The selection is also set directly,
// so it is right even when no grid is drawn yet.
void MultiInventoryWidget::EnableBagMode(const Ref<Item>& bag, Callback<> onBtnPressed) {
    if (!data) return;
    selectedBag = bag;
    data->OnMoveAllSimilarPressed = std::move(onBtnPressed);
    data->WidgetSelectionMode = MultiInventoryWidgetMode::BagMode;
    data->SetSelectedWidgetData(data->inventoriesData.IsEmpty() ? nullptr : data->inventoriesData[0]);
    SelectFirstWidget();
}

void MultiInventoryWidget::DisableBagMode(const Ref<Item>&) { DisableBagMode(); }

void MultiInventoryWidget::DisableBagMode() {
    if (!data) return;
    data->OnMoveAllSimilarPressed = {};
    data->SetSelectedWidgetData(nullptr);
    if (!drawnInventories.IsEmpty()) drawnInventories[0]->ChangeMoveAllBtnState(false, {}, {});
    // Mode and bag are read here and reset only after the loop, which needs both to recognise the
    // open bag's grid.
    const bool bagMode = data->WidgetSelectionMode == MultiInventoryWidgetMode::BagMode;
    for (const Ref<InventoryWidget>& grid : List<Ref<InventoryWidget>>(drawnInventories)) {
        const Ref<InventoryWidgetData> gridData = grid->Data();
        if (!gridData) continue;
        const bool openBag = bagMode && IsWidgetForBag(grid, selectedBag);
        // Only the open bag's grid is lifted out of `Disabled`; one disabled for another reason
        // stays that way.
        if (!openBag && gridData->currentWidgetState == ItemRelatedWidgetState::Disabled) continue;
        grid->ChangeMoveAllBtnState(false, {}, {});
        grid->SetItemRelatedWidgetState(ItemRelatedWidgetState::Default);
        grid->Redraw();
    }
    selectedBag = {};
    data->WidgetSelectionMode = MultiInventoryWidgetMode::Default;
}

// Restates the grid's cells and frame in the new state without drawing it again.
void MultiInventoryWidget::SetGridState(const Ref<InventoryWidget>& grid, ItemRelatedWidgetState state) {
    grid->SetItemRelatedWidgetState(state);
    grid->UpdateItemRelatedWidgetStateForEveryThing();
}

bool MultiInventoryWidget::IsWidgetForBag(const Ref<InventoryWidget>& widget, const Ref<Item>& bag) {
    // A missing link anywhere gives false, so with no bag selected no grid matches.
    if (!bag || !widget || !widget->Data() || !widget->Data()->inventory) return false;
    const Ref<Item> container = widget->Data()->inventory->Data();
    return container && container->UniqueId() == bag->UniqueId();
}

// One grid whose header button can be pressed is enough; an empty column gives false.
bool MultiInventoryWidget::IsMoveAllSimilarBtnInteractable() const {
    for (const Ref<InventoryWidget>& grid : drawnInventories) {
        const Ref<InventoryHeaderWidget> header = grid->GetInventoryHeaderWidget();
        if (header && header->IsMoveAllSimilarBtnInteractable()) return true;
    }
    return false;
}

void MultiInventoryWidget::RefreshMoveAllSimilarBtnInteractable() {
    for (const Ref<InventoryWidget>& grid : List<Ref<InventoryWidget>>(drawnInventories)) {
        if (const Ref<InventoryHeaderWidget> header = grid->GetInventoryHeaderWidget()) {
            header->RefreshMoveAllSimilarBtnInteractable();
        }
    }
}

// Draws a record without inventories, which leaves just the column's header.
void MultiInventoryWidget::TestDraw() { Draw(New<MultiInventoryWidgetData>(MultiInventoryWidgetMode::Default)); }

}  // namespace hollowmere
