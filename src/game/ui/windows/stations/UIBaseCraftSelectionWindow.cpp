/*
 * Draws the setup of one craft (output, ingredients, requirements, work cells, talent lock) and
 * passes the player's confirmation back to the opener. Everything shown is read from the window's
 * data record, whose callbacks are copied when it is set. Opening subscribes to the record's
 * changes, and hiding or closing unsubscribes, with a flag keeping the two paired. Requirement
 * rows and progress cells are borrowed from a pool and given back on hide, while the backing cells
 * are made once at set-up and merely switched on and off.
 */
#include "game/ui/windows/stations/UIBaseCraftSelectionWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/TalentDef.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/ProgressCell.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/tooltips/widgets/UIProgressCellsInfoWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/MenuKeyboardNavigation.h"
#include "game/ui/windows/stations/CraftEntryValues.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftRequirementWidget.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"

namespace hollowmere {

REFLECT(UIBaseCraftSelectionWindowData, MireWidgetDataBase) {}

REFLECT(UICraftSelectionOutputItemCell, UIBehaviour) {
    FIELD(itemCell);
    FIELD(queueCount);
}

REFLECT(UIBaseCraftSelectionWindow, MireWindowBase) {
    FIELD(headerLabel);
    FIELD(requirementsContainer);
    FIELD(requirementsGo);
    FIELD(startCraftButton);
    FIELD(gamepadTipStartCraft);
    FIELD(talentLabel);
    FIELD(talentValueLabel);
    FIELD(greenTalentStyle);
    FIELD(redTalentStyle);
    FIELD(starCraftTalentStyle);
    FIELD(commonTalentStyle);
    FIELD(commonTalentStyleButton);
    FIELD(redTalentStyleButton);
    FIELD(slashTalentStyleButton);
    FIELD(talentOverlap);
    FIELD(plusCraftButton);
    FIELD(minusCraftButton);
    FIELD(progressBarParent);
    FIELD(backgroundProgressBarCellTemplate);
    FIELD(backgroundProgressBarCellGroupParent);
    FIELD(progressCellsInfoWidget);
    FIELD(startCraftButtonText);
    FIELD(displayedIngredients);
    FIELD(outputItem);
    FIELD(infoWidget);
    METHOD(OnStartCraftPressed);
    METHOD(OnPressPlusQueue);
    METHOD(OnPressMinusQueue);
}

// The output cell

void UICraftSelectionOutputItemCell::Draw(const Ref<OutputPreview>& preview, int count) {
    if (itemCell) {
        itemCell->DrawCraftOutput(preview, -1, CraftStatus::OK, ItemType::None, 1, ItemRelatedWidgetState::NotSet,
                                  false);
        itemCell->SetShowMouseSelectionFrame(false);
    }
    UpdateQueueCount(count);
}

// The count is visible only above zero: 3 shows \"3\", while 0 hides the label's object.
// DrawBaseElements starts with 0, so the number stays hidden until a later update.
void UICraftSelectionOutputItemCell::UpdateQueueCount(int count) {
    if (!queueCount) return;
    queueCount->SetText(Format("{}", count));
    queueCount->GetSceneObject()->SetActive(count > 0);
}

// Set-up and life

void UIBaseCraftSelectionWindow::Init() {
    MireWindow::Init();
    MakeBackgroundCells();
    // The row of squares is the work the craft asks, which a new player cannot guess from its look.
    if (const Ref<Transform> cells = progressBarParent; cells && cells->Parent())
        UIMouseTooltip::Attach(cells->Parent()->GetSceneObject(), "tt_craft_ticks", {}, true, true);
    // The steps above do not need the button, so they are done even in a window that has none.
    if (!startCraftButton) return;
    startCraftButton->onClick.Add(this, [this] { OnStartCraftPressed(); });
    // Wrapped in a lambda because ExplainLockedStart returns a bool that the event has no use for.
    startCraftButton->onNotInteractableEnter.Add(this, [this] { ExplainLockedStart(); });
    startCraftButton->onNotInteractableExit.Add(this, &UIBaseCraftSelectionWindow::HideLockedStartExplanation);
}

void UIBaseCraftSelectionWindow::DeInit() {
    MireWindow::DeInit();
    if (!startCraftButton) return;
    // Clearing removes every handler of these events, whoever added it, and keeps a later Init
    // from doubling the ones added there.
    startCraftButton->onClick.Clear();
    startCraftButton->onNotInteractableEnter.Clear();
    startCraftButton->onNotInteractableExit.Clear();
}

// Returns true only when an explanation was shown. A craft that can start, or one locked with
// status Other, gets none. Missing goods are described from the needs and the number of crafts;
// the remaining states are described by the status alone.
bool UIBaseCraftSelectionWindow::ExplainLockedStart() {
    if (!data || data->StartStatus == CraftStatus::OK || data->StartStatus == CraftStatus::Other) return false;
    const bool isShortOfGoods = data->StartStatus == CraftStatus::NotEnoughResources;
    const std::string why = isShortOfGoods
                                ? UICraftStatusInfoWidgetData::DescribeMissingGoods(
                                      data->WgoData, data->CraftDefinition, data->CurrentNeedItems, data->CraftsCount)
                                : UICraftStatusInfoWidgetData::DescribeStatus(data->StartStatus);
    UITooltip::ShowSimpleInfo(Ref<MireButton>(startCraftButton), why);
    return true;
}

void UIBaseCraftSelectionWindow::HideLockedStartExplanation() {
    // Hides the tooltip only while it belongs to this button, so leaving the button does not
    // remove one shown for something else.
    if (startCraftButton && UITooltip::IsTooltipShowingAtTarget(startCraftButton->GetRectTransform())) {
        UITooltip::Hide();
    }
}

// The row's backing is made once; the row never holds more cells than these.
void UIBaseCraftSelectionWindow::MakeBackgroundCells() {
    if (!backgroundProgressBarCellTemplate || !backgroundProgressBarCellGroupParent) return;
    const Ref<SceneObject> cellTemplate = backgroundProgressBarCellTemplate;
    for (int i = 0; i < MAX_PROGRESS_CELLS; ++i) {
        const Ref<SceneObject> cell = Instantiate(cellTemplate, Ref<Transform>(backgroundProgressBarCellGroupParent));
        // Made inactive: UpdateProgressBar switches on as many as the current craft needs.
        cell->SetActive(false);
        backgroundProgressBarCellImages.Add(cell);
    }
    // The template is hidden last; it only serves as the pattern and is not one of the counted
    // cells.
    cellTemplate->SetActive(false);
}

void UIBaseCraftSelectionWindow::SetData(Ref<UIBaseCraftSelectionWindowData> record) {
    MireWindow::SetData(record);
    // Read after the base call, which takes in the record; the callbacks are then copied so that a
    // press uses the window's own members.
    if (!data) return;
    onAddToCraftQueuePressed = data->OnCraftToQueueAdded;
    onStartCraftPressed = data->OnCraftStarted;
    onPlusQueuePressed = data->OnPressPlusQueue;
    onMinusQueuePressed = data->OnPressMinusQueue;
}

void UIBaseCraftSelectionWindow::Open(Ref<UIBaseCraftSelectionWindowData> record) {
    // The base window opens first, because subscribing and lighting a cell both work on the record
    // it was given.
    MireWindow::Open(record);
    SubscribeToDataChanges();
    // Lit from the start on the count's cell, so that the first key a player presses, W, S or an arrow, acts on
    // something he sees.
    LightPreferredItem();
}

// The output cell, which carries the count, is the preferred start for keys and gamepad. Null is
// returned when the cell is missing or cannot be navigated to, so no unavailable item is handed
// out.
Ref<GamepadNavigationItem> UIBaseCraftSelectionWindow::GetFocusedNavigationItem() {
    const Ref<UIItemCell> cell = outputItem ? outputItem->GetUIItemCell() : nullptr;
    const Ref<GamepadNavigationItem> item = cell ? cell->GetGamepadNavigationItem() : nullptr;
    return item && item->IsAvailable() ? item : nullptr;
}

void UIBaseCraftSelectionWindow::SubscribeToDataChanges() {
    // The flag makes repeated calls harmless; without it, opening an already open window would
    // subscribe twice.
    if (subscribedToDataChanges || !data) return;
    data->SubscribeToDataChanges();
    subscribedToDataChanges = true;
}

void UIBaseCraftSelectionWindow::UnsubscribeFromDataChanges() {
    if (!subscribedToDataChanges) return;
    if (data) data->UnsubscribeFromDataChanges();
    // Cleared even when the record is gone, so the next opening can subscribe again.
    subscribedToDataChanges = false;
}

void UIBaseCraftSelectionWindow::OnFrame() {
    // The held plus or minus is advanced before the base window handles its frame.
    TickCraftCountHold();
    MenuKeyboardNavigation::KeepReady(*this);
    MireWindow::OnFrame();
}

// Gives back what drawing took: rows and progress cells return to their pool and the count buttons
// are switched off. Resetting the hold keeps a button held at this moment from changing the count
// at the next opening. The base class hides last, after the window's own parts are put away.
void UIBaseCraftSelectionWindow::Hide() {
    if (infoWidget) infoWidget->Hide();
    ReleaseRequirementRows();
    HideCells();
    if (progressCellsInfoWidget) progressCellsInfoWidget->Hide();
    if (plusCraftButton) plusCraftButton->GetSceneObject()->SetActive(false);
    if (minusCraftButton) minusCraftButton->GetSceneObject()->SetActive(false);
    craftCountHold.Reset();
    if (data) UnsubscribeFromDataChanges();
    MireWindow::Hide();
}

void UIBaseCraftSelectionWindow::Close() {
    MireWindow::Close();
    // Does nothing if hiding has already unsubscribed, thanks to the flag.
    UnsubscribeFromDataChanges();
}

// Rows are held weakly, so one that was destroyed meanwhile is skipped. Each living row is hidden
// before it goes back, and clearing the list keeps a second call from releasing the same row
// twice.
void UIBaseCraftSelectionWindow::ReleaseRequirementRows() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Weak<UICraftRequirementWidget>& row : craftRequirementWidgets) {
        if (!row) continue;
        row->Hide();
        if (pooler) pooler->ReleaseElementToPool(Ref<UICraftRequirementWidget>(row));
    }
    craftRequirementWidgets.Clear();
}

// Null covers both a missing record and a record without a craft, so a caller that gets a craft
// also knows that data is set.
Ref<CraftDef> UIBaseCraftSelectionWindow::GetCraftDef() const { return data ? data->CraftDefinition : nullptr; }

// Drawing

void UIBaseCraftSelectionWindow::DrawBaseElements() {
    const Ref<CraftDef> craft = GetCraftDef();
    if (!data || !craft) return;
    if (outputItem) {
        outputItem->Draw(craft->GetOutputPreview(data->WgoData), 0);
        // The output and the ingredients share one navigation group.
        if (const Ref<UIItemCell> cell = outputItem->GetUIItemCell()) cell->GetGamepadNavigationItem()->group = 1;
    }
    // All cells are switched off first; otherwise a craft with two ingredients would keep the
    // third cell of the craft drawn before it.
    for (const Weak<UICraftItemCell>& cell : displayedIngredients) {
        if (cell) cell->GetSceneObject()->SetActive(false);
    }
    if (data->CraftItemCellsData.Count() > displayedIngredients.Count()) {
        Log::Error("UIBaseCraftSelectionWindow: [{}] needs {} cells, the window has {}", craft->id,
                   data->CraftItemCellsData.Count(), displayedIngredients.Count());
    }
    // The smaller count protects both lists. With 5 records and 4 cells the error is logged and 4
    // are drawn; with 2 records and 4 cells, 2 are drawn.
    const int shown = Math::Min(data->CraftItemCellsData.Count(), displayedIngredients.Count());
    for (int i = 0; i < shown; ++i) {
        const Ref<UICraftItemCell> cell = displayedIngredients[i];
        if (!cell) continue;
        cell->Draw(data->CraftItemCellsData[i], {this, &UIBaseCraftSelectionWindow::OnNeedItemChange}, false);
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = 1;
    }
    if (headerLabel) headerLabel->SetText(MireLocBase::L(craft->id));

    UpdateRequirements();
    UpdateProgressBar();
    UpdateProgressChanceBar();
    UpdateCraftCountElements();
    UpdateCraftCountElementsInteractableStatus();
    UpdateButtonsText();
    UpdateButtonsInteractableState();
    UpdateCounters();
}

// The order matters: the info widget's content affects the size, so the layout is rebuilt after
// drawing it. The gamepad items are gathered last, and only while a gamepad is in use.
void UIBaseCraftSelectionWindow::DrawInfoAndLayout() {
    if (infoWidget) infoWidget->Draw(New<UIInfoWidgetData>(data->WgoData, data->CraftDefinition, true));
    if (const Ref<RectTransform> rect = GetRectTransform()) Layout::RebuildNow(rect);
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
}

void UIBaseCraftSelectionWindow::UpdateRequirements() {
    const Ref<CraftDef> craft = GetCraftDef();
    if (!craft) return;
    // An automatic craft hides the whole requirements block and skips drawing its rows.
    if (craft->isAuto) {
        if (requirementsGo) requirementsGo->SetActive(false);
        return;
    }
    if (requirementsGo) requirementsGo->SetActive(true);
    UICraftRequirementWidget::DrawRows(data->CraftRequirementWidgetData, Ref<Transform>(requirementsContainer),
                                       craftRequirementWidgets);
}

// Progress cells

void UIBaseCraftSelectionWindow::HideCells() {
    for (const Weak<SceneObject>& back : backgroundProgressBarCellImages) {
        if (back) back->SetActive(false);
    }
    ProgressCellCraft::ReleaseAll(progressCells);
}

void UIBaseCraftSelectionWindow::UpdateProgressBar() {
    // Old cells are released before new ones are taken, so a redraw does not add to the previous
    // row.
    HideCells();
    const Ref<CraftDef> craft = GetCraftDef();
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!craft || !pooler || !progressBarParent) return;
    // Safe to read without a check, because a craft can only have come from the record. The params
    // may be null, which means no extra ticks and a start at zero.
    const Ref<CraftParamsData> params = data->ParamsData;
    const int totalTicks =
        craft->duration->EvaluateInt() + (params ? params->PerksCraftAddTotalProgressTicksValue() : 0);
    // Keeps the row within the backing cells made at set-up and turns a negative total into an
    // empty row. A duration of 4 with 2 extra ticks gives 6 cells, if the limit allows that many.
    // Each cell is still told the unclamped total.
    const int cellCount = Math::Clamp(totalTicks, 0, MAX_PROGRESS_CELLS);
    const int startTicks = params ? params->CraftStartTicks() : 0;
    for (int i = 0; i < cellCount; ++i) {
        const Ref<ProgressCellCraft> cell =
            pooler->GetElementFromPool<ProgressCellCraft>(Ref<Transform>(progressBarParent));
        if (!cell) break;
        const int level = i + 1;
        // Cells count from 0 but quality levels from 1. With 2 start ticks and 5 in total, the
        // third argument is false for cells 0 and 1 and true for 2 to 4, while the levels run from
        // 1 to 5.
        cell->Show(i, totalTicks, i >= startTicks, false, CraftEntryValues::StarMark(craft, level),
                   ProgressCellAutopsyQuality(level), -1);
        progressCells.Add(cell);
    }
    // Follows the cells really obtained, so if the pool runs out early no backing is left without
    // a cell on it.
    for (int i = 0; i < backgroundProgressBarCellImages.Count(); ++i) {
        if (backgroundProgressBarCellImages[i])
            backgroundProgressBarCellImages[i]->SetActive(i < progressCells.Count());
    }
    if (const Ref<RectTransform> rect = As<RectTransform>(Ref<Transform>(progressBarParent))) Layout::RebuildNow(rect);
}

// Needs a craft, which UpdateProgressBar has checked. Gives 2 at the gold level, 1 at the silver
// level and -1 elsewhere. With silver at 3 and gold at 5, extracting yields -1, -1, 1, -1, 2 for
// levels 1 to 5. Gold is tested first, so it wins if both levels are equal. Changing an organ
// marks gold only, and other crafts get no mark.
int UIBaseCraftSelectionWindow::ProgressCellAutopsyQuality(int level) const {
    const Ref<CraftDef> craft = GetCraftDef();
    switch (craft->autopsyTypeCraft) {
        case AutopsyTypeCraft::ExtractOrgan:
        case AutopsyTypeCraft::InsertOrgan:
            if (level == craft->goldLevel) return 2;
            return level == craft->silverLevel ? 1 : -1;
        case AutopsyTypeCraft::ChangeOrgan: return level == craft->goldLevel ? 2 : -1;
        default: return -1;
    }
}

// Without a record the mastery is 0, which any positive talent lock exceeds.
int UIBaseCraftSelectionWindow::WorkerMastery() const {
    if (!data) return 0;
    return CraftEntryValues::WorkerMastery(data->DisplayableWorker, data->WgoData, GetCraftDef());
}

bool UIBaseCraftSelectionWindow::IsStarOrAutopsyCraft() const {
    const Ref<CraftDef> craft = GetCraftDef();
    return craft && (craft->isStarCraft || craft->isAutopsyCraft);
}

void UIBaseCraftSelectionWindow::UpdateProgressChanceBar() {
    if (!progressCellsInfoWidget) return;
    // Hidden before the lookup, so a craft without chances does not keep the bar of the one drawn
    // before.
    progressCellsInfoWidget->Hide();
    if (!data) return;
    const auto chances = CraftEntryValues::TickChances(GetCraftDef(), data->DisplayableWorker, data->WgoData);
    if (chances) progressCellsInfoWidget->Draw(chances);
}

// The talent lock

// A station without a talent has no mastery to lock its crafts behind.
void UIBaseCraftSelectionWindow::UpdateTalent() {
    const Ref<CraftDef> craft = GetCraftDef();
    const Ref<TalentDef> talent = data ? CraftEntryValues::StationTalent(data->WgoData) : nullptr;
    if (!craft || craft->talentLock == 0 || !talent) {
        if (talentOverlap) talentOverlap->SetActive(false);
        return;
    }
    if (talentOverlap) talentOverlap->SetActive(true);
    if (talentLabel) talentLabel->SetText(UIExtensions::FontIcon(talent->id));
    if (!talentValueLabel) return;
    talentValueLabel->SetText(Format("{}", craft->talentLock));
    // Star and autopsy crafts get their own style whatever the mastery. For the rest the lock is
    // met at equality: with a lock of 3, mastery 2 is red and mastery 3 is green.
    const Ref<TextStyle> style = IsStarOrAutopsyCraft()                ? starCraftTalentStyle
                                 : WorkerMastery() < craft->talentLock ? redTalentStyle
                                                                       : greenTalentStyle;
    if (style) style->ApplyStyle(talentValueLabel);
}

namespace {

// A style that is not set leaves the text plain, so the numbers still appear.
std::string Styled(const Ref<TextStyle>& style, const std::string& text) {
    return style ? style->ApplyStyleToString(text) : text;
}

}  // namespace

// Appends to the text the label already has, so the caller must write the plain text anew before
// each call, or the suffix piles up. It is added only while the lock is unmet: mastery 2 against a
// lock of 5 adds the talent icon and 2/5. Star and autopsy crafts get no suffix, since their lock
// is not compared with mastery.
void UIBaseCraftSelectionWindow::AddTalentLockText(const Ref<TextLabel>& label) {
    const Ref<CraftDef> craft = GetCraftDef();
    if (!data || !craft || !data->DisplayableWorker || !data->WgoData || !label) return;
    if (IsStarOrAutopsyCraft() || craft->talentLock < 1) return;
    const int mastery = WorkerMastery();
    if (mastery >= craft->talentLock) return;
    const Ref<TalentDef> talent = CraftEntryValues::StationTalent(data->WgoData);
    // A station without a talent still gets the numbers, just with no icon.
    const std::string icon = talent ? UIExtensions::FontIcon(talent->id) : std::string();
    label->SetText(label->Text() + " " + icon + " " + Styled(redTalentStyleButton, Format("{}", mastery)) +
                   Styled(slashTalentStyleButton, "/") +
                   Styled(commonTalentStyleButton, Format("{}", craft->talentLock)));
}

// Confirming

void UIBaseCraftSelectionWindow::OnStartCraftPressed() {
    // Held as a copy: the opener's answer may reopen this window with other actions.
    const Callback<> start = onStartCraftPressed;
    start();
    Close();
}

// The result tells whether the key did something: true for a start or a shown explanation, false
// without a button or when the lock has no explanation to give.
bool UIBaseCraftSelectionWindow::OnStartCraft() {
    if (!startCraftButton) return false;
    // A refused key is told why, as the pointer over the grey button is.
    if (!startCraftButton->Interactable()) return ExplainLockedStart();
    OnStartCraftPressed();
    return true;
}

// False without a record, so callers need no check of their own.
bool UIBaseCraftSelectionWindow::HasQueuedCrafts() const { return data && !data->CraftQueue().IsEmpty(); }

void UIBaseCraftSelectionWindow::RemoveFromQueue(Ref<CraftElementBase> element) {
    const Ref<CraftComponent> component = data ? data->CraftComponent : nullptr;
    if (!component) return;
    // The current craft is taken off by its own call, which needs no element; any other one is
    // looked up in the queue. Without a component there is nothing to remove.
    if (element == component->CurrentCraftElement()) {
        component->RemoveCurNotStartedCraft();
    } else {
        component->RemoveFromQueue(element, false);
    }
}

}  // namespace hollowmere
