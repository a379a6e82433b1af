/*
 * Shows an inventory limited to listed items as one cell per kind, with the counts of all its
 * slots summed. Redraw lets the base class draw first, then builds the summed list and draws it
 * into cells, taking more from a shared pool when there are too few. Listed kinds that are out of
 * stock keep a disabled cell, so the player still sees what can be stored. The white list is read
 * from a property of the inventory's own data, and without one nothing is summed.
 */
#include "game/ui/windows/inventory/BigItemInventoryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/Pool.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemFilter.h"
#include "game/items/SerializedItemProperty.h"

namespace hollowmere {

REFLECT(BigItemInventoryWidget, InventoryWidget) { FIELD(bigItemCell); }

namespace {

Ref<WhiteListItemFilter> WhiteListOf(const Ref<Inventory>& inventory) {
    const Ref<WhiteListFilterSerializedItemProperty> property =
        inventory ? inventory->Data()->GetProperty<WhiteListFilterSerializedItemProperty>() : nullptr;
    return property ? property->WhiteList() : nullptr;
}

}  // namespace

bool BigItemInventoryWidget::IsForInventory(const Ref<Inventory>& inventory) {
    const Ref<WhiteListItemFilter> whiteList = WhiteListOf(inventory);
    if (!whiteList) return false;
    // One big item in the list is enough, even among smaller ones; an empty list gives false.
    return whiteList->itemsIds.Any([](const std::string& id) {
        const Ref<ItemDef> definition = GameBalance::Me()->GetData<ItemDef>(id);
        return definition && definition->itemSize == ItemSize::Big;
    });
}

// A pool whose template went with the grid that made it is made again from this grid's template.
void BigItemInventoryWidget::Init() {
    InventoryWidget::Init();
    if (!bigItemCell) return;
    if (!bigCellPool || !bigCellPool->Template()) {
        // The old pool has to leave the id before a new one is created under it.
        MirePooler::RemovePoolById(BIG_ITEM_CELL_POOL_ID);
        bigCellPool = MirePooler::CreatePoolById(std::string(BIG_ITEM_CELL_POOL_ID), Ref<Component>(bigItemCell), 1,
                                                 Pool::PoolType::ImmediateActivation, false, false);
    }
    // The template itself stays hidden, since the grid shows cells taken from the pool.
    bigItemCell->GetSceneObject()->SetActive(false);
}

Ref<UIItemCell> BigItemInventoryWidget::GetNewCell() {
    if (!bigCellPool) return nullptr;
    const Ref<UIItemCell> cell = bigCellPool->GetOrCreateObject<UIItemCell>();
    if (!cell) return nullptr;
    cell->GetTransform()->SetParent(CellsParent(), Keep::Local);
    // Set on every take, so a reused cell has the template's scale again, or a scale of one if the
    // template is gone.
    cell->GetTransform()->SetLocalScale(bigItemCell ? bigItemCell->GetTransform()->LocalScale() : Vector3::ONE);
    return cell;
}

void BigItemInventoryWidget::ReleaseCell(const Ref<UIItemCell>& cell) {
    if (bigCellPool) bigCellPool->ReleaseObject(cell);
}

// Every listed kind in the list's order, counted over all slots; a stored kind the list lacks comes after.
List<Ref<Item>> BigItemInventoryWidget::DisplayList() const {
    List<Ref<Item>> shown;
    // The white list is used unchecked here, so callers must make sure it exists, as Redraw does.
    // With A and B listed and slots holding A 3, A 2 and C 1, the result is A 5, B 0, C 1.
    for (const std::string& id : WhiteListOf(ShownInventory())->itemsIds) shown.Add(New<Item>(id, 0));
    for (const Ref<Item>& entry : ShownInventory()->Data()->GetInventory()) {
        if (!entry || entry->IsEmpty()) continue;
        const Ref<Item> known = shown.Find([&entry](const Ref<Item>& item) { return item->id == entry->id; });
        if (known) {
            // Only the items made in this method are changed, so summing leaves the stored entries
            // and their counts alone.
            known->SetCount(known->Count() + entry->Count());
        } else {
            shown.Add(New<Item>(entry->id, entry->Count()));
        }
    }
    return shown;
}

// The window's callbacks receive the summed kinds these cells show, not the inventory's entries.
void BigItemInventoryWidget::Redraw() {
    // Holds back the redraw callback during the base redraw, when the summed kinds are not yet in
    // the cells. The caller's own setting is restored afterwards, so a redraw asked to be quiet
    // stays quiet to the end.
    const bool quiet = std::exchange(doNotTriggerOnRedraw, true);
    InventoryWidget::Redraw();
    doNotTriggerOnRedraw = quiet;
    if (!Data() || !ShownInventory()) return;
    if (!WhiteListOf(ShownInventory())) {
        Log::Error("Trying to draw big item inventory widget for inventory without storable items!!!");
        return;
    }
    const List<Ref<Item>> shown = DisplayList();
    while (uiItemCells.Count() < shown.Count()) {
        const Ref<UIItemCell> cell = GetNewCell();
        // Without a cell from the pool the loop would never end; the drawing loop below is bounded
        // by both counts and leaves out the kinds that have no cell.
        if (!cell) break;
        uiItemCells.Add(cell);
    }
    // All cells are hidden first and DrawKindCell shows those it uses, so with seven cells and
    // four kinds three stay hidden.
    for (const Ref<UIItemCell>& cell : uiItemCells) cell->GetSceneObject()->SetActive(false);
    for (int i = 0; i < shown.Count() && i < uiItemCells.Count(); ++i) DrawKindCell(uiItemCells[i], shown[i]);
    HideUnshownItems();
    DrawHeader();
    if (!doNotTriggerOnRedraw) onRedraw();
}

void BigItemInventoryWidget::DrawKindCell(const Ref<UIItemCell>& cell, const Ref<Item>& shown) {
    const ItemRelatedWidgetState state = Data()->currentWidgetState;
    // Cells are reused between redraws, so old callbacks must go before the press handler is added
    // again below.
    cell->ClearCallbacks();
    if (shown->Count() < 1) {
        cell->DrawEmptyWithState(state, true, false);
        // Comes after the empty drawing so that Disabled replaces the state just passed in.
        cell->SetWidgetState(ItemRelatedWidgetState::Disabled);
    } else {
        cell->Draw(shown, false, -1, false, 1, !IsAvailable(shown), 0, true, true, false, state, false);
    }
    GiveCellActions(*cell);
    cell->OnWidgetPress.Add(this, &BigItemInventoryWidget::OnWidgetPress);
    cell->GetSceneObject()->SetName("UIItemCell (" + shown->id + ")");
    cell->GetSceneObject()->SetActive(true);
}

}  // namespace hollowmere
