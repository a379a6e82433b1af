#include "game/ui/windows/inventory/BigItemInventoryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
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
    return whiteList->itemsIds.Any([](const std::string& id) {
        const Ref<ItemDef> definition = GameBalance::Me()->GetData<ItemDef>(id);
        return definition && definition->itemSize == ItemSize::Big;
    });
}

void BigItemInventoryWidget::Init() {
    InventoryWidget::Init();
    if (!bigItemCell) return;
    if (!bigCellPool || !bigCellPool->Template()) {
        bigCellPool = New<Pool>(Ref<Component>(bigItemCell), Ref<Transform>(), 1, Pool::PoolType::ImmediateActivation);
    }
    bigItemCell->GetSceneObject()->SetActive(false);
}

Ref<UIItemCell> BigItemInventoryWidget::GetNewCell() {
    if (!bigCellPool) return nullptr;
    const Ref<UIItemCell> cell = bigCellPool->GetOrCreateObject<UIItemCell>();
    const Ref<Transform> parent = cell ? CellsParent() : nullptr;
    if (!parent) return cell;
    cell->GetTransform()->SetParent(parent, Keep::Local);
    cell->GetTransform()->SetLocalScale(bigItemCell->GetTransform()->LocalScale());
    return cell;
}

void BigItemInventoryWidget::ReleaseCell(const Ref<UIItemCell>& cell) {
    if (bigCellPool) bigCellPool->ReleaseObject(cell);
}

// Every listed kind in the list's order, counted over all slots; a stored kind the list lacks comes after.
List<Ref<Item>> BigItemInventoryWidget::DisplayList() const {
    List<Ref<Item>> shown;
    for (const std::string& id : WhiteListOf(ShownInventory())->itemsIds) shown.Add(New<Item>(id, 0));
    for (const Ref<Item>& entry : ShownInventory()->Data()->GetInventory()) {
        if (!entry || entry->IsEmpty()) continue;
        const Ref<Item> known = shown.Find([&entry](const Ref<Item>& item) { return item->id == entry->id; });
        if (known) {
            known->SetCount(known->Count() + entry->Count());
        } else {
            shown.Add(New<Item>(entry->id, entry->Count()));
        }
    }
    return shown;
}

void BigItemInventoryWidget::Redraw() {
    // The slots' pass raises no redraw of its own: the one below comes after the kinds are drawn.
    const bool quiet = doNotTriggerOnRedraw;
    doNotTriggerOnRedraw = true;
    InventoryWidget::Redraw();
    doNotTriggerOnRedraw = quiet;
    if (!Data() || !ShownInventory()) return;
    if (!WhiteListOf(ShownInventory())) {
        Log::Error("Trying to draw big item inventory widget for inventory without storable items!!!");
        return;
    }
    for (const Ref<UIItemCell>& slot : Cells()) slot->GetSceneObject()->SetActive(false);
    const List<Ref<Item>> shown = DisplayList();
    while (kindCells.Count() < shown.Count()) {
        const Ref<UIItemCell> cell = GetNewCell();
        if (!cell) break;
        AddActions(cell);
        kindCells.Add(cell);
    }
    while (kindCells.Count() > shown.Count()) {
        ReleaseCell(kindCells.Last());
        kindCells.RemoveAt(kindCells.Count() - 1);
    }
    for (const Ref<UIItemCell>& cell : kindCells) cell->GetSceneObject()->SetActive(false);
    for (int i = 0; i < shown.Count() && i < kindCells.Count(); ++i) DrawKindCell(kindCells[i], shown[i]);
    if (!doNotTriggerOnRedraw) OnRedrawn();
}

void BigItemInventoryWidget::DrawKindCell(const Ref<UIItemCell>& cell, const Ref<Item>& shown) {
    const ItemRelatedWidgetState state = Data()->currentWidgetState;
    const bool available = !Data()->customItemsAvailableCondition || Data()->customItemsAvailableCondition(shown);
    cell->ClearCallbacks();
    if (shown->Count() < 1) {
        cell->DrawEmptyWithState(state, true, false);
        cell->SetWidgetState(ItemRelatedWidgetState::Disabled);
    } else {
        cell->Draw(shown, false, -1, false, 1, !available, 0, true, true, false, state, false);
    }
    AddActions(cell);
    cell->GetSceneObject()->SetName("UIItemCell (" + shown->id + ")");
    const bool hidden =
        shown->Count() > 0 && Data()->customItemsNotShowCondition && Data()->customItemsNotShowCondition(shown);
    cell->GetSceneObject()->SetActive(!hidden);
}

void BigItemInventoryWidget::AddActions(const Ref<UIItemCell>& cell) {
    const Ref<InventoryWidgetData> record = Data();
    if (!record) return;
    record->AddActionsTo(*cell);
    cell->OnWidgetPress.Add(this, &BigItemInventoryWidget::OnAnyCellTouched);
}

}  // namespace hollowmere
