#pragma once

#include <utility>

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace MirelightTechnology {

class GameKey;
class GamepadNavigationController;
class MireButton;
class MireButtonTipsStr;
class MireWindowInputController;

// A handler answers whether it consumed the key.
using GameKeyDelegates = OrderedMap<GameKey, Callback<bool()>>;

// All that a window does without knowing its record. Its object needs a canvas and a navigation controller.
class MireWindowBase : public MireWidgetBase {
public:
    // Leaves the window hidden.
    void Init() override;

    virtual void Close();
    virtual void CloseWithoutCallback();
    virtual void ShowWindow();
    virtual void HideWindow();

    bool IsShown() const { return isShown; }
    bool IsTop() const;
    bool IsShownAndTop() const { return isShown && IsTop(); }
    bool IsModalWindow() const { return isModalWindow; }
    Ref<GamepadNavigationController> GetGamepadNavigationController();
    Ref<Canvas> GetCanvas() const { return canvas; }
    // The row of key tips at the window's foot, where it has one.
    Ref<MireButtonTipsStr> ButtonTips() const { return mireButtonTips; }

    virtual bool OnPressedBack();
    virtual void UpdateGamepadDependentStuff();
    virtual void PrintTips();
    virtual void PrintTips(Ref<GamepadNavigationItem> item);

protected:
    // The foot of a window whose buttons answer: Return and Escape at the keyboard, nothing for a pad, whose buttons
    // show its own.
    void PrintSelectAndBackForTheKeyboard();
    void OnFrame() override;

    virtual void InitCloseButton(Ref<MireButton> button);
    virtual void SubscribePermanentEvents();
    virtual void OnFocusedItemChanged(Ref<GamepadNavigationItem> item);
    virtual void OnBecameVisibleInStack();
    virtual void OnBecameHiddenInStack();
    virtual GameKeyDelegates GetGameKeyDelegates();
    // Where the focus goes when a pad takes over; none is the first item.
    virtual Ref<GamepadNavigationItem> GetFocusedNavigationItem() { return {}; }

    void ChangeTipsState(bool active);
    void FitFootToItsTips();
    // Lights the first item at the keyboard where the keys hold no light: for a window whose buttons take Return
    // themselves, at the first Return; for a window the keys move in, as it opens, so the first key acts on it.
    bool LightFirstItemWithKeyboard();
    // For a window that asks something: it opens with its preferred item lit, the safe one where an answer loses
    // something, so that the first Return answers what the screen shows.
    void LightPreferredItem();
    // For a menu of plain buttons: with the keyboard, E and Space press the lit button as Return does, since a player
    // reaches for them too. A pad's A is its Select already.
    void LetInteractionAndSpacePressTheLitItem(GameKeyDelegates& keys);
    bool PressLitItemWithKeyboard();

    bool isModalWindow = true;
    Weak<MireButton> closeButton;
    std::string openSoundId;
    std::string closeSoundId;
    Weak<MireButtonTipsStr> mireButtonTips;
    Ref<MireWindowInputController> mireWindowInputController;
    Weak<Canvas> canvas;
    bool isShown = false;

private:
    REFLECTED(MireWindowBase);

    // Hands over the close callback of this opening, bound to the record, and forgets it.
    virtual Callback<> TakeCloseCallback() = 0;

    void InitInputController();
    void InitButtonTipsStr();
    void InitCanvas();
    void HandleInputChanged();
    void HandleWindowBecameVisible(Ref<MireWidgetBase> window);
    void HandleWindowBecameHidden(Ref<MireWidgetBase> window);

    Weak<GamepadNavigationController> gamepadNavigationController;
};

// A window over a record of type T. One that overrides `Open` says `using MireWindow::Open;` to keep both forms. A
// family of windows that share more than the window's own parts derives `Base` from MireWindowBase.
template <class T, class Base = MireWindowBase>
class MireWindow : public MireWidget<T, Base> {
public:
    // The window is shown before it gets the record, so its first tips are printed without one.
    virtual void Open(Ref<T> record) {
        this->ShowWindow();
        this->Draw(record);
    }
    void Open(Ref<T> record, Callback<void(Ref<T>)> onClosed) {
        Open(record);
        OnClosed = std::move(onClosed);
    }

protected:
    Callback<void(Ref<T>)> OnClosed;

private:
    Callback<> TakeCloseCallback() final {
        return {Unowned, [onClosed = std::exchange(OnClosed, {}), record = this->data] { onClosed(record); }};
    }
};

}  // namespace MirelightTechnology
