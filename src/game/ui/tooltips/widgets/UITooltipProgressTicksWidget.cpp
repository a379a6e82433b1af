/*
 * Works out from mastery and lock how many ticks one hit fills, and shows them as a bar with a
 * chance label and a plus mark. LayOutTicks does all the arithmetic without touching any widget,
 * and Redraw only displays its result. A second, independent widget names the item or perk that
 * granted a tick.
 */
#include "game/ui/tooltips/widgets/UITooltipProgressTicksWidget.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/tooltips/PartVisibility.h"
#include "game/ui/tooltips/ProgressBarWiget_Simplified.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UITalentIcon.h"

namespace hollowmere {

namespace {

// How many ticks one hit fills: the green ones, and whether a partly filled one follows with its chance.
struct TickLayout {
    int green = 0;
    bool partial = false;
    float chance = 0;  // percent of the partial tick
    // Set when a partial tick comes after at least one green one.
    bool plus = false;
};

// Example: value 23 against lock 10 makes each point worth 10 percent. The 13 points above the
// lock are 130 percent, so there are two green ticks, a partial one with a chance of 30, and a
// plus.
TickLayout LayOutTicks(int value, int lock, bool isStarCraft) {
    TickLayout ticks;
    // A lock of zero would divide by zero below; the empty layout hides the bar, the label and the
    // plus.
    if (lock <= 0) return ticks;
    const float perPoint = 100.0f / static_cast<float>(lock);
    // This chance counts only below the lock. A star craft with 3 against 10 gets one partial tick
    // of 30 percent, while another craft gets no ticks.
    ticks.chance = isStarCraft ? perPoint * static_cast<float>(value) : 0.0f;
    if (value < lock) {
        ticks.partial = ticks.chance > 0;
        return ticks;
    }
    const float excess = perPoint * static_cast<float>(value - lock);
    ticks.chance = std::fmod(excess, 100.0f);
    // The added one is the tick earned by reaching the lock itself: value 10 against lock 10 has
    // no excess and still gives one green tick.
    const int whole = Math::ToInt(excess / 100.0f) + 1;
    // Value 60 against lock 10 earns six ticks, and four are shown.
    ticks.green = Math::Clamp(whole, 0, UITooltipProgressTicksWidget::MAX_CELLS_AMOUNT);
    ticks.partial = ticks.chance > 0;
    ticks.plus = whole > 0 && ticks.partial;
    return ticks;
}

}  // namespace

REFLECT(UITooltipProgressTicksWidgetData, MireWidgetDataBase) {
    FIELD(MasteryValue);
    FIELD(MasteryLock);
    FIELD(IsStarCraft);
    FIELD(TalentDef);
}

void UITooltipProgressTicksWidgetData::Construct(int value, int lock, bool isStarCraft,
                                                 Ref<hollowmere::TalentDef> talent) {
    MasteryValue = value;
    MasteryLock = lock;
    IsStarCraft = isStarCraft;
    TalentDef = std::move(talent);
}

REFLECT(UITooltipProgressTicksWidget, MireWidgetBase) {
    FIELD(progressBarWidget);
    FIELD(talentIcon);
    FIELD(chanceLabel);
    FIELD(additionalCellPlusLabel);
}

void UITooltipProgressTicksWidget::Redraw() {
    MireWidget::Redraw();
    if (talentIcon) talentIcon->Draw(data->TalentDef, Format("{0}/{1}", data->MasteryValue, data->MasteryLock));

    const TickLayout ticks = LayOutTicks(data->MasteryValue, data->MasteryLock, data->IsStarCraft);
    // For 23 against 10 the bar gets three cells, two of them green.
    const int cells = ticks.green + (ticks.partial ? 1 : 0);
    if (progressBarWidget) {
        SetPartShown(progressBarWidget, cells >= 1);
        if (cells >= 1) progressBarWidget->Apply(cells, ticks.green, 0, nullptr);
    }
    if (chanceLabel) {
        chanceLabel->SetText(Format("{0}%", Math::ToInt(ticks.chance)));
        SetPartShown(chanceLabel, ticks.partial);
    }
    SetPartShown(additionalCellPlusLabel, ticks.plus);
    if (ticks.plus && additionalCellPlusLabel) {
        const Ref<Transform> plus = additionalCellPlusLabel->GetTransform();
        // Puts the plus just before the last child: among five children it takes index 3.
        plus->SetSiblingIndex(plus->Parent()->ChildCount() - 2);
    }
}

void UITooltipProgressTicksWidget::Hide() {
    SetPartShown(progressBarWidget, false);
    MireWidget::Hide();
}

REFLECT(UITooltipProgressCellWidgetData, MireWidgetDataBase) {
    FIELD(PerkDefBonus);
    FIELD(ItemDefBonus);
}

void UITooltipProgressCellWidgetData::Construct(Ref<PerkDef> perk, Ref<ItemDef> item) {
    PerkDefBonus = std::move(perk);
    ItemDefBonus = std::move(item);
}

REFLECT(UITooltipProgressCellWidget, MireWidgetBase) {
    FIELD(uiItemCell);
    FIELD(textLabel);
}

void UITooltipProgressCellWidget::Redraw() {
    MireWidget::Redraw();
    // When both an item and a perk are set, the item wins.
    if (const Ref<ItemDef> item = data->ItemDefBonus) {
        if (uiItemCell) {
            uiItemCell->Draw(New<Item>(item->id, 1), false, -1, false, 1, false, 0, true, false, false,
                             ItemRelatedWidgetState::Default);
        }
        if (textLabel) textLabel->SetText(MireLocBase::L(item->id));
        // Shown again, because an earlier draw for a perk may have hidden the cell.
        SetPartShown(uiItemCell, true);
        SetPartShown(textLabel, true);
        return;
    }
    SetPartShown(uiItemCell, false);
    if (textLabel && data->PerkDefBonus) textLabel->SetText(MireLocBase::L(data->PerkDefBonus->id));
}

}  // namespace hollowmere
