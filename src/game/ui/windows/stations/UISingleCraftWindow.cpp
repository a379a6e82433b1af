/*
 * Lets the player set how many pieces of one recipe a station makes, either starting a new craft
 * or changing a queue that already exists. SetData records the queued total as initialCraftsCount,
 * the count controls change data->CraftsCount, and on the button press the difference between the
 * two is applied to the queue. While crafts are queued the button updates instead of starting, and
 * a started first element changes both the lowest count and the ingredients asked for.
 */
#include "game/ui/windows/stations/UISingleCraftWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UISingleCraftWindowData, UIBaseCraftSelectionWindowData) {}

REFLECT(UISingleCraftWindow, UIBaseCraftSelectionWindow) {}

namespace {

// Two elements at most are summed: the running one and the one behind it.
int QueuedTotal(const List<Ref<CraftElementBase>>& queue) {
    // An empty queue gives 1, the count a new craft begins with. Elements of 1 and 3 give 4.
    if (queue.IsEmpty() || queue.Count() > 2) return 1;
    int total = 0;
    for (const Ref<CraftElementBase>& element : queue) total += element->Count();
    return total;
}

}  // namespace

// Once the component has started, the piece in work cannot be counted away; otherwise the count
// may fall to 0.
int UISingleCraftWindowData::MinCraftsCount() const { return CraftComponent && CraftComponent->IsStarted() ? 1 : 0; }

// Set-up

void UISingleCraftWindow::SetData(Ref<UIBaseCraftSelectionWindowData> record) {
    UIBaseCraftSelectionWindow::SetData(std::move(record));
    SetupCraftsCountCache();
    SubscribeToDataChanges();
}

void UISingleCraftWindow::SetupCraftsCountCache() {
    if (!data) return;
    // The baseline for UpdateCraftsCountValue. It is set together with the shown count, so an
    // untouched window yields a difference of 0 and leaves the queue alone.
    initialCraftsCount = QueuedTotal(data->CraftQueue());
    data->SetCraftCount(initialCraftsCount);
}

bool UISingleCraftWindow::IsFirstQueuedStarted() const {
    // The first test guards First() against an empty queue.
    return HasQueuedCrafts() && data->CraftQueue().First()->IsStarted();
}

// Drawing

void UISingleCraftWindow::Redraw() {
    UIBaseCraftSelectionWindow::Redraw();
    if (!data) return;
    DrawBaseElements();
    UpdateTalent();
    DrawInfoAndLayout();
}

void UISingleCraftWindow::UpdateButtonsText() {
    if (!startCraftButtonText) return;
    startCraftButtonText->SetText(MireLocBase::L(HasQueuedCrafts() ? "ui_update" : "ui_create"));
    AddTalentLockText(startCraftButtonText);
}

std::string UISingleCraftWindow::GetStartCraftGamepadTipKey() const {
    return HasQueuedCrafts() ? "ui_update" : "ui_create";
}

void UISingleCraftWindow::UpdateButtonsInteractableState() {
    // CanStartCraft matters just for a new craft; an existing queue can be changed without it.
    if (startCraftButton && data) startCraftButton->SetInteractable(HasQueuedCrafts() || data->CanStartCraft);
    UpdateCraftGamepadTips();
}

void UISingleCraftWindow::UpdateCraftCountElementsInteractableStatus() {
    if (!minusCraftButton || !data) return;
    if (!HasQueuedCrafts()) {
        UIBaseCraftSelectionWindow::UpdateCraftCountElementsInteractableStatus();
        return;
    }
    // With the first element started, 2 may drop to 1 but no further. Otherwise 1 may drop to 0,
    // which removes the queued craft on confirming.
    const int least = IsFirstQueuedStarted() ? 1 : 0;
    minusCraftButton->SetInteractable(data->CraftsCount > least);
}

// The started craft has already taken its ingredients, so the cells ask only for the rest.
void UISingleCraftWindow::UpdateCounters() {
    if (!data) return;
    const Ref<UIItemCell> output = outputItem ? outputItem->GetUIItemCell() : nullptr;
    if (output) output->OnMultiplierChange(data->CraftsCount, data->CraftsCount != 1);
    // A count of 5 with the first element started asks for the ingredients of 4, and a count of 1
    // asks for none.
    const int needed = IsFirstQueuedStarted() ? data->CraftsCount - 1 : data->CraftsCount;
    for (const Weak<UICraftItemCell>& cell : displayedIngredients) {
        if (cell && cell->GetSceneObject()->IsActiveSelf()) cell->SetMultiplierValue(needed);
    }
}

// The button

void UISingleCraftWindow::OnStartCraftPressed() {
    if (HasQueuedCrafts()) {
        UpdateCraftsCountValue();
    } else if (data) {
        // The local copy keeps the callback alive during the call, even if the handler replaces
        // the one in data.
        const Callback<> start = data->OnCraftStarted;
        start();
    }
    Close();
}

void UISingleCraftWindow::UpdateCraftsCountValue() {
    if (!data || !data->CraftComponent) return;
    // Needs at least one queued element, which OnStartCraftPressed checks. The snapshot keeps its
    // indexes when elements are removed from the live queue.
    const List<Ref<CraftElementBase>> queue = data->CraftQueue().Snapshot();
    const int difference = data->CraftsCount - initialCraftsCount;
    if (difference > 0) {
        // Growth goes to the waiting element if there is one. From 1 and 3, raising the total from
        // 4 to 6 makes the second 5, within the cap.
        const Ref<CraftElementBase> grown = queue.Count() >= 2 ? queue[1] : queue[0];
        grown->SetCount(Math::Min(grown->Count() + difference, CraftComponent::MAX_QUEUE_CRAFTS));
        return;
    }
    if (difference == 0) return;
    const int removable = -difference;
    if (queue.Count() == 2) {
        RemoveFromSecondThenFirst(removable);
    } else if (queue.Count() == 1) {
        RemoveCraftsCount(queue[0], removable);
    }
}

// The last element gives first.
void UISingleCraftWindow::RemoveFromSecondThenFirst(int removable) {
    const List<Ref<CraftElementBase>> queue = data->CraftQueue().Snapshot();
    const Ref<CraftElementBase> second = queue[1];
    // Strictly less, so an element that would reach 0 is removed instead of staying with no
    // pieces.
    if (removable < second->Count()) {
        second->SetCount(second->Count() - removable);
        return;
    }
    // With 1 and 3 queued, removing 3 leaves 0 and the first element is untouched; removing 4
    // leaves 1, which removes the first as well.
    const int left = removable - second->Count();
    RemoveFromQueue(second);
    RemoveCraftsCount(queue[0], left);
}

void UISingleCraftWindow::RemoveCraftsCount(Ref<CraftElementBase> element, int removableCount) {
    if (removableCount == 0 || !element) return;
    if (removableCount < element->Count()) {
        element->SetCount(element->Count() - removableCount);
    } else {
        RemoveFromQueue(element);
    }
}

// The developer preview: a one-recipe station beside the player, worked as the player would.
void UISingleCraftWindow::TestDraw() { StationTestDraw::SpawnAndInteract("descent_ladder_forest_broken"); }

}  // namespace hollowmere
