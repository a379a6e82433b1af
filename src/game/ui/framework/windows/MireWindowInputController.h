#pragma once

#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace MirelightTechnology {

// Runs one window's key table while that window is on top, and switches its focus navigation with it.
class MireWindowInputController : public Object {
public:
    void Construct(Ref<GamepadNavigationController> navigation, GameKeyDelegates windowKeys,
                   Callback<Ref<GamepadNavigationItem>()> getFocused = {});

    const std::optional<NavigationItems>& CustomNavigationItems() const { return customNavigationItems; }

    void Enable(bool restoreFocused);
    void Disable(bool rememberFocused);
    void UpdateGamepadDependentStuff();
    void Update();
    // Moves the focus one step, or with the keyboard lights the window's first item while nothing has the focus. A
    // window that takes an arrow for itself hands it on here where it has no use for it.
    bool Navigate(GUIDirection direction, GameKey key);
    // With the keyboard and nothing lit, lights the window's first item as the first arrow key does, and answers
    // whether it did. So the first Return of a window shows where the next one goes.
    bool LightFirstItemWithKeyboard();
    // Lights the window's preferred item, or else its first, with the keyboard as with a pad, whatever was lit before:
    // a window that asks something opens so, and its first Return answers.
    void LightPreferredItem();

    // Presses the lit item, or the one under a resting pointer, which looks lit; with the keyboard and neither, lights
    // the first.
    bool SelectFocusedItem();

private:
    void AddNavigationKey(GameKey key, GUIDirection direction);
    // With the keyboard the focus lights up at the first arrow key and goes out when the mouse moves, so that the
    // pointer's hover and the keys' focus never show at once.
    void DropKeyboardFocusWhenThePointerActs();
    // And the other way round: a control under a pointer lying still gives its hover look and tooltip up to the
    // control that the keys light, until the mouse acts again.
    void SetTheRestingPointersHoverAside();
    // With the keyboard and nothing lit, the item of this window under the pointer shows the hover's light, so the
    // keys start from it: it takes the keys' light, and the answer is whether there was one.
    bool LightHoveredItemWithKeyboard();
    Ref<GamepadNavigationItem> HoveredItem() const;
    Ref<GamepadNavigationItem> SelectableAround(Ref<GamepadNavigationItem> item) const;
    static Ref<GamepadNavigationItem> ItemAround(const Ref<GamepadNavigationItem>& item);
    bool HasKeyboardFocus() const;
    void RestoreKeyboardFocus();

    Weak<GamepadNavigationController> gamepadNavigationController;
    std::optional<NavigationItems> customNavigationItems;
    GameKeyDelegates gameKeyDelegates;
    bool isActive = false;
    int rememberedGroup = 0;
    bool wasLitByKeys = false;  // the keys' focus was on when another window covered this one
    Callback<Ref<GamepadNavigationItem>()> getFocusedAction;
};

}  // namespace MirelightTechnology
