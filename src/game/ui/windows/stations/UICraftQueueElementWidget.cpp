/*
 * Draws one row of a station's craft queue and turns presses on it into changes of count or order.
 * The record holds the queue element and the owner's callbacks; it changes the count itself, while
 * moving and removing are left to the owner. SetData subscribes the widget to the element's
 * status, count and progress, and Redraw copies the callbacks and draws everything once. The count
 * buttons are polled in OnFrame, the others work by click. Hide has to come before the record is
 * let go, since unsubscribing needs the same element.
 */
#include "game/ui/windows/stations/UICraftQueueElementWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MireAudio.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/CraftEntryValues.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/ui/windows/stations/UITalentIcon.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UICraftQueueElementWidgetData, MireWidgetDataBase) {}

REFLECT(UICraftQueueElementWidget, MireWidgetBase) {
    FIELD(outputItem);
    FIELD(infCraftButton);
    FIELD(minusCraftButton);
    FIELD(plusCraftButton);
    FIELD(selectionFrame);
    FIELD(talentIcon);
    FIELD(queueUpButton);
    FIELD(queueDownButton);
    FIELD(craftProgress);
    FIELD(craftProgressRed);
    FIELD(customTooltipTarget);
}

// The record

void UICraftQueueElementWidgetData::Construct(Ref<class WgoData> station, Ref<CraftElementBase> element,
                                              Ref<CraftComponent> queueOwner, Callback<> onHide, Callback<> onPress,
                                              Callback<> onOver, Callback<> onOut, ElementCallback onUp,
                                              ElementCallback onDown, ElementCallback onRemove) {
    WgoData = std::move(station);
    CraftQueueElement = std::move(element);
    QueueOwner = std::move(queueOwner);
    OnHide = std::move(onHide);
    OnPress = std::move(onPress);
    OnOver = std::move(onOver);
    OnOut = std::move(onOut);
    OnPressQueueUp = std::move(onUp);
    OnPressQueueDown = std::move(onDown);
    OnRemoveFromQueuePressed = std::move(onRemove);
    // These three lead back to the record, unlike the owner's callbacks above, but the widget
    // copies and calls them in the same way.
    OnPressPlusQueue = {this, &UICraftQueueElementWidgetData::OnPlus};
    OnPressMinusQueue = {this, &UICraftQueueElementWidgetData::OnMinus};
    OnInfCraftButtonPress = {this, &UICraftQueueElementWidgetData::OnInf};
    // An element whose definition is not a CraftDef gives null here, and so counts as one that
    // allows several crafts.
    const Ref<CraftDef> craft = CraftQueueElement ? As<CraftDef>(CraftQueueElement->Def()) : nullptr;
    IsMulticraftDisabled = craft && craft->IsMultipleCraftsDisabled();
}

const List<Ref<CraftElementBase>>& UICraftQueueElementWidgetData::CraftQueue() const {
    // Static because the method returns a reference: a local list would be gone by the time the
    // caller reads it. With no queue owner the element is not found in it, and UpdateQueueButtons
    // disables both move buttons.
    static const List<Ref<CraftElementBase>> none;
    return QueueOwner ? QueueOwner->CraftElementsQueue() : none;
}

void UICraftQueueElementWidgetData::AddCount(int delta) {
    // The count of an infinite element is left alone in both directions until infinity is switched
    // off.
    if (delta == 0 || !CraftQueueElement || CraftQueueElement->IsInfinite()) return;
    const int count = CraftQueueElement->Count();
    if (delta < 0) {
        // Count 3 with delta -5 would give -2; the clamp stops at 0, which HandleCountChange takes
        // as the sign to remove the element.
        CraftQueueElement->SetCount(Math::Max(count + delta, 0));
        return;
    }
    // An element already at the limit or over it is left as it is, not lowered to it. Below the
    // limit the sum is clamped: two short of it, a delta of 5 adds only 2.
    if (count >= CraftComponent::MAX_QUEUE_CRAFTS) return;
    CraftQueueElement->SetCount(Math::Min(count + delta, CraftComponent::MAX_QUEUE_CRAFTS));
}

void UICraftQueueElementWidgetData::OnInf() {
    if (CraftQueueElement) CraftQueueElement->SetIsInfinite(!CraftQueueElement->IsInfinite());
}

// Wiring

void UICraftQueueElementWidget::Init() {
    MireWidget::Init();
    widgetButton = GetComponent<MireButton>();
    if (widgetButton) {
        widgetButton->onClick.Add(this, &UICraftQueueElementWidget::OnPress);
        widgetButton->onEnter.Add(this, &UICraftQueueElementWidget::OnOver);
        widgetButton->onExit.Add(this, &UICraftQueueElementWidget::OnOut);
    }
    // Plus and minus get no click handler here. OnFrame watches them for presses and holds, and a
    // handler besides would count one press twice.
    if (infCraftButton) infCraftButton->onClick.Add(this, &UICraftQueueElementWidget::OnInfCraftButtonPressed);
    if (queueUpButton) queueUpButton->onClick.Add(this, &UICraftQueueElementWidget::OnQueueUpButtonPressed);
    if (queueDownButton) queueDownButton->onClick.Add(this, &UICraftQueueElementWidget::OnQueueDownButtonPressed);
    const Ref<GamepadNavigationItem> item = outputItem ? outputItem->GetGamepadNavigationItem() : nullptr;
    if (item && widgetButton) {
        const Ref<MireButton> button = widgetButton;
        // The output item is the row's gamepad target and passes focus and press on to the row's
        // own button, so the gamepad needs no separate handlers.
        item->SetCallbacks({button.Get(), &MireButton::ForceOnEnter}, {button.Get(), &MireButton::ForceOnExit},
                           {button.Get(), &MireButton::ForceOnClick});
    }
}

void UICraftQueueElementWidget::DeInit() {
    MireWidget::DeInit();
    // Clear drops every listener of these buttons, not just this widget's. Plus and minus are left
    // out because Init adds nothing to them.
    for (const Weak<MireButton>& button : {widgetButton, infCraftButton, queueUpButton, queueDownButton}) {
        if (!button) continue;
        button->onClick.Clear();
        button->onEnter.Clear();
        button->onExit.Clear();
    }
}

void UICraftQueueElementWidget::SetData(Ref<UICraftQueueElementWidgetData> record) {
    MireWidget::SetData(std::move(record));
    // Comes after the base call because the subscription takes the element from `data`.
    SubscribeToCraftQueueElementEvents();
}

void UICraftQueueElementWidget::SubscribeToCraftQueueElementEvents() {
    if (subscribedToCraftQueueElementEvents || !data || !data->CraftQueueElement) return;
    const Ref<CraftElementBase> element = data->CraftQueueElement;
    element->OnStatusChanged.Add(this, &UICraftQueueElementWidget::UpdateStatusIcon);
    element->OnCountChanged.Add(this, &UICraftQueueElementWidget::UpdateCount);
    element->OnProgressChanged.Add(this, &UICraftQueueElementWidget::UpdateProgress);
    subscribedToCraftQueueElementEvents = true;
}

void UICraftQueueElementWidget::UnsubscribeFromCraftQueueElementEvents() {
    if (!subscribedToCraftQueueElementEvents) return;
    subscribedToCraftQueueElementEvents = false;
    // The handlers come off the element that `data` holds at this moment, so it must still be the
    // one they were added to. Hide keeps to this by calling here before the base's Hide.
    if (!data || !data->CraftQueueElement) return;
    const Ref<CraftElementBase> element = data->CraftQueueElement;
    element->OnStatusChanged.Remove(this, &UICraftQueueElementWidget::UpdateStatusIcon);
    element->OnCountChanged.Remove(this, &UICraftQueueElementWidget::UpdateCount);
    element->OnProgressChanged.Remove(this, &UICraftQueueElementWidget::UpdateProgress);
}

// Drawing

void UICraftQueueElementWidget::Redraw() {
    MireWidget::Redraw();
    if (!data || !data->CraftQueueElement) return;
    // The button handlers call these copies, so a callback changed in the record takes effect only
    // at the next Redraw.
    onPress = data->OnPress;
    onOver = data->OnOver;
    onOut = data->OnOut;
    onPressPlusQueue = data->OnPressPlusQueue;
    onPressMinusQueue = data->OnPressMinusQueue;
    onInfCraftButtonPressed = data->OnInfCraftButtonPress;
    onQueueUpButtonPressed = data->OnPressQueueUp;
    onQueueDownButtonPressed = data->OnPressQueueDown;
    onHide = data->OnHide;

    const Ref<CraftElementBase> element = data->CraftQueueElement;
    const Ref<CraftDefBase> craft = element->Def();
    if (outputItem && craft) {
        outputItem->GetSceneObject()->SetActive(true);
        const Ref<CraftParamsData> params = element->ParamsData();
        const ItemType tool = params ? params->RequiredToolType() : ItemType::None;
        outputItem->DrawCraftOutput(craft->GetOutputPreview(data->WgoData), -1, element->GetCraftStatus(), tool,
                                    element->Count(), ItemRelatedWidgetState::Default);
        outputItem->CustomTooltipShowAction = {this, &UICraftQueueElementWidget::ShowTooltip};
        outputItem->GetGamepadNavigationItem()->group = 1;
    }
    // craftProgress is only the fill; its parent is the whole bar, which is hidden until the
    // element has started.
    const Ref<SceneObject> progressBar =
        craftProgress ? craftProgress->GetTransform()->Parent()->GetSceneObject() : nullptr;
    if (progressBar) progressBar->SetActive(element->IsStarted());
    if (element->IsStarted()) UpdateProgress();

    // Every redraw begins without a selection; the buttons and the frame return with the next
    // OnOver.
    HideSelection();
    UpdateTalentIcon();
    UpdateCount();
    UpdateStatusIcon(element->GetCraftStatus());
}

void UICraftQueueElementWidget::UpdateProgress() {
    if (!data || !data->CraftQueueElement) return;
    const Ref<CraftElementBase> element = data->CraftQueueElement;
    if (craftProgress) craftProgress->SetFillAmount(element->ProgressTimeNormalized());
    if (craftProgressRed) craftProgressRed->SetFillAmount(element->ProgressTimeNormalizedFailed());
}

void UICraftQueueElementWidget::UpdateCount() {
    if (!data || !data->CraftQueueElement || !outputItem) return;
    outputItem->OnMultiplierChange(data->CraftQueueElement->Count(), false);
    // A new count can change whether the goods suffice, so the shortage mark is worked out again
    // here and does not wait for a change of status.
    FitStatusBesideTheOutput(data->CraftQueueElement->GetCraftStatus());
}

void UICraftQueueElementWidget::UpdateStatusIcon(CraftStatus status) {
    if (!outputItem || !data || !data->CraftQueueElement) return;
    // Only this status needs to know which tool to picture; the others pass None.
    if (status == CraftStatus::DoesntHaveRequiredTool) {
        const Ref<CraftParamsData> params = data->CraftQueueElement->ParamsData();
        outputItem->UpdateStatusIcon(status, params ? params->RequiredToolType() : ItemType::None);
    } else {
        outputItem->UpdateStatusIcon(status, ItemType::None);
    }
    FitStatusBesideTheOutput(status);
}

// The status names only the first thing in the way: a missing tool hides that the goods are missing too.
bool UICraftQueueElementWidget::AreGoodsMissing() const {
    if (!data || !data->CraftQueueElement || !data->WgoData) return false;
    const Ref<CraftElementBase> element = data->CraftQueueElement;
    // A started element is never reported as short. For a waiting one the start check is run again
    // against the station, apart from the status the element carries.
    return !element->IsStarted() && element->CanStartCraft(data->WgoData, nullptr) == CraftStatus::NotEnoughResources;
}

void UICraftQueueElementWidget::FitStatusBesideTheOutput(CraftStatus status) {
    // Two fifths of the cell: the status pictures are drawn as large as an item.
    constexpr float BADGE_SHARE = 0.4f;
    if (!outputItem) return;
    // Comes before the early return below, because the count is marked even when no status picture
    // is shown.
    outputItem->MarkCountShort(status == CraftStatus::NotEnoughResources || AreGoodsMissing());
    const Ref<Image> badge = outputItem->StatusIcon();
    if (!badge || !outputItem->IsStatusIconShown()) return;
    // A cell 50 wide gets a badge of 20 by 20.
    const float side = outputItem->GetRectTransform()->GetRect().width * BADGE_SHARE;
    badge->GetRectTransform()->SetSizeDelta({side, side});
}

void UICraftQueueElementWidget::UpdateTalentIcon() {
    if (!talentIcon || !data || !data->CraftQueueElement) return;
    const Ref<CraftParamsData> params = data->CraftQueueElement->ParamsData();
    // The icon appears only while mastery falls short of the lock: with a lock of 3, mastery 3
    // hides it and mastery 2 draws it with the number 3.
    if (!params || params->MasteryValue() >= params->MasteryLock()) {
        talentIcon->Hide();
        return;
    }
    const bool isStar = CraftEntryValues::IsStarStyled(data->CraftQueueElement->Def());
    talentIcon->Draw(params->GetTalentDef(), params->MasteryLock(), false, isStar);
}

// Selection

void UICraftQueueElementWidget::HideSelection() {
    for (const Weak<MireButton>& button :
         {infCraftButton, minusCraftButton, plusCraftButton, queueUpButton, queueDownButton}) {
        if (button) button->GetSceneObject()->SetActive(false);
    }
    if (selectionFrame) selectionFrame->SetActive(false);
}

void UICraftQueueElementWidget::ShowSelection() {
    if (!data || !data->CraftQueueElement) return;
    const bool isStarted = data->CraftQueueElement->IsStarted();
    if (plusCraftButton) {
        // A started element keeps its count, so both buttons are disabled but stay visible. A
        // craft that bars multiples loses only plus: it can still be lowered, and so removed.
        plusCraftButton->SetInteractable(!isStarted && !data->IsMulticraftDisabled);
        plusCraftButton->GetSceneObject()->SetActive(true);
    }
    if (minusCraftButton) {
        minusCraftButton->SetInteractable(!isStarted);
        minusCraftButton->GetSceneObject()->SetActive(true);
    }
    if (selectionFrame) selectionFrame->SetActive(true);
    UpdateQueueButtons();
}

// The running first element keeps its place: nothing moves above or past it.
void UICraftQueueElementWidget::UpdateQueueButtons() {
    if (!data || !data->CraftQueueElement) return;
    const List<Ref<CraftElementBase>>& queue = data->CraftQueue();
    const int index = queue.IndexOf(data->CraftQueueElement);
    const int count = queue.Count();
    const bool firstStarted = count > 0 && queue[0]->IsStarted();
    if (queueUpButton) {
        queueUpButton->GetSceneObject()->SetActive(true);
        // With three rows and the first one running, row 0 cannot move, row 1 can only go down and
        // row 2 can only go up. If the first is not running, row 1 can go both ways.
        queueUpButton->SetInteractable(index > 0 && !(index == 1 && firstStarted));
    }
    if (queueDownButton) {
        queueDownButton->GetSceneObject()->SetActive(true);
        const bool isLast = index == count - 1;
        const bool isRunningFirst = index == 0 && firstStarted;
        queueDownButton->SetInteractable(index >= 0 && !isLast && !isRunningFirst);
    }
}

// Presses

void UICraftQueueElementWidget::OnOver() {
    // Called through a copy, as in the other handlers, so that an action which replaces the member
    // does not destroy the callback while it runs. The owner is told before ShowSelection: should
    // it redraw the row, the selection is still shown afterwards.
    const Callback<> over = onOver;
    over();
    ShowSelection();
}

void UICraftQueueElementWidget::OnOut() {
    const Callback<> out = onOut;
    out();
    HideSelection();
}

void UICraftQueueElementWidget::OnPress() {
    const Callback<> press = onPress;
    press();
}

void UICraftQueueElementWidget::OnQueueUpButtonPressed() {
    // Relies on the limits UpdateQueueButtons has put on the button and does not work out the
    // position again.
    if (!data || !queueUpButton || !queueUpButton->Interactable()) return;
    const auto moveUp = onQueueUpButtonPressed;
    moveUp(data->CraftQueueElement);
}

void UICraftQueueElementWidget::OnQueueDownButtonPressed() {
    if (!data || !queueDownButton || !queueDownButton->Interactable()) return;
    const auto moveDown = onQueueDownButtonPressed;
    // Nothing is touched after this call, so the owner is free to reorder or rebuild the rows
    // during it.
    moveDown(data->CraftQueueElement);
}

void UICraftQueueElementWidget::OnInfCraftButtonPressed() {
    const Callback<> toggle = onInfCraftButtonPressed;
    toggle();
    UpdateCount();
}

// The count

bool UICraftQueueElementWidget::IsUsable(const Ref<MireButton>& button) { return button && button->Interactable(); }

void UICraftQueueElementWidget::OnFrame() {
    if (!data) {
        // Without a record there is nothing to count, and a hold begun earlier must not carry over
        // to the next one.
        craftCountHold.Reset();
        return;
    }
    // The direction tells which of the two buttons is held now, and the fresh press marks the
    // start of a new one. From these craftCountHold decides when ChangeCount is called and with
    // what delta.
    const int direction = HoldRepeatValueChanger::GetPointerHoldDirection(plusCraftButton, minusCraftButton);
    const bool isFreshPress = HoldRepeatValueChanger::WasPointerPressed(plusCraftButton, minusCraftButton);
    craftCountHold.Tick(direction, {this, &UICraftQueueElementWidget::ChangeCount}, isFreshPress);
}

void UICraftQueueElementWidget::ChangeCount(int delta) {
    if (delta == 0 || !data) return;
    if (delta < 0) {
        // Asked at each step, so a hold stops changing the count once the button is disabled.
        if (!IsUsable(minusCraftButton)) return;
        data->AddCount(delta);
        // Only lowering can bring the count to 0, so only this branch goes through the removal;
        // plus just redraws the number.
        HandleCountChange();
        return;
    }
    if (!IsUsable(plusCraftButton)) return;
    data->AddCount(delta);
    UpdateCount();
}

// At 0 the element leaves the queue, and the window drops this row when it hears of it.
void UICraftQueueElementWidget::HandleCountChange() {
    UpdateCount();
    // From 1, a step of -1 gives 0 and the element goes to the owner for removal; from 3 it gives
    // 2 and the row stays.
    if (!data || !data->CraftQueueElement || data->CraftQueueElement->Count() > 0) return;
    const auto remove = data->OnRemoveFromQueuePressed;
    remove(data->CraftQueueElement);
}

// The tooltip

std::string UICraftQueueElementWidget::DefineDescriptionForCraftStatus() const {
    const CraftStatus status =
        data && data->CraftQueueElement ? data->CraftQueueElement->GetCraftStatus() : CraftStatus::OK;
    const Ref<CraftElementBase> element = data ? data->CraftQueueElement : nullptr;
    return UICraftStatusInfoWidgetData::DescribeStatusFor(status, data ? data->WgoData : nullptr,
                                                          element ? element->Def() : nullptr);
}

void UICraftQueueElementWidget::ShowTooltip(Ref<UIItemCell> cell) {
    if (!data || !data->CraftQueueElement || !cell) return;
    const Ref<CraftElementBase> element = data->CraftQueueElement;
    Ref<UICraftStatusInfoWidgetData> statusLine;
    const Ref<Image> statusIcon = cell->StatusIcon();
    // The status line explains the picture on the cell, so it is made only when that picture can
    // be seen: it has a sprite, is active in the hierarchy and is enabled. Otherwise the tooltip
    // is shown without the line.
    const bool iconShown = statusIcon && statusIcon->GetSprite() &&
                           statusIcon->GetSceneObject()->IsActiveInHierarchy() && statusIcon->IsActiveAndEnabled();
    const CraftStatus status = element->GetCraftStatus();
    if (iconShown && status != CraftStatus::Other) {
        // The goods it lacks are named in the line itself; the sack of the cell's corner is not repeated beside it.
        const Ref<Sprite> lineIcon = status == CraftStatus::NotEnoughResources ? nullptr : statusIcon->GetSprite();
        statusLine = New<UICraftStatusInfoWidgetData>(DefineDescriptionForCraftStatus(), Alignment::Center,
                                                      Ref<TextStyle>(), lineIcon);
    }
    MireAudio::PlayAndForget("gui_hover_light");
    UITooltip::ShowCraftInfo(cell, data->WgoData, As<CraftDef>(element->Def()), element->Requirements(),
                             customTooltipTarget, statusLine);
}

void UICraftQueueElementWidget::Hide() {
    if (outputItem) outputItem->Flush(true);
    // The owner hears of the hiding while the record and the subscription are still in place. The
    // hold is then reset so that a button still pressed does not go on counting, and the base's
    // Hide comes last.
    const Callback<> hidden = onHide;
    hidden();
    craftCountHold.Reset();
    UnsubscribeFromCraftQueueElementEvents();
    MireWidget::Hide();
}

}  // namespace hollowmere
