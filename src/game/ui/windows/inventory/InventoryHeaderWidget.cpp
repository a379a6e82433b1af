/*
 * Draws the title and icon above an inventory grid and runs the button that moves matching items
 * to a target inventory. Redraw takes the look from the record, while the owner switches the
 * button on through SetMoveAllSimilarBtnState. While the button is on, the widget listens to the
 * source and target inventories and works out again whether the button can be used when items come
 * or go. Visibility is a separate matter: it follows the input device, so a hidden button can
 * still count as interactable. Hiding the widget switches the button off and drops both inventory
 * subscriptions.
 */
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/items/Inventory.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

REFLECT(InventoryHeaderWidgetData, MireWidgetDataBase) {}

REFLECT(InventoryHeaderWidget, MireWidgetBase) {
    FIELD(header);
    FIELD(headerBackground);
    FIELD(headerBackgroundActiveSprite);
    FIELD(headerBackgroundInactiveSprite);
    FIELD(headerIcon);
    FIELD(decorWhenNoHeaderIcon);
    FIELD(moveAllSimilarItemsToBagBtn);
    FIELD(headerActiveStyle);
    FIELD(headerInactiveStyle);
}

namespace {

constexpr std::string_view MOVE_ALL_HINT = "btn_hint_move_all_identical_items";

// Switches the whole scene object, so the children of the part follow it. A part that is not
// assigned is skipped.
void SetShown(const Ref<Component>& part, bool shown) {
    if (part) part->GetSceneObject()->SetActive(shown);
}

}  // namespace

void InventoryHeaderWidgetData::Construct(Ref<Inventory> shown, std::string iconId, std::string customHeader,
                                          bool activeViewState, Callback<> moveAllSimilar) {
    inventory = std::move(shown);
    headerIconId = std::move(iconId);
    customHeaderId = std::move(customHeader);
    isActiveViewState = activeViewState;
    OnMoveAllSimilarItemFromPlayerToChest = std::move(moveAllSimilar);
}

// Pooled grids are initialised each time they are taken, so the button is set up once.
void InventoryHeaderWidget::Init() {
    MireWidget::Init();
    // The exchange marks the set-up as done even when there is no button, so a button assigned
    // after the first Init would not be wired.
    if (std::exchange(initialized, true) || !moveAllSimilarItemsToBagBtn) return;
    const Ref<MireButton> button = moveAllSimilarItemsToBagBtn;
    button->onClick.Clear();
    button->onClick.Add(this, &InventoryHeaderWidget::OnMoveAllSimilarBtnClicked);
    // Both sounds are emptied so that the button names no enter sound of its own in either state.
    button->onEnterSound.clear();
    button->onNotInteractableEnterSound.clear();
    // Both enter events are wired, so the hint also appears when the button cannot be used. The
    // two exit events below mirror this.
    for (MireUIEvent* enter : {&button->onEnter, &button->onNotInteractableEnter}) {
        enter->Clear();
        enter->Add(this, &InventoryHeaderWidget::OnMoveAllSimilarBtnOver);
    }
    for (MireUIEvent* exit : {&button->onExit, &button->onNotInteractableExit}) {
        exit->Clear();
        exit->Add(this, &InventoryHeaderWidget::OnMoveAllSimilarBtnOut);
    }
    button->SetCallbacksIntoGamepadNavigationItem();
    // Starts hidden; it appears once an owner asks for it.
    SetShown(button, false);
}

void InventoryHeaderWidget::Redraw() {
    MireWidget::Redraw();
    // A widget without a record keeps its present look, and the steps below may rely on the
    // record.
    if (!data) return;
    DrawIcon();
    DrawTitle();
    UpdateViewState();
    RefreshMoveAllSimilarBtnInteractable();
}

void InventoryHeaderWidget::DrawIcon() {
    // The icon is null for an empty id and also when the lookup gives no sprite. Both cases show
    // the decoration instead, so an icon and its replacement are not seen together.
    const Ref<Sprite> icon =
        data->headerIconId.empty() ? nullptr : EasySpritesCollection::Instance()->GetSprite(data->headerIconId);
    SetShown(headerIcon, static_cast<bool>(icon));
    SetShown(decorWhenNoHeaderIcon, !icon);
    if (!icon || !headerIcon) return;
    headerIcon->SetSprite(icon);
    // Has to follow SetSprite, because the native size is that of the sprite currently set.
    headerIcon->SetNativeSize();
}

void InventoryHeaderWidget::DrawTitle() {
    if (!header) return;
    std::string titleId = data->customHeaderId;
    // The custom title wins; the inventory's id is used only when the custom one is empty. With
    // neither, the id stays empty and the title is hidden.
    if (titleId.empty() && data->inventory) titleId = data->inventory->ViewId();
    const bool drawn = data->drawHeader && !titleId.empty();
    const Ref<Transform> titleParent = header->GetTransform()->Parent();
    // Switches the parent and not the label alone, so whatever surrounds the title disappears with
    // it.
    if (titleParent) titleParent->GetSceneObject()->SetActive(drawn);
    if (drawn) header->SetText(MireLocBase::L(titleId));
}

void InventoryHeaderWidget::ChangeActiveViewState(bool isActive) {
    // Stored in the record as well, so a later Redraw keeps the state instead of going back to the
    // old one.
    if (data) data->isActiveViewState = isActive;
    UpdateViewState();
}

void InventoryHeaderWidget::UpdateViewState() {
    // Without a record the header is drawn as inactive.
    const bool active = data && data->isActiveViewState;
    if (headerBackground) {
        headerBackground->SetSprite(active ? headerBackgroundActiveSprite : headerBackgroundInactiveSprite);
    }
    const Ref<TextStyleComponent> style =
        header ? header->GetSceneObject()->GetComponent<TextStyleComponent>() : nullptr;
    const Ref<TextStyle> wanted = active ? headerActiveStyle : headerInactiveStyle;
    if (style && wanted) style->SetTextStyle(wanted);
}

void InventoryHeaderWidget::Hide() {
    // Done before the base class hides the widget. It also releases the press action, the target
    // getter and the two inventories held by the subscriptions.
    SetMoveAllSimilarBtnState(false, {}, {});
    MireWidget::Hide();
}

// ---- Move-all-similar button ----

void InventoryHeaderWidget::SetMoveAllSimilarBtnState(bool isActive, Callback<> onPress,
                                                      Callback<Ref<Inventory>()> getTargetInventory) {
    if (!moveAllSimilarItemsToBagBtn) return;
    // Read before the flag changes, because IsMoveAllSimilarBtnInteractable depends on that flag.
    // Once the button is off the answer is false, so the event at the end is raised exactly when
    // the button was usable before.
    const bool wasInteractable = IsMoveAllSimilarBtnInteractable();
    moveAllSimilarBtnShouldBeShown = isActive;
    ApplyMoveAllSimilarBtnVisibility();
    moveAllSimilarPressed = std::move(onPress);
    // From the first call on, the record's action is no longer used, even if onPress is empty.
    pressSetByOwner = true;
    getMoveAllSimilarTargetInventory = isActive ? std::move(getTargetInventory) : nullptr;
    if (isActive) {
        // Needs the new target getter in place, since the refresh asks it which inventory to
        // watch.
        RefreshMoveAllSimilarBtnInteractable();
        return;
    }
    HideMoveAllSimilarBtnTooltip();
    UnsubscribeFromBoth();
    if (wasInteractable != IsMoveAllSimilarBtnInteractable()) OnMoveAllSimilarBtnInteractableChanged();
}

bool InventoryHeaderWidget::IsMoveAllSimilarBtnInteractable() const {
    // Looks at the wanted state and not at the actual visibility. With a gamepad active the button
    // is hidden, yet this can still be true.
    return moveAllSimilarItemsToBagBtn && moveAllSimilarBtnShouldBeShown && moveAllSimilarItemsToBagBtn->Interactable();
}

// Shown while it should be and the pointer drives the game.
void InventoryHeaderWidget::ApplyMoveAllSimilarBtnVisibility() {
    if (!moveAllSimilarItemsToBagBtn) return;
    const bool shown = moveAllSimilarBtnShouldBeShown && !MireInput::IsGamepadActive();
    SetShown(moveAllSimilarItemsToBagBtn, shown);
    // A tooltip must not stay behind when its button disappears under the pointer, for example on
    // a switch to the gamepad.
    if (!shown) HideMoveAllSimilarBtnTooltip();
}

void InventoryHeaderWidget::RefreshMoveAllSimilarSubscriptions() {
    // The record's inventory comes first; the grid's own serves a header whose record names none.
    const Ref<Inventory> source = data && data->inventory ? data->inventory : gridInventory;
    // The getter is asked again at each refresh, so the target may change between calls. Without a
    // getter there is no target and the old one is unsubscribed.
    const Ref<Inventory> target = getMoveAllSimilarTargetInventory ? getMoveAllSimilarTargetInventory() : nullptr;
    SubscribeTo(subscribedSourceInventory, source);
    SubscribeTo(subscribedTargetInventory, target);
}

// Takes the member itself by reference and keeps it in step with the handlers. Passing a null
// inventory only unsubscribes.
void InventoryHeaderWidget::SubscribeTo(Ref<Inventory>& subscribed, const Ref<Inventory>& inventory) {
    // Makes repeated refreshes harmless: the same inventory does not get the handlers a second
    // time.
    if (subscribed == inventory) return;
    if (subscribed) {
        subscribed->OnItemsAdd.Remove(this, &InventoryHeaderWidget::OnWatchedInventoryChanged);
        subscribed->OnItemsRemove.Remove(this, &InventoryHeaderWidget::OnWatchedInventoryChanged);
    }
    subscribed = inventory;
    if (!subscribed) return;
    subscribed->OnItemsAdd.Add(this, &InventoryHeaderWidget::OnWatchedInventoryChanged);
    subscribed->OnItemsRemove.Add(this, &InventoryHeaderWidget::OnWatchedInventoryChanged);
}

void InventoryHeaderWidget::UnsubscribeFromBoth() {
    SubscribeTo(subscribedSourceInventory, nullptr);
    SubscribeTo(subscribedTargetInventory, nullptr);
}

void InventoryHeaderWidget::OnWatchedInventoryChanged(const List<Ref<Item>>&) {
    RefreshMoveAllSimilarBtnInteractable();
}

// Something of the source can go in with a stack of its kind that the target already holds, bags left out. The
// target may have changed since the last look, so the subscriptions follow first.
void InventoryHeaderWidget::RefreshMoveAllSimilarBtnInteractable() {
    // While the button is off nothing is subscribed or computed, so a refresh cannot bring back
    // subscriptions that were just dropped.
    if (!moveAllSimilarItemsToBagBtn || !moveAllSimilarBtnShouldBeShown) return;
    RefreshMoveAllSimilarSubscriptions();
    // Compared with the state after SetInteractable, so listeners are not told when the refresh
    // leaves the result unchanged.
    const bool before = IsMoveAllSimilarBtnInteractable();
    const Ref<Inventory> source = subscribedSourceInventory;
    const Ref<Inventory> target = subscribedTargetInventory;
    const bool interactable =
        source && target && target->CanTakeAnyItemsExistingInMeFromOtherInventory(source, true, true);
    moveAllSimilarItemsToBagBtn->SetInteractable(interactable);
    if (before != IsMoveAllSimilarBtnInteractable()) OnMoveAllSimilarBtnInteractableChanged();
}

// Until its owner gives it an action, the button does what the record says.
void InventoryHeaderWidget::OnMoveAllSimilarBtnClicked() {
    // Called through a local copy, so the action may itself call SetMoveAllSimilarBtnState, which
    // replaces the member, while it is still running.
    Callback<> pressed = moveAllSimilarPressed;
    if (!pressSetByOwner && data) pressed = data->OnMoveAllSimilarItemFromPlayerToChest;
    if (pressed) pressed();
}

void InventoryHeaderWidget::OnMoveAllSimilarBtnOver() {
    UITooltip::ShowSimpleInfo(moveAllSimilarItemsToBagBtn, MireLocBase::L(MOVE_ALL_HINT));
}

void InventoryHeaderWidget::OnMoveAllSimilarBtnOut() { UITooltip::Hide(); }

void InventoryHeaderWidget::HideMoveAllSimilarBtnTooltip() {
    if (!moveAllSimilarItemsToBagBtn) return;
    // The tooltip is shared with other widgets, so it is closed only when it belongs to this
    // button.
    if (UITooltip::IsTooltipShowingAtTarget(moveAllSimilarItemsToBagBtn->GetRectTransform())) {
        UITooltip::HideImmediately();
    }
}

// ---- Input device ----

void InventoryHeaderWidget::OnEnable() {
    MireWidget::OnEnable();
    SubscribeToInputEvents();
}

void InventoryHeaderWidget::OnDisable() {
    // The handlers come off before the base class is disabled, so a change of input device no
    // longer reaches this widget.
    UnsubscribeFromInputEvents();
    HideMoveAllSimilarBtnTooltip();
    MireWidget::OnDisable();
}

void InventoryHeaderWidget::SubscribeToInputEvents() {
    // The flag keeps one handler per event when this is called twice. The counterpart below uses
    // it the other way round and removes only what was added.
    if (std::exchange(subscribedToInputEvents, true)) return;
    MireInput::OnInputChanged.Add(this, &InventoryHeaderWidget::ApplyMoveAllSimilarBtnVisibility);
    MireInput::OnActiveGamepadChangedEvent.Add(this, &InventoryHeaderWidget::ApplyMoveAllSimilarBtnVisibility);
}

void InventoryHeaderWidget::UnsubscribeFromInputEvents() {
    if (!std::exchange(subscribedToInputEvents, false)) return;
    MireInput::OnInputChanged.Remove(this, &InventoryHeaderWidget::ApplyMoveAllSimilarBtnVisibility);
    MireInput::OnActiveGamepadChangedEvent.Remove(this, &InventoryHeaderWidget::ApplyMoveAllSimilarBtnVisibility);
}

}  // namespace hollowmere
