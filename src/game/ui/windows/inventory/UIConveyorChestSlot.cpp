/*
 * Draws one side of a conveyor chest and passes its presses on to the window. Draw works out the
 * state from the link in the slot record and the chest's conveyor component, and DrawCurrentState
 * turns that state into the cell's look, arrow, layers, listeners and tooltip. A press on an
 * output side calls the window's action, which starts the choice of an item and puts the slot in
 * OutDuringSelection. The state before that is remembered, so the window can go back to it on
 * cancel. The cell is drawn first in each pass, because the later steps depend on what it shows.
 */
#include "game/ui/windows/inventory/UIConveyorChestSlot.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorChestOutComponent.h"
#include "game/conveyors/components/ConveyorChestSlotData.h"
#include "game/items/Item.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/windows/inventory/UIConveyorChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT_ENUM(UIConveyorChestSlot::State);

REFLECT(UIConveyorChestSlot, UIBehaviour) {
    FIELD(slotIndex);
    FIELD(itemCell);
    FIELD(itemCellBackEmptyIn);
    FIELD(itemCellBackNotConnected);
    FIELD(itemCellBackOut);
    FIELD(directionImage);
    FIELD(questionMark);
    FIELD(backDirection);
    FIELD(directionInSprite);
    FIELD(directionOutSprite);
    FIELD(chestPosDirection);
}

namespace {

constexpr const char* CONNECTION_TOOLTIP = "tt_conv_chest_conn";
// Above the window while the player picks this slot's item, so the slot stays lit over the dimmed grids.
constexpr int RAISED_BACKGROUND_ORDER = 5;
constexpr int RAISED_ICON_ORDER = 6;

using State = UIConveyorChestSlot::State;

// A parent feeds the chest, so a link found here is drawn as an input.
bool IsParentOf(const Ref<ConveyorComponent>& component, const SGuid& id) {
    return component->ParentsData().Contains(id);
}

// A child receives from the chest, so a link found here is drawn as an output.
bool IsChildOf(const Ref<ConveyorComponentWithChildren>& component, const SGuid& id) {
    return component->connectedWgoDataUniqueId.Contains(id);
}

// The record must not be null. Both Draw overloads ensure this, since a side counts as a child
// only with a linked id, and that id comes from the record.
State OutputState(const Ref<ConveyorChestSlotData>& record) {
    return record->slotItemId.empty() ? State::EmptyOut : State::FilledOut;
}

void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void RemoveLayer(const Ref<Component>& part) {
    if (!part) return;
    if (const Ref<Canvas> layer = part->GetSceneObject()->GetComponent<Canvas>()) {
        // Removed at once, so a raise that follows soon adds a new layer and doesn't pick up one
        // that is about to go.
        DestroyNow(layer);
    }
}

void RaiseLayer(const Ref<Component>& part, int sortingOrder) {
    if (!part) return;
    const Ref<Canvas> layer = part->GetSceneObject()->GetOrAddComponent<Canvas>();
    // The override lets the part use its own order instead of taking the window's.
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(sortingOrder);
}

}  // namespace

void UIConveyorChestSlot::KeepDrawArguments(const Ref<ConveyorChestSlotData>& record, SlotAction press,
                                            SlotAction press2) {
    slotData = record;
    onPress = std::move(press);
    onPress2 = std::move(press2);
}

void UIConveyorChestSlot::Draw(const Ref<ConveyorChestSlotData>& record,
                               const Ref<ConveyorChestComponent>& chestComponent, SlotAction press, SlotAction press2) {
    // The record is kept before drawing because DrawChosenItemOrEmpty reads the item id from it.
    KeepDrawArguments(record, std::move(press), std::move(press2));
    const SGuid linked = record ? record->conveyorWgoDataUniqueId : SGuid();
    // Without a component or a linked id neither lookup runs, and the side ends as NotConnected.
    const bool hasLink = chestComponent && !linked.IsEmpty();
    isParent = hasLink && IsParentOf(chestComponent, linked);
    isChild = hasLink && IsChildOf(chestComponent, linked);
    // The input wins: an id listed both as parent and as child gives EmptyIn, and the record's
    // item isn't shown.
    if (isParent) {
        ChangeState(State::EmptyIn);
    } else if (isChild) {
        ChangeState(OutputState(record));
    } else {
        ChangeState(State::NotConnected);
    }
    DrawCurrentState();
}

void UIConveyorChestSlot::Draw(const Ref<ConveyorChestSlotData>& record,
                               const Ref<ConveyorChestOutComponent>& chestOutComponent, SlotAction press,
                               SlotAction press2) {
    KeepDrawArguments(record, std::move(press), std::move(press2));
    const SGuid linked = record ? record->conveyorWgoDataUniqueId : SGuid();
    // This kind of chest is only checked for outgoing links, so its slots never become EmptyIn.
    isParent = false;
    isChild = chestOutComponent && !linked.IsEmpty() && IsChildOf(chestOutComponent, linked);
    ChangeState(isChild ? OutputState(record) : State::NotConnected);
    DrawCurrentState();
}

void UIConveyorChestSlot::ChangeState(State value) {
    // Only one step back is kept. Going from FilledOut to OutDuringSelection stores FilledOut, but
    // setting OutDuringSelection twice would store OutDuringSelection and lose the way back.
    previousState = state;
    state = value;
}

void UIConveyorChestSlot::SetState(State value) {
    ChangeState(value);
    DrawCurrentState();
}

void UIConveyorChestSlot::DrawCurrentState() {
    // Inactive parents are searched too, so the window is found even when the slot is drawn while
    // it is hidden.
    const Ref<UIConveyorChestWindowBase> window =
        GetSceneObject()->GetComponentInParent<UIConveyorChestWindowBase>(Inactive::Include);
    const Ref<Canvas> windowLayer = window ? window->GetCanvas() : nullptr;
    const bool choosing = window && window->IsItemSelectionModActive();
    // The optional parts are all hidden first, and DrawCell shows again those that the state
    // needs. Otherwise an arrow or question mark from the last state would remain.
    SetShown(questionMark, false);
    SetShown(backDirection, false);
    if (directionImage) directionImage->GetSceneObject()->SetActive(false);
    DrawCell();
    if (state == State::OutDuringSelection) {
        UpdateRaisedLayers(windowLayer ? windowLayer->SortingOrder() : 0, static_cast<bool>(windowLayer));
    } else {
        RemoveRaisedLayers();
    }
    if (const Ref<UIItemCell> cell = itemCell) {
        if (const Ref<GamepadNavigationItem> navigation = cell->GetGamepadNavigationItem()) {
            // While an item is being chosen, the pad can't move onto the slots and stays with the
            // cells that can be picked.
            navigation->SetActive(!choosing);
        }
    }
    ListenToCell();
    UpdateConnectionTooltip();
}

void UIConveyorChestSlot::DrawCell() {
    const Ref<UIItemCell> cell = itemCell;
    if (!cell) return;
    const Ref<Image> back = cell->Background();
    switch (state) {
        case State::EmptyIn:
            cell->DrawEmpty(true, true, true);
            if (back) back->SetSprite(itemCellBackEmptyIn);
            ShowArrow(directionInSprite);
            break;
        case State::EmptyOut:
            cell->DrawEmpty(false, true, false);
            if (back) back->SetSprite(itemCellBackOut);
            ShowArrow(directionOutSprite);
            SetShown(questionMark, true);
            break;
        // No arrow is shown here, so the direction parts stay hidden as DrawCurrentState left
        // them.
        case State::NotConnected:
            cell->DrawEmpty(true, true, true);
            if (back) back->SetSprite(itemCellBackNotConnected);
            break;
        case State::FilledOut:
        case State::OutDuringSelection:
            DrawChosenItemOrEmpty();
            if (back) back->SetSprite(itemCellBackOut);
            ShowArrow(directionOutSprite);
            break;
    }
}

// The frames stay off while choosing: the slot is lit by its raised layers instead.
void UIConveyorChestSlot::DrawChosenItemOrEmpty() {
    const Ref<UIItemCell> cell = itemCell;
    const bool withoutFrames = state == State::OutDuringSelection;
    const std::string itemId = slotData ? slotData->slotItemId : std::string();
    // A side chosen while it was EmptyOut has no id yet, so it gets an empty cell that still
    // reacts.
    if (itemId.empty()) {
        cell->DrawEmptyInteractable(withoutFrames);
        return;
    }
    // The slot stores only an item id, not a stack, so a single item is made just for the cell to
    // show.
    cell->Draw(New<Item>(itemId, 1), false, -1, false, 1, false, 0, true, false, false, ItemRelatedWidgetState::NotSet,
               withoutFrames);
}

void UIConveyorChestSlot::ShowArrow(const Ref<Sprite>& arrow) {
    SetShown(backDirection, true);
    if (!directionImage) return;
    directionImage->GetSceneObject()->SetActive(true);
    directionImage->SetSprite(arrow);
}

void UIConveyorChestSlot::UpdateRaisedLayers(int windowSortingOrder, bool hasWindowLayer) {
    const Ref<UIItemCell> cell = itemCell;
    // Layers are raised once per selection: further draws in the same state leave them as they are
    // until RemoveRaisedLayers resets the flag.
    if (hasCanvases || !cell) return;
    // Orders count from the window's own: a window at 100 puts the background at 105 and the icon
    // at 106, so the icon stays on top. With no window layer they are 5 and 6.
    const int base = hasWindowLayer ? windowSortingOrder : 0;
    RaiseLayer(cell->Background(), base + RAISED_BACKGROUND_ORDER);
    RaiseLayer(cell->Icon(), base + RAISED_ICON_ORDER);
    hasCanvases = true;
}

void UIConveyorChestSlot::RemoveRaisedLayers() {
    const Ref<UIItemCell> cell = itemCell;
    if (!hasCanvases || !cell) return;
    RemoveLayer(cell->Background());
    RemoveLayer(cell->Icon());
    hasCanvases = false;
}

// A draw forgets the cell's listeners, so they are set again after each one.
void UIConveyorChestSlot::ListenToCell() {
    const Ref<UIItemCell> cell = itemCell;
    if (!cell) return;
    // Removing before adding keeps one listener of each kind, even if the cell still held the old
    // ones; two would run the action twice for one press.
    cell->OnItemCellPress.Remove(this, &UIConveyorChestSlot::OnCellPressed);
    cell->OnItemCellPress2.Remove(this, &UIConveyorChestSlot::OnCellPressed2);
    cell->OnItemCellPress.Add(this, &UIConveyorChestSlot::OnCellPressed);
    cell->OnItemCellPress2.Add(this, &UIConveyorChestSlot::OnCellPressed2);
}

void UIConveyorChestSlot::OnCellPressed(Ref<UIItemCell>) {
    // Only an output side can have an item chosen. Inputs, unlinked sides and a slot already being
    // chosen ignore the press.
    if (state != State::EmptyOut && state != State::FilledOut) return;
    if (onPress) onPress(this);
    // Set directly and not through ChangeState: the window's action has by then called SetState,
    // and a second change would overwrite previousState with OutDuringSelection, leaving cancel
    // nothing to return to.
    state = State::OutDuringSelection;
}

// Clearing redraws the slot from its record, which leaves it ready to be chosen again at once.
void UIConveyorChestSlot::OnCellPressed2(Ref<UIItemCell>) {
    if (state != State::FilledOut) return;
    if (onPress2) onPress2(this);
}

void UIConveyorChestSlot::UpdateConnectionTooltip() {
    const Ref<UIItemCell> cell = itemCell;
    if (!cell) return;
    const Ref<Item> shown = cell->DisplayingItem();
    // An empty cell has no item to describe, so it explains the connection instead. Once an item
    // is shown the custom action is cleared, or the connection text would stay in its place.
    if (!shown || shown->IsEmpty()) {
        cell->CustomTooltipShowAction = {this, &UIConveyorChestSlot::ShowConnectionTooltip};
    } else {
        cell->CustomTooltipShowAction = {};
    }
}

void UIConveyorChestSlot::ShowConnectionTooltip(Ref<UIItemCell> cell) {
    if (cell) UIMouseTooltip::TryShow(cell->GetRectTransform(), CONNECTION_TOOLTIP, {}, {});
}

}  // namespace hollowmere
