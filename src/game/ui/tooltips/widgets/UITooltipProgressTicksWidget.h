#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class ItemDef;
class PerkDef;
class ProgressBarWiget_Simplified;
class TalentDef;
class UIItemCell;
class UITalentIcon;

// A worker's mastery against a craft's lock, as the ticks that one hit fills.
class UITooltipProgressTicksWidgetData : public MireWidgetDataBase {
public:
    void Construct() {}
    void Construct(int value, int lock, bool isStarCraft, Ref<hollowmere::TalentDef> talent);

    int MasteryValue = 0;
    int MasteryLock = 0;
    bool IsStarCraft = false;
    Ref<hollowmere::TalentDef> TalentDef;
};

class UITooltipProgressTicksWidget : public MireWidget<UITooltipProgressTicksWidgetData> {
public:
    static constexpr int MAX_CELLS_AMOUNT = 4;

    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

private:
    REFLECTED(UITooltipProgressTicksWidget);

    Weak<ProgressBarWiget_Simplified> progressBarWidget;
    Weak<UITalentIcon> talentIcon;
    Weak<TextLabel> chanceLabel;
    Weak<TextLabel> additionalCellPlusLabel;
};

// What one tick of a craft was granted by: a perk or an item.
class UITooltipProgressCellWidgetData : public MireWidgetDataBase {
public:
    void Construct(Ref<PerkDef> perk, Ref<ItemDef> item);

    Ref<PerkDef> PerkDefBonus;
    Ref<ItemDef> ItemDefBonus;
};

class UITooltipProgressCellWidget : public MireWidget<UITooltipProgressCellWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}

private:
    REFLECTED(UITooltipProgressCellWidget);

    Weak<UIItemCell> uiItemCell;
    Weak<TextLabel> textLabel;
};

}  // namespace hollowmere
