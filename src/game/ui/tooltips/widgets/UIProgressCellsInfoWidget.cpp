/*
 * Draws a row of cells that shows how many times a worker's mastery covers a craft's lock, or a
 * star craft's chance while mastery is below it. Init prepares a fixed set of background cells,
 * and each Redraw takes foreground cells from the shared pool, lists them in progressCells and
 * turns on as many backgrounds as match. Hide gives the listed cells back, so it has to come
 * between two draws. The hover text is built from the same data when it is shown.
 */
#include "game/ui/tooltips/widgets/UIProgressCellsInfoWidget.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/MireConstsBalance.h"
#include "game/definitions/TalentDef.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/PartVisibility.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

namespace {

// Gives 0 when the constant is not defined. Init then makes no backgrounds, and DrawCells hides
// the widget unless it shows a star craft's chance.
int MaxCellsPerHit() {
    const Ref<ConstDef> constant = ConstDef::Get(MireConsts::ConstDefs::MAX_CRAFT_CELLS_PER_ONE_HIT);
    return constant ? constant->IntValue() : 0;
}

}  // namespace

REFLECT(UIProgressCellsInfoWidgetData, MireWidgetDataBase) {
    FIELD(MasteryValue);
    FIELD(MasteryLock);
    FIELD(TalentDef);
    FIELD(IsStarCraft);
    FIELD(TooltipHeaderLngId);
    FIELD(PerksMasteryBonus);
}

void UIProgressCellsInfoWidgetData::Construct(int masteryValue, int masteryLock, Ref<hollowmere::TalentDef> talentDef,
                                              bool isStarCraft, std::string tooltipHeaderLngId, int perksMasteryBonus) {
    MasteryValue = masteryValue;
    MasteryLock = masteryLock;
    TalentDef = std::move(talentDef);
    IsStarCraft = isStarCraft;
    TooltipHeaderLngId = std::move(tooltipHeaderLngId);
    PerksMasteryBonus = perksMasteryBonus;
}

// The worker's own mastery, then what the perks add: "9+3", or "14-2" for perks that take away.
std::string UIProgressCellsInfoWidgetData::FormatPlayerMasteryValue() const {
    if (PerksMasteryBonus == 0) return Format("{0}", MasteryValue);
    // MasteryValue already includes the perks, so they are taken out to get the worker's own part:
    // 12 with a bonus of 3 gives 9, and 12 with a bonus of -2 gives 14.
    const int own = MasteryValue - PerksMasteryBonus;
    if (PerksMasteryBonus > 0) return Format("{0}+{1}", own, PerksMasteryBonus);
    // No sign in the pattern, because the negative bonus prints its own minus.
    return Format("{0}{1}", own, PerksMasteryBonus);
}

// ---- Cells ----

REFLECT(UIProgressCellsInfoWidgetCellVariation, UIBehaviour) {
    FIELD(back);
    FIELD(emptyObject);
}

REFLECT(UIProgressCellsInfoWidgetCell, UIBehaviour) {
    FIELD(commonVarEmpty);
    FIELD(commonVarGreen);
    FIELD(percentVar);
    FIELD(percentProgressBar);
    FIELD(chanceVar);
}

// The flags have a fixed priority: isEmpty beats isChance, and fillValue counts only when both are
// false. A value of 1 or more picks the green variation, while 0.5 picks the percent variation
// with its bar half filled.
void UIProgressCellsInfoWidgetCell::Show(bool isEmpty, bool isChance, float fillValue) {
    GetSceneObject()->SetActive(true);
    // Cells come from a pool and may still show the variation of their last use, so all four are
    // turned off before one is chosen.
    for (const Weak<UIProgressCellsInfoWidgetCellVariation>& variation :
         {commonVarEmpty, commonVarGreen, percentVar, chanceVar}) {
        SetPartShown(variation, false);
    }
    if (isEmpty) {
        currentVar = commonVarEmpty;
    } else if (isChance) {
        currentVar = chanceVar;
    } else if (fillValue >= 1) {
        currentVar = commonVarGreen;
    } else {
        currentVar = percentVar;
        if (percentProgressBar) percentProgressBar->SetFillAmount(fillValue);
    }
    SetPartShown(currentVar, true);
    if (currentVar) UIExtensions::RefreshContentFitter(currentVar->GetTransform());
}

void UIProgressCellsInfoWidgetCell::Hide() { GetSceneObject()->SetActive(false); }

// ---- The widget ----

REFLECT(UIProgressCellsInfoWidget, MireWidgetBase) {
    FIELD(cellsParent);
    FIELD(chanceLabel);
    FIELD(backgroundCellTemplate);
    FIELD(backGroupParent);
}

// Makes one background for each cell a hit can fill. Without a template or a parent the list stays
// empty, and RefreshBackgroundCells then has nothing to turn on.
void UIProgressCellsInfoWidget::Init() {
    MireWidget::Init();
    if (!backgroundCellTemplate || !backGroupParent) return;
    for (int index = 0; index < MaxCellsPerHit(); index++) {
        const Ref<SceneObject> copy =
            Instantiate(Ref<SceneObject>(backgroundCellTemplate), Ref<Transform>(backGroupParent));
        copy->SetActive(true);
        backgroundCellImages.Add(copy);
    }
    // The template only serves for copying and would otherwise stand in the row as one background
    // too many.
    backgroundCellTemplate->SetActive(false);
}

void UIProgressCellsInfoWidget::Redraw() {
    MireWidget::Redraw();
    // Must run before the tooltip is attached: it may switch the widget's object off, and
    // AttachHoverTooltip checks for that.
    DrawCells();
    AttachHoverTooltip();
}

// One green cell per full lock of mastery, the progress toward the next lock in a partly filled one, and empty
// cells up to the most that one hit fills. Below its lock a star craft shows its chance in a single cell.
void UIProgressCellsInfoWidget::DrawCells() {
    SetPartShown(chanceLabel, false);
    const int value = data->MasteryValue;
    const int lock = data->MasteryLock;
    if (data->IsStarCraft && value < lock) {
        AddCell(false, true, 1);
        // Converted to float first, since integer division would give 0 for any value from 0 up to
        // the lock. The label cuts the fraction off: 2 of 3 is 66.67 and shows as 66%.
        const float percent = static_cast<float>(value) / static_cast<float>(lock) * 100.0f;
        if (chanceLabel) chanceLabel->SetText(Format("{0}%", Math::ToInt(std::trunc(percent))));
        SetPartShown(chanceLabel, true);
        RefreshBackgroundCells();
        return;
    }
    // The test for a lock of zero or less protects the division and the remainder below. An
    // ordinary craft below its lock shows no widget at all, while a star craft at or above its
    // lock is drawn like any other.
    if (value < lock || lock <= 0) {
        GetSceneObject()->SetActive(false);
        return;
    }
    const int maxCells = MaxCellsPerHit();
    const int fullCells = Math::Min(value / lock, maxCells);
    // The value is at least one full lock by now, so this happens only when the limit of cells per
    // hit is zero or less.
    if (fullCells < 1) {
        GetSceneObject()->SetActive(false);
        return;
    }
    // With mastery 50, lock 20 and a limit of 5, there are 2 full cells and a remainder of 10, so
    // the row is two green, one half filled and two empty. With mastery 130, all 5 cells are full
    // and the loop ends before the remainder could get a cell.
    const float partial = static_cast<float>(value % lock) / static_cast<float>(lock);
    for (int index = 0; index < MaxCellsPerHit(); index++) {
        if (index < fullCells) {
            AddCell(false, false, 1);
        } else if (index == fullCells && partial > 0) {
            AddCell(false, false, partial);
        } else {
            AddCell(true, false, 0);
        }
    }
    // Comes after the cells are added, because the number of backgrounds is taken from
    // progressCells.
    RefreshBackgroundCells();
}

void UIProgressCellsInfoWidget::AddCell(bool isEmpty, bool isChance, float fillValue) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    const Ref<UIProgressCellsInfoWidgetCell> cell =
        pooler ? pooler->GetElementFromPool<UIProgressCellsInfoWidgetCell>(Ref<Transform>(cellsParent)) : nullptr;
    // Without a pooler or a cell from it the row is just shorter; nothing null enters the list.
    if (!cell) return;
    cell->Show(isEmpty, isChance, fillValue);
    // The list is what lets Hide return this cell to the pool.
    progressCells.Add(cell);
}

void UIProgressCellsInfoWidget::RefreshBackgroundCells() {
    // All backgrounds go off first, since an earlier draw may have used more of them, as when a
    // full row gives way to a single chance cell.
    for (const Weak<SceneObject>& back : backgroundCellImages) {
        if (back) back->SetActive(false);
    }
    // The two counts can differ: backgrounds are made once in Init, while a star craft adds one
    // cell and the pool may supply fewer than asked for.
    const int shown = Math::Min(progressCells.Count(), backgroundCellImages.Count());
    for (int index = 0; index < shown; index++) {
        if (backgroundCellImages[index]) backgroundCellImages[index]->SetActive(true);
    }
    if (cellsParent) UIExtensions::RefreshContentFitter(Ref<Transform>(cellsParent));
}

// A caller hides the widget before drawing it again, since drawing adds cells to those still listed.
void UIProgressCellsInfoWidget::Hide() {
    MireWidget::Hide();
    for (const Weak<SceneObject>& back : backgroundCellImages) {
        if (back) back->SetActive(false);
    }
    if (const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance()) {
        for (const Ref<UIProgressCellsInfoWidgetCell>& cell : progressCells) pooler->ReleaseElementToPool(cell);
    }
    // Cleared even without a pooler. Cells left in the list would be released a second time by the
    // next Hide and counted again when backgrounds are matched.
    progressCells.Clear();
}

// ---- Hover ----

void UIProgressCellsInfoWidget::AttachHoverTooltip() {
    // A widget that DrawCells has switched off gets no tooltip, nor does one without a talent,
    // whose icon the text needs.
    if (!GetSceneObject()->IsActiveSelf() || !data->TalentDef) return;
    UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &UIProgressCellsInfoWidget::ShowTickTooltip}, true, true);
}

void UIProgressCellsInfoWidget::ShowTickTooltip() {
    // Checked again because this runs on hover, later than the draw that attached it, and the data
    // may have changed since.
    if (!data || !data->TalentDef) return;
    const std::string talent = UIExtensions::FontIcon(data->TalentDef->id);
    // For mastery 12 with a perk bonus of 3 and a lock of 20 this reads "9+3 / 20", with the
    // talent's icon before each side, kept on one line.
    const std::string text = UIExtensions::NOBR(Format("{0}<space=2px>{1} / {2}<space=2px>{3}", talent,
                                                       data->FormatPlayerMasteryValue(), talent, data->MasteryLock));
    const std::string& headerId = data->TooltipHeaderLngId;
    // The header is used only if its id has a translation, so a raw id does not appear as a title.
    const bool hasHeader = !headerId.empty() && MireLocBase::HasL(headerId);
    const Ref<UIMouseTooltip> hover = GetComponent<UIMouseTooltip>();
    const Vector2 offset = hover ? hover->GetResolvedAppearOffset() : Vector2();
    UITooltip::ShowSimpleInfo(this, text, offset, hasHeader ? MireLocBase::L(headerId) : std::string());
}

void UIProgressCellsInfoWidget::ShowUITooltip() {
    // Set even when there is no data and so no tooltip to show; HideUITooltip clears it again.
    isHovered = true;
    // This route hands over the raw numbers rather than the formatted text, so the perk bonus is
    // not shown apart from the total.
    if (data)
        UITooltip::ShowProgressTicksInfo(this, data->MasteryValue, data->MasteryLock, data->IsStarCraft,
                                         data->TalentDef);
}

void UIProgressCellsInfoWidget::HideUITooltip(bool immediately) {
    isHovered = false;
    if (immediately) {
        UITooltip::HideImmediately();
    } else {
        UITooltip::Hide();
    }
}

}  // namespace hollowmere
