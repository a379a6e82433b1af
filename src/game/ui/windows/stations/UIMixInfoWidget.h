#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class AlchemyMixDef;
class UIItemCell;

class UIMixInfoWidgetData : public MireWidgetDataBase {
public:
    Ref<AlchemyMixDef> MixDef;

    void Construct(Ref<AlchemyMixDef> mixDef) { MixDef = std::move(mixDef); }
};

// One ingredient or the boost inside a mix's tooltip.
class UITooltipMixItemCell : public UIBehaviour {
public:
    Ref<UIItemCell> ItemCell() const { return uiItemCell; }
    Ref<TextLabel> RunesLabel() const { return runesLabel; }

private:
    REFLECTED(UITooltipMixItemCell);

    Weak<UIItemCell> uiItemCell;
    Weak<TextLabel> runesLabel;
};

// The ingredients and the boost of an alchemy mix, inside the shared tooltip. It has room for three ingredients.
class UIMixInfoWidget : public MireWidget<UIMixInfoWidgetData> {
public:
    static constexpr int INGREDIENT_CELLS = 3;

    void Redraw() override;
    void TestDraw() override {}

private:
    REFLECTED(UIMixInfoWidget);

    void TakeCellsOnce();
    void DrawIngredients();
    void DrawBoost();

    Weak<Transform> cellsParent;
    List<Weak<UITooltipMixItemCell>> ingredients;
    Weak<UITooltipMixItemCell> boostItemCell;
};

}  // namespace hollowmere
