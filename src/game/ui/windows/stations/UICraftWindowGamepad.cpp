/*
 * Steers the craft window by pad and keys, showing which keys work at the moment. Key presses
 * arrive through the delegates, which switch zones, move a queued element or claim up and down;
 * the count change for up and down is polled in OnFrame, so that a held key can repeat. Nearly
 * everything starts from the focused navigation item, which is traced back to its queue row.
 * Actions on a row go through the row's own buttons, or are checked against them, so the pad obeys
 * the same limits as the pointer.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/crafting/CraftElement.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireWindowInputController.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/MenuKeyboardNavigation.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftQueueElementWidget.h"
#include "game/ui/windows/stations/UICraftWindow.h"

// The craft window with a pad or the keys: the recipes and the queue are two zones; in the queue, left and right
// move the focused element and up and down change its count.

namespace hollowmere {

namespace {

bool IsUsable(const Ref<MireButton>& button) { return button && button->Interactable(); }

}  // namespace

GameKeyDelegates UICraftWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = UIBaseCraftWindow::GetGameKeyDelegates();
    keys.Set(GameKey::CraftWindowZoneSwitch, {this, &UICraftWindow::OnSwitchZonePressed});
    keys.Set(GameKey::DpadDown, {this, &UICraftWindow::OnDpadDown});
    // The order matters: the focus is asked to move only if the queue did not claim the key, so
    // one press cannot both change a count and move on.
    keys.Set(GameKey::Down,
             {this, [this] { return OnDpadDown() || WalkKeyMovesFocus(GUIDirection::Down, GameKey::Down); }});
    keys.Set(GameKey::DpadUp, {this, &UICraftWindow::OnDpadUp});
    keys.Set(GameKey::Up, {this, [this] { return OnDpadUp() || WalkKeyMovesFocus(GUIDirection::Up, GameKey::Up); }});
    keys.Set(GameKey::CraftWindowQueueRight, {this, [this] { return OnQueueRight(); }});
    keys.Set(GameKey::CraftWindowQueueLeft, {this, [this] { return OnQueueLeft(); }});
    keys.Set(GameKey::RightClick, {this, [this] { return OnPressedBack(); }});
    return keys;
}

void UICraftWindow::OnFrame() {
    // Runs before the base class's frame work and without any condition, since it decides for
    // itself when the hold must be dropped.
    TickQueueCountHold();
    MenuKeyboardNavigation::KeepReady(*this);
    UIBaseCraftWindow::OnFrame();
}

// Rows

Ref<UICraftQueueElementWidget> UICraftWindow::RowOfItem(const Ref<GamepadNavigationItem>& item) const {
    if (!item) return nullptr;
    for (const Weak<UICraftQueueElementWidget>& row : craftQueueElements) {
        // The focus sits on an item somewhere inside the row and not on the row itself, so the
        // test is for ancestry. An item of the recipe list matches no row.
        if (row && item->GetTransform()->IsChildOf(row->GetTransform())) return row;
    }
    return nullptr;
}

Ref<UICraftQueueElementWidget> UICraftWindow::FocusedRow() const {
    // The cast is there only to reach the navigation controller from a const method; the window
    // itself is not changed.
    const Ref<UICraftWindow> self = const_cast<UICraftWindow*>(this);
    return RowOfItem(self->GetGamepadNavigationController()->FocusedItem());
}

// Keys

bool UICraftWindow::OnSwitchZonePressed() {
    // Without a queue there is no second zone, and the key is left unclaimed.
    if (!isQueueUiEnabled) return false;
    if (isQueueSelectedOnGamepad) {
        GetGamepadNavigationController()->FocusOnFirstActive(CRAFT_LIST_GROUP);
        // The flag follows the focus in both branches; the other queue keys trust it without
        // checking the group again.
        isQueueSelectedOnGamepad = false;
    } else if (!craftQueueElements.IsEmpty()) {
        GetGamepadNavigationController()->FocusOnFirstActive(QUEUE_GROUP);
        isQueueSelectedOnGamepad = true;
    }
    // Claimed even when the queue is empty, in which case the focus and the flag stay as they
    // were.
    return true;
}

// In the queue the stick's up and down belong to the count, through the hold below.
bool UICraftWindow::OnDpadDown() {
    if (!GetGamepadNavigationController()->FocusedItem()) return false;
    if (!isQueueUiEnabled || !isQueueSelectedOnGamepad) return false;
    const Ref<UICraftQueueElementWidget> row = FocusedRow();
    return row && IsUsable(row->MinusCraftButton());
}

bool UICraftWindow::OnDpadUp() {
    if (!GetGamepadNavigationController()->FocusedItem()) return false;
    if (!isQueueUiEnabled || !isQueueSelectedOnGamepad) return false;
    const Ref<UICraftQueueElementWidget> row = FocusedRow();
    return row && IsUsable(row->PlusCraftButton());
}

// Outside the queue the walking keys step through the recipes as the other arrows do.
bool UICraftWindow::WalkKeyMovesFocus(GUIDirection direction, GameKey key) {
    return mireWindowInputController->Navigate(direction, key);
}

bool UICraftWindow::TryMoveFocusedQueueItem(bool moveRight) {
    if (!isQueueUiEnabled || !isQueueSelectedOnGamepad || !GetGamepadNavigationController()->FocusedItem()) {
        return false;
    }
    const Ref<UICraftQueueElementWidget> row = FocusedRow();
    if (!row || !row->Data() || !row->Data()->CraftQueueElement) return false;
    const Ref<MireButton> button = moveRight ? row->QueueDownButton() : row->QueueUpButton();
    // At an end of the queue, or wherever else the button is disabled, the element stays put and
    // the key is not claimed.
    if (!IsUsable(button)) return false;
    // Taken before the click, because the click may redraw the queue and leave this row showing
    // another element. The element is what the focus has to follow.
    const Ref<CraftElementBase> element = row->Data()->CraftQueueElement;
    button->onClick();
    FocusQueueElement(element);
    return true;
}

void UICraftWindow::FocusQueueElement(const Ref<CraftElementBase>& element) {
    const Ref<UICraftQueueElementWidget> row = craftQueueElements.Find([&](const Weak<UICraftQueueElementWidget>& r) {
        return r && r->Data() && r->Data()->CraftQueueElement == element;
    });
    if (!row) return;
    const Ref<GamepadNavigationItem> item = row->GetComponentInChildren<GamepadNavigationItem>();
    if (!item) return;
    // After a move the rows' positions may be stale until the next layout pass; rebuilding now
    // gives the scrolling below the right place to go to.
    if (const Ref<RectTransform> list = As<RectTransform>(Ref<Transform>(queueListContent))) Layout::RebuildNow(list);
    // Has to precede SetFocusedItem, so that the scroll set off by the focus change is skipped and
    // the explicit ScrollToItem is the one that counts.
    if (queueAutoScroll) queueAutoScroll->SetSkipNextAutoscroll(true);
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // The controller learns of the current rows first, or the new focus could be set on an item it
    // does not know yet.
    navigation->ReinitItems(false);
    navigation->SetFocusedItem(item);
    if (queueAutoScroll) queueAutoScroll->ScrollToItem(item);
    row->OnOver();
}

void UICraftWindow::UpdateGamepadDependentStuff() {
    UIBaseCraftWindow::UpdateGamepadDependentStuff();
    // Changing between pad and other input starts again at the recipes. The flag is cleared even
    // while the window is hidden, but the focus moves only when it is shown.
    isQueueSelectedOnGamepad = false;
    if (IsShown()) GetGamepadNavigationController()->FocusOnFirstActive(CRAFT_LIST_GROUP);
}

// Holding up or down on a queued element

void UICraftWindow::ResetQueueCountHold() {
    queueCountHold.Reset();
    queueCountHoldTarget = {};
}

void UICraftWindow::TickQueueCountHold() {
    // A window on top of this one leaves no focused item here, so the row below is null and the
    // hold ends instead of counting on behind it.
    const Ref<GamepadNavigationItem> focused =
        IsShownAndTop() ? GetGamepadNavigationController()->FocusedItem() : nullptr;
    const Ref<UICraftQueueElementWidget> row =
        isQueueUiEnabled && isQueueSelectedOnGamepad ? RowOfItem(focused) : nullptr;
    if (!row) {
        ResetQueueCountHold();
        return;
    }
    if (row != Ref<UICraftQueueElementWidget>(queueCountHoldTarget)) {
        // Moving from one row to the next with the key still down begins a fresh hold, so the new
        // row does not inherit the repeat already reached.
        queueCountHold.Reset();
        queueCountHoldTarget = row;
    }
    const Ref<MireButton> plus = row->PlusCraftButton();
    const Ref<MireButton> minus = row->MinusCraftButton();
    // While the pointer holds plus or minus, the keys are ignored and their hold is reset, so the
    // two kinds of input do not change the count together.
    if ((plus && plus->IsPointerHeld()) || (minus && minus->IsPointerHeld())) {
        queueCountHold.Reset();
        return;
    }
    const int axis = HoldRepeatValueChanger::GetAxisHoldDirection(true);
    const bool wantsPlus =
        (HoldRepeatValueChanger::IsAnyKeyHeld(GameKey::DpadUp, GameKey::Up) || axis > 0) && IsUsable(plus);
    const bool wantsMinus =
        (HoldRepeatValueChanger::IsAnyKeyHeld(GameKey::DpadDown, GameKey::Down) || axis < 0) && IsUsable(minus);
    // Both or neither give 0. Up on the keys with the stick pulled down cancels out while both
    // buttons are usable; if plus is disabled, wantsPlus is false and the same input gives -1.
    const int direction = wantsPlus == wantsMinus ? 0 : (wantsPlus ? 1 : -1);
    // Called with 0 as well, which is how the repeater learns that the key was released.
    queueCountHold.Tick(direction, {row.Get(), &UICraftQueueElementWidget::ChangeCount});
}

bool UICraftWindow::IsCraftItemCellFocusedByGamepad(Ref<UICraftItemCell>& cell) {
    // Cleared before the early return, so the caller never sees a cell left from before.
    cell = {};
    if (!MireInput::IsGamepadActive()) return false;
    const Ref<GamepadNavigationItem> focused = GetGamepadNavigationController()->FocusedItem();
    cell = focused ? focused->GetComponent<UICraftItemCell>() : nullptr;
    return static_cast<bool>(cell);
}

// Tips

void UICraftWindow::PrintTips() { PrintTips(GetGamepadNavigationController()->FocusedItem()); }

void UICraftWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    // Offered only when there are rows to switch to, although the key itself is claimed with an
    // empty queue as well.
    if (isQueueUiEnabled && HasQueueElements()) tips.Add({GameKey::CraftWindowZoneSwitch, "tip_switch", true, false});
    if (item) {
        const Ref<UICraftQueueElementWidget> row = isQueueUiEnabled ? RowOfItem(item) : nullptr;
        if (row) {
            tips.Add(MireGameKeyTip::StepUp(GameKey::DpadUp, "+", true, false));
            tips.Add(MireGameKeyTip::StepDown(GameKey::DpadDown, "-", true, false));
            // The two move tips follow the buttons' state, so the first element of a queue is not
            // offered a move it cannot make if its button is disabled.
            if (IsUsable(row->QueueUpButton())) tips.Add({GameKey::CraftWindowQueueLeft, "<", true, false, false});
            if (IsUsable(row->QueueDownButton())) tips.Add({GameKey::CraftWindowQueueRight, ">", true, false, false});
        } else if (UIItemCell::TakesAPress(item)) {
            tips.Add(MireGameKeyTip::Select(true, false));
        }
    }
    // Added last and whatever has the focus, so it closes the row of tips even when no item is
    // focused.
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

}  // namespace hollowmere
