/*
 * Fills a tooltip section with the ingredients of an alchemy mix and its boost. Redraw borrows
 * cells from the shared pool the first time, hides them all, and then shows just those the current
 * mix needs. The same cells serve one mix after another, so whatever a draw sets on them stays
 * until a later draw replaces it.
 */
#include "game/ui/windows/stations/UIMixInfoWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(UIMixInfoWidgetData, MireWidgetDataBase) {}

REFLECT(UIMixInfoWidget, MireWidgetBase) { FIELD(cellsParent); }

namespace {

void SetCellShown(const Weak<UITooltipMixItemCell>& cell, bool shown) {
    if (cell) cell->GetSceneObject()->SetActive(shown);
}

}  // namespace

void UIMixInfoWidget::Redraw() {
    MireWidget::Redraw();
    TakeCellsOnce();
    // Hiding comes before the check for a mix, so a mix with fewer ingredients, or none at all,
    // leaves nothing of the last one on view.
    for (const Weak<UITooltipMixItemCell>& cell : ingredients) SetCellShown(cell, false);
    SetCellShown(boostItemCell, false);
    if (!data || !data->MixDef) return;
    DrawIngredients();
    DrawBoost();
}

// The cells are borrowed once and kept: the widget lives inside the one tooltip.
void UIMixInfoWidget::TakeCellsOnce() {
    // The boost cell doubles as the sign that the cells were taken. If the pooler or the parent is
    // absent, nothing is taken and the next Redraw tries again.
    if (boostItemCell) return;
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler || !cellsParent) return;
    const Ref<Transform> parent = cellsParent;
    boostItemCell = pooler->GetElementFromPool<UITooltipMixItemCell>(parent);
    for (int i = 0; i < INGREDIENT_CELLS; ++i)
        ingredients.Add(pooler->GetElementFromPool<UITooltipMixItemCell>(parent));
}

// The runes are known but not shown here.
void UIMixInfoWidget::DrawIngredients() {
    const List<std::string>& ids = data->MixDef->ingredients;
    // The shorter list sets the end: two ids leave the third cell hidden, and a fourth id would
    // not be drawn.
    for (int i = 0; i < ids.Count() && i < ingredients.Count(); ++i) {
        const Ref<UITooltipMixItemCell> cell = ingredients[i];
        if (!cell) continue;
        cell->GetSceneObject()->SetActive(true);
        if (const Ref<UIItemCell> itemCell = cell->ItemCell()) itemCell->Draw(New<Item>(ids[i], 1));
        const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(ids[i]);
        if (const Ref<TextLabel> runes = cell->RunesLabel()) {
            // An id without a definition clears the text, so the reused label does not keep
            // another ingredient's runes.
            runes->SetText(definition ? definition->GetRunesAsString() : std::string());
            runes->GetSceneObject()->SetActive(false);
        }
    }
}

void UIMixInfoWidget::DrawBoost() {
    const Ref<CraftDef> boost = data->MixDef->BoostCraft();
    const Ref<UITooltipMixItemCell> cell = boostItemCell;
    // A mix without a boost leaves the cell hidden, as Redraw set it.
    if (!boost || !cell) return;
    cell->GetSceneObject()->SetActive(true);
    if (const Ref<TextLabel> runes = cell->RunesLabel()) {
        runes->SetText(boost->GetBoostRunesAsString());
        runes->GetSceneObject()->SetActive(false);
    }
    const Ref<UIItemCell> itemCell = cell->ItemCell();
    if (!itemCell) return;
    itemCell->DrawCustom(boost->GetCraftResultIcon(), 1, false, false);
    // The action holds its own reference to the boost, so it does not depend on data staying the
    // same until the tooltip is asked for.
    itemCell->CustomTooltipShowAction = {
        this, [boost](Ref<UIItemCell> target) { UITooltip::ShowAlchemyBoostInfo(target->GetRectTransform(), boost); }};
}

}  // namespace hollowmere
