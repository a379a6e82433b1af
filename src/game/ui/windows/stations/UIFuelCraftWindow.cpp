/*
 * Runs a station window where plus and minus edit the loads already queued, and fall back to the
 * base window's craft count while nothing is queued. Queue events and the window's own edits both
 * end in UpdateDrawState, which resets the next load and refreshes the total and the minus button.
 * Edits go to the second queue element when there is one, otherwise to the first.
 */
#include "game/ui/windows/stations/UIFuelCraftWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIFuelCraftWindow, UIBaseCraftSelectionWindow) { FIELD(descriptionLabel); }

namespace {

constexpr std::string_view FLASK_SHED_ID = "alchemy_flask_1_shed";

}  // namespace

// Set-up

void UIFuelCraftWindow::SetData(Ref<UIBaseCraftSelectionWindowData> record) {
    UIBaseCraftSelectionWindow::SetData(std::move(record));
    SubscribeToDataChanges();
}

void UIFuelCraftWindow::SubscribeToDataChanges() {
    UIBaseCraftSelectionWindow::SubscribeToDataChanges();
    // The flag keeps a second call from adding the handlers twice. It stays unset while there is
    // no craft component, so a later call can still subscribe.
    if (queueEventsSubscribed || !data || !data->CraftComponent) return;
    data->CraftComponent->OnCraftAddedToQueue.Add(this, &UIFuelCraftWindow::UpdateDrawState);
    data->CraftComponent->OnCraftRemovedFromQueue.Add(this, &UIFuelCraftWindow::UpdateDrawState);
    queueEventsSubscribed = true;
}

void UIFuelCraftWindow::UnsubscribeFromDataChanges() {
    UIBaseCraftSelectionWindow::UnsubscribeFromDataChanges();
    if (!queueEventsSubscribed) return;
    // Cleared before the data check, so the window can subscribe again even if its data is already
    // gone.
    queueEventsSubscribed = false;
    if (!data || !data->CraftComponent) return;
    data->CraftComponent->OnCraftAddedToQueue.Remove(this, &UIFuelCraftWindow::UpdateDrawState);
    data->CraftComponent->OnCraftRemovedFromQueue.Remove(this, &UIFuelCraftWindow::UpdateDrawState);
}

// Drawing

void UIFuelCraftWindow::Redraw() {
    UIBaseCraftSelectionWindow::Redraw();
    if (!data) return;
    DrawBaseElements();
    if (outputItem && outputItem->GetUIItemCell()) outputItem->GetUIItemCell()->SetShowMouseSelectionFrame(false);
    UpdateDrawState(nullptr);
    UpdateTalent();
    DrawTexts();
    DrawInfoAndLayout();
}

void UIFuelCraftWindow::DrawTexts() {
    const bool isFlaskShed = data->WgoData && data->WgoData->id == FLASK_SHED_ID;
    // Only the flask shed replaces the header; other stations keep the one they have. Redraw calls
    // this after the base drawing, so the replacement comes last.
    if (isFlaskShed && headerLabel) headerLabel->SetText(MireLocBase::L("ui_place"));
    if (descriptionLabel) {
        descriptionLabel->SetText(MireLocBase::L(isFlaskShed ? "ui_alchemy_flask_1_shed" : "ui_fuel_helper"));
    }
}

int UIFuelCraftWindow::QueuedTotal() const {
    if (!data) return 0;
    const List<Ref<CraftElementBase>>& queue = data->CraftQueue();
    if (queue.Count() == 1) return queue[0]->Count();
    // A first element of 1 and a second of 4 show as 5.
    if (queue.Count() == 2) return queue[0]->Count() + queue[1]->Count();
    return 0;
}

// After any change of the queue the next load starts again from one.
void UIFuelCraftWindow::UpdateDrawState(Ref<CraftElementBase>) {
    // The element passed by the queue events is ignored, which is why direct callers can pass
    // nullptr.
    if (!data || !outputItem) return;
    if (const Ref<UIItemCell> cell = outputItem->GetUIItemCell()) cell->OnMultiplierChange(1, false);
    data->SetCraftCount(1);
    outputItem->UpdateQueueCount(QueuedTotal());
    UpdateCraftCountElementsInteractableStatus();
}

void UIFuelCraftWindow::UpdateButtonsText() {
    if (!startCraftButtonText) return;
    // The text is set before the lock text is added, since setting it afterwards would overwrite
    // that addition.
    startCraftButtonText->SetText(MireLocBase::L("ui_place"));
    AddTalentLockText(startCraftButtonText);
}

// Plus and minus

void UIFuelCraftWindow::ChangeCraftCount(int delta) {
    if (delta == 0 || !data) return;
    if (!HasQueuedCrafts()) {
        UIBaseCraftSelectionWindow::ChangeCraftCount(delta);
        return;
    }
    if (delta > 0) {
        ChangeQueueElementCount(delta);
    } else {
        // The sign is dropped here: a delta of -3 becomes up to three single removals.
        RemoveQueueElementCount(-delta);
    }
    UpdateButtonsInteractableState();
}

void UIFuelCraftWindow::ChangeQueueElementCount(int delta) {
    const List<Ref<CraftElementBase>>& queue = data->CraftQueue();
    if (queue.IsEmpty()) return;
    const Ref<CraftElementBase> target = queue.Count() > 1 ? queue[1] : queue[0];
    // The cap holds for this element alone, not for the queue's total. One below the cap, a delta
    // of 5 adds just 1.
    target->SetCount(Math::Min(target->Count() + delta, CraftComponent::MAX_QUEUE_CRAFTS));
    UpdateDrawState(nullptr);
}

void UIFuelCraftWindow::RemoveQueueElementCount(int count) {
    // Each pass reads the queue afresh, because the one before may have removed an element. With a
    // started load of 1 and a second element of 2, a count of 5 uses two passes to empty the
    // second, and the other three leave the running load alone.
    for (int i = 0; i < count && HasQueuedCrafts(); ++i) OnMinusQueueElement();
}

// A running single load is never taken back.
void UIFuelCraftWindow::OnMinusQueueElement() {
    // A snapshot is used because RemoveFromQueue below can change the live queue.
    const List<Ref<CraftElementBase>> queue = data->CraftQueue().Snapshot();
    if (queue.IsEmpty()) return;
    const bool isOnlyRunningLoad = queue.Count() == 1 && queue[0]->Count() == 1 && queue[0]->IsStarted();
    if (isOnlyRunningLoad) {
        UpdateDrawState(nullptr);
        return;
    }
    const Ref<CraftElementBase> target = queue.Count() > 1 ? queue[1] : queue[0];
    target->SetCount(target->Count() - 1);
    // An element is dropped once its count reaches 0, so no empty load stays queued.
    if (target->Count() <= 0) RemoveFromQueue(target);
    UpdateDrawState(nullptr);
}

void UIFuelCraftWindow::UpdateCraftCountElementsInteractableStatus() {
    if (!minusCraftButton || !data) return;
    if (!HasQueuedCrafts()) {
        UIBaseCraftSelectionWindow::UpdateCraftCountElementsInteractableStatus();
        return;
    }
    const List<Ref<CraftElementBase>>& queue = data->CraftQueue();
    const bool single = queue.Count() == 1;
    const bool singleLoad = single && queue[0]->Count() == 1;
    // Minus is disabled in just the case that OnMinusQueueElement refuses: one element, with a
    // count of 1, already started. A started element of 3 can still go down to 1.
    minusCraftButton->SetInteractable(!single || !singleLoad || !queue[0]->IsStarted());
}

// Every frame

void UIFuelCraftWindow::OnFrame() {
    UIBaseCraftSelectionWindow::OnFrame();
    // Set every frame after the base update, so the start button follows CanStartCraft even when
    // no queue event fires.
    if (data) SetStartCraftInteractable(data->CanStartCraft);
}

void UIFuelCraftWindow::TestDraw() { StationTestDraw::SpawnAndInteract("test_firewood_shed_1"); }

}  // namespace hollowmere
