/*
 * Draws the station's queue as pooled rows and moves the gamepad focus on when a focused row goes.
 * Adding or reordering releases the rows and draws the queue afresh, while a removal drops the one
 * matching row. craftQueueElements holds the rows on show weakly, and both paths release from it;
 * the order shown comes from the craft component. No rows are drawn while the layout has the queue
 * switched off.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftQueueElementWidget.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

// The queue rows of the craft window: every change of the station's queue rebuilds them.

namespace hollowmere {

bool UICraftWindow::HasQueueElements() const {
    return data && data->CraftComponent && data->CraftComponent->HasCraftsInQueue();
}

// False means there is nothing to draw, because the queue is switched off or because it is empty;
// in the first case the placeholder is left untouched.
bool UICraftWindow::UpdateQueueVisualState() {
    if (!isQueueUiEnabled) return false;
    const bool hasElements = HasQueueElements();
    if (noQueueElementsGo) noQueueElementsGo->SetActive(!hasElements);
    return hasElements;
}

void UICraftWindow::ShowQueueElements() {
    if (!isQueueUiEnabled || !UpdateQueueVisualState()) return;
    // data and its CraftComponent need no check here or in AddQueueItem: a true result above came
    // through HasQueueElements, which tests both.
    for (const Ref<CraftElementBase>& element : data->CraftComponent->CraftElementsQueue().Snapshot()) {
        AddQueueItem(element);
    }
}

void UICraftWindow::AddQueueItem(const Ref<CraftElementBase>& element) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler || !queueListContent) return;
    const Ref<UICraftQueueElementWidget> row =
        pooler->GetElementFromPool<UICraftQueueElementWidget>(Ref<Transform>(queueListContent));
    if (!row) return;
    craftQueueElements.Add(row);
    const Ref<WgoData> station = data->AssignedWgo ? data->AssignedWgo->Data() : nullptr;
    // The two move callbacks come back to this window, which redraws on success; removal goes
    // straight to the callback supplied in data.
    const auto record = New<UICraftQueueElementWidgetData>(
        station, element, data->CraftComponent, Callback<>{}, Callback<>{}, Callback<>{}, Callback<>{},
        UICraftQueueElementWidgetData::ElementCallback{this, &UICraftWindow::TryUpToQueue},
        UICraftQueueElementWidgetData::ElementCallback{this, &UICraftWindow::TryDownToQueue},
        data->OnQueueElementRemovePressed);
    row->Init();
    row->Draw(record);
}

// Leaves craftQueueElements alone, so HideQueueElements can call it while walking that list;
// callers drop the entry themselves.
void UICraftWindow::ReleaseQueueRow(const Ref<UICraftQueueElementWidget>& row) {
    if (!row) return;
    row->DeInit();
    row->Hide();
    if (const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance()) pooler->ReleaseElementToPool(row);
}

void UICraftWindow::HideQueueElements() {
    for (const Weak<UICraftQueueElementWidget>& row : craftQueueElements) {
        ReleaseQueueRow(Ref<UICraftQueueElementWidget>(row));
    }
    craftQueueElements.Clear();
}

void UICraftWindow::RedrawQueueElements() {
    HideQueueElements();
    ShowQueueElements();
}

// The component decides whether the move is possible; the rows are rebuilt only when it returns
// true, so a refused move leaves them as they are.
void UICraftWindow::TryUpToQueue(Ref<CraftElementBase> element) {
    if (data && data->CraftComponent && data->CraftComponent->TryElementUpToQueue(element)) RedrawQueueElements();
}

void UICraftWindow::TryDownToQueue(Ref<CraftElementBase> element) {
    if (data && data->CraftComponent && data->CraftComponent->TryElementDownToQueue(element)) RedrawQueueElements();
}

void UICraftWindow::OnAddToQeueButtonPressed(Ref<CraftElementBase> element) {
    if (!isQueueUiEnabled) return;
    RedrawQueueElements();
    PrintTips();
    if (craftListContentRect) Layout::RebuildNow(Ref<RectTransform>(craftListContentRect));
}

void UICraftWindow::OnRemovedFromQueue(Ref<CraftElementBase> element) {
    const int index = craftQueueElements.FindIndex([&](const Weak<UICraftQueueElementWidget>& row) {
        return row && row->Data() && row->Data()->CraftQueueElement == element;
    });
    if (index < 0) return;
    const Ref<UICraftQueueElementWidget> row = craftQueueElements[index];
    const Ref<GamepadNavigationItem> focused = GetGamepadNavigationController()->FocusedItem();
    const Ref<UIItemCell> output = row->OutputItem();
    // Has to be read before RemoveQueueWidget, which shuts the row down and gives it back to the
    // pool.
    const bool hadFocus = focused && output && focused == output->GetGamepadNavigationItem();
    RemoveQueueWidget(row);
    if (hadFocus) {
        // The list is already shortened here: focus goes to the queue group while rows remain, and
        // to the recipes once the last one is gone.
        isQueueSelectedOnGamepad = !craftQueueElements.IsEmpty();
        FocusFirstOfGroup(isQueueSelectedOnGamepad ? QUEUE_GROUP : CRAFT_LIST_GROUP);
    }
    PrintTips();
}

void UICraftWindow::RemoveQueueWidget(const Ref<UICraftQueueElementWidget>& row) {
    craftQueueElements.Remove(row);
    ReleaseQueueRow(row);
    UpdateQueueVisualState();
}

void UICraftWindow::FocusFirstOfGroup(int group) {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // The navigation items are collected again first, so that the focus is chosen from what is on
    // show after the removal.
    navigation->ReinitItems(false);
    navigation->FocusOnFirstActive(group);
}

}  // namespace hollowmere
