/*
 * Draws a list of item needs into a fixed set of cells, each with the amount needed and the amount
 * in stock. Construct fills the record, and Redraw reads it afresh, so changed stock shows at the
 * next redraw.
 */
#include "game/ui/windows/stations/NeedItemsWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(NeedItemsWidgetData, MireWidgetDataBase) {}

REFLECT(NeedItemsWidget, MireWidgetBase) {
    FIELD(itemCells);
    FIELD(activeFilledBackSprite);
    FIELD(activeEmptyCellBackSprite);
    FIELD(inactiveCellBackSprite);
}

// The types are written with "class" because members of the same names hide them in this scope.
void NeedItemsWidgetData::Construct(List<Ref<NeedItemData>> needItems, Ref<class MultiInventory> multiInventory,
                                    bool isActive, Ref<class WgoData> station) {
    NeedItems = std::move(needItems);
    MultiInventory = std::move(multiInventory);
    IsActive = isActive;
    WgoData = std::move(station);
}

void NeedItemsWidget::Redraw() {
    MireWidget::Redraw();
    DrawNeeds();
}

// The strip has room for as many needs as it has cells.
void NeedItemsWidget::DrawNeeds() {
    if (!data) return;
    for (int i = 0; i < itemCells.Count(); ++i) {
        const Ref<UIItemCell> cell = itemCells[i];
        if (!cell) continue;
        // Cells past the end of the list, or facing a null need, are switched off: with three
        // cells and two needs, the third is hidden.
        const bool hasNeed = i < data->NeedItems.Count() && data->NeedItems[i];
        cell->GetSceneObject()->SetActive(hasNeed);
        if (!hasNeed) continue;
        const Ref<NeedItemData> need = data->NeedItems[i];
        // Without an inventory the stock counts as 0.
        const int have = data->MultiInventory ? data->MultiInventory->GetTotalCount(need->id) : 0;
        cell->Draw(New<Item>(need->id, need->GetCount(data->WgoData)), true, have, false, 1, !data->IsActive);
        if (const Ref<Image> back = cell->Background()) {
            back->SetSprite(data->IsActive ? activeFilledBackSprite : inactiveCellBackSprite);
        }
    }
}

}  // namespace hollowmere
