/*
 * Draws one recipe as a widget: its output, ingredients, cost rows, talent icon and progress
 * cells. RedrawBase reads the record and fills the widget with elements borrowed from the pool;
 * Hide gives them back. The lists of drawn elements tie the two together, and drawing the output
 * and the ingredients does not release earlier ones, so these have to be released before the next
 * redraw. While the pointer holds plus or minus, OnFrame passes steps to ChangeCraftCount, which
 * updates the record and then the numbers on show. Pointer and click events go on to callbacks
 * taken from the record.
 */
#include "game/ui/windows/stations/UIBaseCraftWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/items/NeedItemData.h"
#include "game/progression/PerkData.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/ProgressCell.h"
#include "game/ui/tooltips/widgets/UIProgressCellsInfoWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/CraftEntryValues.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftRequirementWidget.h"
#include "game/ui/windows/stations/UITalentIcon.h"

namespace hollowmere {

REFLECT(UIBaseCraftWidgetBase, MireWidgetBase) {
    FIELD(outputItemContainer);
    FIELD(ingredientsContainer);
    FIELD(ingredientTemplate);
    FIELD(selectionFrame);
    FIELD(requirementsContainer);
    FIELD(requirementsGo);
    FIELD(widgetButton);
    FIELD(addToQueueButton);
    FIELD(plusCraftButton);
    FIELD(minusCraftButton);
    FIELD(talentIcon);
    FIELD(progressBarParent);
    FIELD(progressCellsInfoWidget);
}

namespace {

Ref<UITemplatesPooler> Pooler() { return UITemplatesPooler::Instance(); }

void Release(const Ref<Component>& element) {
    // Does nothing when the pooler is gone, so hiding still works then.
    if (const Ref<UITemplatesPooler> pooler = Pooler(); pooler && element) pooler->ReleaseElementToPool(element);
}

// A start bonus that covers some cells: a perk's or an ingredient's, with the cells it has left.
struct BonusCells {
    // An entry from StartBonuses has either a perk or an item. Both empty, as in a fresh
    // BonusCells, means a cell without a bonus.
    Ref<PerkDef> perk;
    Ref<ItemDef> item;
    int cells = 0;
};

}  // namespace

// Set-up

void UIBaseCraftWidgetBase::Init() {
    MireWidgetBase::Init();
    // The template itself is never on show; the cells drawn below come from the pool.
    if (ingredientTemplate) ingredientTemplate->GetSceneObject()->SetActive(false);
    if (!widgetButton) return;
    widgetButton->onEnter.Add(this, &UIBaseCraftWidgetBase::OnOver);
    widgetButton->onExit.Add(this, &UIBaseCraftWidgetBase::OnOut);
    widgetButton->onClick.Add(this, &UIBaseCraftWidgetBase::OnPress);
}

void UIBaseCraftWidgetBase::DeInit() {
    MireWidgetBase::DeInit();
    if (!widgetButton) return;
    // Clear drops the listeners of others too, not only the three added in Init.
    widgetButton->onEnter.Clear();
    widgetButton->onExit.Clear();
    widgetButton->onClick.Clear();
}

void UIBaseCraftWidgetBase::SubscribeToDataChanges() {
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    // The flag makes a second call harmless, and it stays false without a record so that a later
    // call can still subscribe.
    if (subscribedToDataChanges || !record) return;
    record->SubscribeToDataChanges();
    subscribedToDataChanges = true;
}

void UIBaseCraftWidgetBase::UnsubscribeFromDataChanges() {
    if (!subscribedToDataChanges) return;
    // Works on the record the widget has now. It therefore has to run before another record is
    // set, or the old one would stay subscribed.
    if (const Ref<UIBaseCraftWidgetData> record = BaseData()) record->UnsubscribeFromDataChanges();
    subscribedToDataChanges = false;
}

Ref<CraftDef> UIBaseCraftWidgetBase::GetCraftDef() const {
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    return record ? record->CraftDefinition : nullptr;
}

int UIBaseCraftWidgetBase::WorkerMastery() const {
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    if (!record) return 0;
    return CraftEntryValues::WorkerMastery(record->DisplayableWorker, record->WgoData, record->CraftDefinition);
}

bool UIBaseCraftWidgetBase::IsStarFlagged() const { return CraftEntryValues::IsStarStyled(GetCraftDef()); }

// Drawing

void UIBaseCraftWidgetBase::RedrawBase() {
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    // DrawOutput and DrawIngredients read the record without checking it again and depend on this
    // guard.
    if (!record || !record->CraftDefinition) return;
    // The callbacks are copied here, so a change to them on the record takes effect with the next
    // redraw.
    onPress = record->OnPress;
    onOver = record->OnOver;
    onOut = record->OnOut;
    DrawOutput();
    DrawIngredients();
    UpdateRequirements();
    UpdateTalenticon();
    UpdateProgressBar();
    UpdateProgressChanceBar();
}

void UIBaseCraftWidgetBase::DrawOutput() {
    const Ref<UITemplatesPooler> pooler = Pooler();
    if (!pooler || !outputItemContainer) return;
    // Overwrites the reference to any earlier cell, which ReleaseOutput must have returned by
    // then.
    outputItem = pooler->GetElementFromPool<UIItemCell>(Ref<Transform>(outputItemContainer));
    if (!outputItem) return;
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    outputItem->DrawCraftOutput(record->CraftDefinition->GetOutputPreview(record->WgoData), -1, CraftStatus::OK,
                                ItemType::None, 1, ItemRelatedWidgetState::NotSet, false);
    // The recipe's description sits right above the cells: a tooltip below them leaves it readable.
    outputItem->SetTooltipPlacementPriority(TooltipPlacementPriority::BottomLeft);
    // The navigation group is 1 only while the cell is drawn here; ReleaseOutput puts it back to
    // 0.
    if (const Ref<GamepadNavigationItem> item = outputItem->GetGamepadNavigationItem()) item->group = 1;
}

void UIBaseCraftWidgetBase::DrawIngredients() {
    const Ref<UITemplatesPooler> pooler = Pooler();
    if (!pooler || !ingredientsContainer) return;
    for (const Ref<UICraftItemCellData>& cellData : BaseData()->CraftItemCellsData) {
        const Ref<UICraftItemCell> cell =
            pooler->GetElementFromPool<UICraftItemCell>(Ref<Transform>(ingredientsContainer));
        // If the pool has nothing to give, drawing stops, but the cells already drawn are in the
        // list and will be released.
        if (!cell) return;
        // When the player picks another item in the cell, OnNeedItemChange draws the progress bar
        // again.
        cell->Draw(cellData, {this, &UIBaseCraftWidgetBase::OnNeedItemChange}, false);
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = 1;
        displayedIngredients.Add(cell);
    }
}

void UIBaseCraftWidgetBase::UpdateRequirements() {
    const Ref<CraftDef> craft = GetCraftDef();
    if (!craft) return;
    // An automatic craft hides the whole block, so its rows are not drawn at all.
    if (craft->isAuto) {
        if (requirementsGo) requirementsGo->SetActive(false);
        return;
    }
    // Turned on explicitly because an automatic recipe drawn earlier may have left it off.
    if (requirementsGo) requirementsGo->SetActive(true);
    UICraftRequirementWidget::DrawRows(BaseData()->CraftRequirementWidgetData, Ref<Transform>(requirementsContainer),
                                       craftRequirementWidgets);
}

void UIBaseCraftWidgetBase::UpdateTalenticon() {
    const Ref<CraftDef> craft = GetCraftDef();
    if (!talentIcon || !craft) return;
    const Ref<TalentDef> talent = CraftEntryValues::StationTalent(BaseData()->WgoData);
    // Reaching the lock is enough: with a lock of 3, a mastery of 3 passes and 2 does not.
    talentIcon->Draw(talent, craft->talentLock, WorkerMastery() >= craft->talentLock, IsStarFlagged());
}

void UIBaseCraftWidgetBase::UpdateProgressChanceBar() {
    if (!progressCellsInfoWidget) return;
    // Hidden first, so a craft without chances does not keep the figures of the one before.
    progressCellsInfoWidget->Hide();
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    if (!record) return;
    const auto chances = CraftEntryValues::TickChances(GetCraftDef(), record->DisplayableWorker, record->WgoData);
    if (chances) progressCellsInfoWidget->Draw(chances);
}

namespace {

// The perks come first, each on as many cells as its start ticks; then the ingredients of quality, each on its
// quality less one.
List<BonusCells> StartBonuses(const Ref<CraftDef>& craft, const List<Ref<NeedItemData>>& needs) {
    List<BonusCells> bonuses;
    for (const Ref<PerkData>& perk : CraftEntryValues::LinkedActivePerks(craft)) {
        const Ref<PerkDef> definition = perk->Definition();
        // Entries with no cells must stay out: UpdateProgressBar hands out the first entry before
        // it counts it down, so a zero would still mark one cell.
        if (definition && definition->craftStartTicks >= 1)
            bonuses.Add({definition, nullptr, definition->craftStartTicks});
    }
    for (const Ref<NeedItemData>& need : needs) {
        // A group names no single item whose quality could be read.
        if (!need || need->IsGroup()) continue;
        const Ref<ItemDef> item = GameBalance::Me()->GetDataOrNull<ItemDef>(need->id);
        const bool hasQuality = item && static_cast<int>(item->qualityType) == 1 && item->quality > 1;
        // An item of quality 3 covers two cells. Quality 1 would cover none and is filtered out
        // above.
        if (hasQuality) bonuses.Add({nullptr, item, item->quality - 1});
    }
    return bonuses;
}

}  // namespace

// Builds the bar anew: one cell per step of the craft's duration, with the first cells credited to
// the bonuses in the order StartBonuses lists them.
void UIBaseCraftWidgetBase::UpdateProgressBar() {
    HideCells();
    const Ref<CraftDef> craft = GetCraftDef();
    const Ref<UITemplatesPooler> pooler = Pooler();
    if (!craft || !pooler || !progressBarParent) return;
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    const int startTicks = record->ParamsData ? record->ParamsData->CraftStartTicks() : 0;
    // Takes the needs from the record at this moment, so an item just picked already counts.
    List<BonusCells> bonuses = StartBonuses(craft, record->GetCurrentNeedItems());
    const int cellCount = craft->duration->EvaluateInt();
    for (int i = 0; i < cellCount; ++i) {
        const Ref<ProgressCell> cell = pooler->GetElementFromPool<ProgressCell>(Ref<Transform>(progressBarParent));
        if (!cell) return;
        BonusCells bonus;
        if (!bonuses.IsEmpty()) {
            bonus = bonuses.First();
            // The bonus was copied before the count goes down, so the last cell of an entry still
            // shows it. With a perk of 2 cells and an item of 1, cells 0 and 1 show the perk, cell
            // 2 the item, and cell 3 nothing.
            if (--bonuses[0].cells <= 0) bonuses.RemoveAt(0);
        }
        // The third argument is false for the cells covered by the start ticks: with 5 cells and 2
        // start ticks, cells 0 and 1 get false, 2 to 4 get true. StarMark counts from 1, hence i +
        // 1.
        cell->Show(i, cellCount, i >= startTicks, false, CraftEntryValues::StarMark(craft, i + 1), bonus.perk,
                   bonus.item);
        progressCells.Add(cell);
    }
}

void UIBaseCraftWidgetBase::HideCells() {
    for (const Weak<ProgressCell>& cell : progressCells) {
        // The list holds weak references, so a cell may have been destroyed meanwhile; it is
        // skipped and the list still emptied.
        if (!cell) continue;
        cell->Hide();
        Release(Ref<ProgressCell>(cell));
    }
    progressCells.Clear();
}

// Selection and the count

void UIBaseCraftWidgetBase::OnOver() {
    ShowSelection();
    // Called through a local copy, because the callback may redraw this widget and so replace
    // onOver while it is still running. OnOut and OnPress do the same.
    const Callback<> over = onOver;
    over();
}

void UIBaseCraftWidgetBase::OnOut() {
    HideSelection();
    const Callback<> out = onOut;
    out();
}

void UIBaseCraftWidgetBase::OnPress() {
    const Callback<> press = onPress;
    press();
}

void UIBaseCraftWidgetBase::ShowSelection() {
    if (selectionFrame) selectionFrame->GetSceneObject()->SetActive(true);
    const Ref<CraftDef> craft = GetCraftDef();
    // The count buttons appear only with the selection, and only for a craft that may be run
    // several times.
    UpdateCraftCountElementsActiveStatus(craft && !craft->IsMultipleCraftsDisabled());
}

void UIBaseCraftWidgetBase::HideSelection() {
    UpdateCraftCountElementsActiveStatus(false);
    if (selectionFrame) selectionFrame->GetSceneObject()->SetActive(false);
}

void UIBaseCraftWidgetBase::UpdateCraftCountElementsActiveStatus(bool isActive) {
    if (plusCraftButton) plusCraftButton->GetSceneObject()->SetActive(isActive);
    if (minusCraftButton) minusCraftButton->GetSceneObject()->SetActive(isActive);
}

void UIBaseCraftWidgetBase::OnFrame() {
    if (!BaseData()) {
        // Without a record there is no count to change, so a hold in progress is dropped.
        craftCountHold.Reset();
        return;
    }
    // Only the pointer is read here; pad and keys do not change the count through this method.
    const int direction = HoldRepeatValueChanger::GetPointerHoldDirection(plusCraftButton, minusCraftButton);
    const bool isFreshPress = HoldRepeatValueChanger::WasPointerPressed(plusCraftButton, minusCraftButton);
    craftCountHold.Tick(direction, {this, &UIBaseCraftWidgetBase::ChangeCraftCount}, isFreshPress);
}

void UIBaseCraftWidgetBase::ChangeCraftCount(int delta) {
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    if (delta == 0 || !record) return;
    // The record changes first, since the two refreshes read from it. The progress bar is left as
    // it is because nothing it draws from depends on the count.
    record->AddCraftsCount(delta);
    UpdateCounters();
    UpdateRequirements();
}

void UIBaseCraftWidgetBase::UpdateCounters() {
    const Ref<UIBaseCraftWidgetData> record = BaseData();
    if (!record) return;
    if (outputItem) outputItem->OnMultiplierChange(record->CraftsCount, false);
    for (const Weak<UICraftItemCell>& cell : displayedIngredients) {
        if (cell) cell->SetMultiplierValue(record->CraftsCount);
    }
}

// Quality items give start cells: going from quality 1 to quality 3 adds two marked cells to the
// bar.
void UIBaseCraftWidgetBase::OnNeedItemChange() { UpdateProgressBar(); }

// Hiding

void UIBaseCraftWidgetBase::ReleaseIngredients() {
    for (const Weak<UICraftItemCell>& cell : displayedIngredients) {
        if (!cell) continue;
        // The cell is emptied, taken out of the navigation group and switched off before it goes
        // back, so the next user of the pool does not receive this recipe's content or group.
        cell->Flush();
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = 0;
        cell->GetSceneObject()->SetActive(false);
        Release(Ref<UICraftItemCell>(cell));
    }
    displayedIngredients.Clear();
}

void UIBaseCraftWidgetBase::ReleaseOutput() {
    if (!outputItem) return;
    outputItem->Flush(true);
    if (const Ref<GamepadNavigationItem> item = outputItem->GetGamepadNavigationItem()) item->group = 0;
    Release(Ref<UIItemCell>(outputItem));
    // Clearing the reference makes a second release do nothing and keeps UpdateCounters away from
    // a cell that now belongs to the pool.
    outputItem = {};
}

void UIBaseCraftWidgetBase::ReleaseRequirementRows() {
    for (const Weak<UICraftRequirementWidget>& row : craftRequirementWidgets) {
        if (!row) continue;
        // Hidden before it is returned, since after the release the row may be handed to another
        // widget.
        row->Hide();
        Release(Ref<UICraftRequirementWidget>(row));
    }
    craftRequirementWidgets.Clear();
}

// Returns what the widget borrowed and then stops the count and the subscription, with the base
// class last. On a widget that was never drawn the lists are empty and the releases do nothing.
void UIBaseCraftWidgetBase::Hide() {
    ReleaseIngredients();
    ReleaseOutput();
    ReleaseRequirementRows();
    HideSelection();
    HideCells();
    if (progressCellsInfoWidget) progressCellsInfoWidget->Hide();
    UpdateCraftCountElementsActiveStatus(false);
    // Forgets a hold in progress, so that it does not carry on when the widget is next used.
    craftCountHold.Reset();
    if (BaseData()) UnsubscribeFromDataChanges();
    MireWidgetBase::Hide();
}

}  // namespace hollowmere
