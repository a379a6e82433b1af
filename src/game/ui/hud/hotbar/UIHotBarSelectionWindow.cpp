/*
 * Lets the player pin one item to a hot bar slot. Redraw shows the item in a keyboard cell and a
 * gamepad cell and places the one hot bar under the holder for the device in use. A slot key, from
 * the key delegates or the per-frame poll, leads to SetSelectItemToHotBarAtIndex, which passes the
 * item's id to the save's player data and closes the window. ShowWindow and Close form a pair
 * around the input subscription.
 */
#include "game/ui/hud/hotbar/UIHotBarSelectionWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/hud/hotbar/UIHotBarWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {
void UIHotBarSelectionWindowData::Construct(const Ref<GameSave>& gameSave, Ref<Item> itemToPin) {
    item = std::move(itemToPin);
    // The parameter has been moved from, so the hot bar's record is given the field instead.
    hotBarWidgetData = New<UIHotBarWidgetData>(gameSave, false, item);
}

REFLECT(UIHotBarSelectionWindow, MireWindowBase) {
    FIELD(hotBarWidget);
    FIELD(hotBarKeyboardPos);
    FIELD(hotBarGamepadPos);
    FIELD(itemKeyboard);
    FIELD(itemGamepad);
}

// Opened at the keyboard, the first slot is lit, so that the first arrow moves along the bar and Return pins there.
void UIHotBarSelectionWindow::Open(Ref<UIHotBarSelectionWindowData> record) {
    MireWindow::Open(std::move(record));
    LightFirstItemWithKeyboard();
}

Ref<GamepadNavigationItem> UIHotBarSelectionWindow::GetFocusedNavigationItem() {
    if (!hotBarWidget || hotBarWidget->HotBarItems().IsEmpty()) return nullptr;
    const Ref<UIHotBarItemCell> firstSlot = hotBarWidget->HotBarItems().First();
    const Ref<UIItemCell> cell = firstSlot ? firstSlot->GetItemCell() : nullptr;
    return cell ? cell->GetGamepadNavigationItem() : nullptr;
}

void UIHotBarSelectionWindow::ShowWindow() {
    MireWindow::ShowWindow();
    MireInput::OnInputChanged.Add(this, &UIHotBarSelectionWindow::OnInputChanged);
}

// The layout for a device is chosen only in Redraw, so a change of input closes the window instead
// of leaving it laid out for the other device.
void UIHotBarSelectionWindow::OnInputChanged() {
    if (isShown) Close();
}

// Callers must have checked data, as Redraw does. Callbacks are cleared after Draw so that any it
// sets go too, and the cell only displays.
void UIHotBarSelectionWindow::DrawItem(const Ref<UIItemCell>& cell) const {
    if (!cell) return;
    cell->Draw(data->GetItem(), false, -1, false, 1, false, 0, true, false, false);
    cell->ClearCallbacks();
}

void UIHotBarSelectionWindow::Redraw() {
    MireWindow::Redraw();
    if (!data) return;
    DrawItem(itemKeyboard);
    DrawItem(itemGamepad);
    hotBarWidget->Draw(data->HotBarWidgetData());
    const bool isGamepad = MireInput::IsGamepadActive();
    const Ref<Transform> holder = isGamepad ? hotBarGamepadPos : hotBarKeyboardPos;
    if (hotBarGamepadPos) hotBarGamepadPos->GetSceneObject()->SetActive(isGamepad);
    if (hotBarKeyboardPos) hotBarKeyboardPos->GetSceneObject()->SetActive(!isGamepad);
    // One bar moves between two holders, and zeroing the anchored position afterwards drops any
    // offset it had. Without a holder it stays under its present parent.
    if (holder) hotBarWidget->GetTransform()->SetParent(holder, Keep::Local);
    hotBarWidget->GetRectTransform()->SetAnchoredPosition({});
    UIExtensions::RefreshContentFitter(GetTransform());
}

GameKeyDelegates UIHotBarSelectionWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    for (int slot = 0; slot < 4; ++slot) {
        // The slot is captured by value, so each key keeps its own number from 0 to 3; a reference
        // would outlive the loop variable.
        keys.Set(UIHotBarWidget::SlotKey(slot), {this, [this, slot] { return SetSelectItemToHotBarAtIndex(slot); }});
    }
    return keys;
}

void UIHotBarSelectionWindow::OnFrame() {
    MireWindow::OnFrame();
    if (!isShown || MireInput::IsGamepadActive()) return;
    for (int slot = 0; slot < 4; ++slot) {
        if (!MireInput::GetKeyDown(UIHotBarWidget::SlotKey(slot))) continue;
        SetSelectItemToHotBarAtIndex(slot);
        // One pin per frame is enough: with the keys of slots 1 and 3 pressed together, slot 1
        // wins and the window has been closed.
        return;
    }
}

// Closes and returns true even when nothing was pinned for want of an item or a save.
bool UIHotBarSelectionWindow::SetSelectItemToHotBarAtIndex(int index) {
    if (data && data->GetItem()) {
        if (const Ref<GameSave> save = MainGame::Instance()->GetGameSave()) {
            save->playerData->SetHotBarItemAtIndex(data->GetItem()->id, index);
        }
    }
    Close();
    return true;
}

bool UIHotBarSelectionWindow::OnPressedBack() {
    Close();
    return true;
}

void UIHotBarSelectionWindow::PrintTips() {
    if (mireButtonTips) mireButtonTips->Clear();
}

// The input event belongs to MireInput and not to the window, so a subscription left behind would
// go on calling this object after it closed.
void UIHotBarSelectionWindow::Close() {
    MireWindow::Close();
    MireInput::OnInputChanged.Remove(this, &UIHotBarSelectionWindow::OnInputChanged);
    if (hotBarWidget) hotBarWidget->Hide();
}

void UIHotBarSelectionWindow::TestDraw() {
    if (const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr) {
        Open(New<UIHotBarSelectionWindowData>(save, New<Item>("beer")));
    }
}

}  // namespace hollowmere
