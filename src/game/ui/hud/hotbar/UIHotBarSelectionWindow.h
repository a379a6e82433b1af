/*
 * Declares the record and the window of the slot picker. The record carries the item to pin
 * together with the data for the hot bar shown inside the window, and the window reaches that bar
 * and its item cells through weak references. Pinning ends in the bar's own code, which closes
 * this window.
 */
#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class GameSave;
class Item;
class UIHotBarWidget;
class UIHotBarWidgetData;
class UIItemCell;

class UIHotBarSelectionWindowData : public MireWidgetDataBase {
public:
    void Construct(const Ref<GameSave>& gameSave, Ref<Item> item);

    Ref<Item> GetItem() const { return item; }
    Ref<UIHotBarWidgetData> HotBarWidgetData() const { return hotBarWidgetData; }

private:
    Ref<Item> item;
    // Record for the embedded bar, kept apart from the item above.
    Ref<UIHotBarWidgetData> hotBarWidgetData;
};

// Picks the hot bar slot for an item: a press on a slot, or its key, pins the item there.
class UIHotBarSelectionWindow : public MireWindow<UIHotBarSelectionWindowData> {
public:
    using MireWindow::Open;
    void Open(Ref<UIHotBarSelectionWindowData> record) override;
    void ShowWindow() override;
    void Redraw() override;
    // UIHotBarWidget calls this itself once a press on a slot has stored the pin.
    void Close() override;
    bool OnPressedBack() override;
    using MireWindowBase::PrintTips;
    void PrintTips() override;
    void TestDraw() override;

    bool SetSelectItemToHotBarAtIndex(int index);

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    void OnFrame() override;

private:
    REFLECTED(UIHotBarSelectionWindow);

    void OnInputChanged();
    void DrawItem(const Ref<UIItemCell>& cell) const;

    Weak<UIHotBarWidget> hotBarWidget;
    Weak<Transform> hotBarKeyboardPos;
    Weak<Transform> hotBarGamepadPos;
    Weak<UIItemCell> itemKeyboard;
    Weak<UIItemCell> itemGamepad;
};

}  // namespace hollowmere
