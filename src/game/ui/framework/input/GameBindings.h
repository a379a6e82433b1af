#pragma once

#include "engine/input/KeyCode.h"
#include "game/foundation/MireSingletonSO.h"
#include "game/ui/framework/input/GameKey.h"

namespace MirelightTechnology {

// Named as on an Xbox pad.
class GamepadButton : public Enumeration {
public:
    using Enumeration::Enumeration;

    static const GamepadButton None, B, A, X, Y, LBumper, RBumper, Back, Start, DUp, DDown, DLeft, DRight, LT, RT,
        RStick, LStick;
};

class BaseBinding : public Object {
public:
    GameKey gameKey;
    std::string localeId;  // its caption in the settings
};

class KeyBinding : public BaseBinding {
public:
    KeyCode keyCode = KeyCode::None;
    List<KeyCode> additionalKeyCodes;  // all must be held for a press to count
};

class GamepadBinding : public BaseBinding {
public:
    GamepadButton gamepadButton = GamepadButton::None;
};

// The first key also stands for the second.
struct BindingAlias {
    GameKey gameKey1;
    GameKey gameKey2;
};

enum class HoldedGroupType { Navigation, Tabs, Slider };

// A pad key that repeats its press while it is held.
struct HoldableElement {
    GameKey gameKey;
    HoldedGroupType groupType = HoldedGroupType::Navigation;
};

struct HoldedGroup {
    HoldedGroupType groupType = HoldedGroupType::Navigation;
    float timeBeforeRepeat = 0;  // seconds
    float timeRepeatPeriod = 0;
};

// Which key and which button do what. The controllers read it every frame, so a change counts from the next one.
class GameBindings : public MireSingletonSO<GameBindings> {
public:
    List<Ref<KeyBinding>> keyBindings;
    List<Ref<GamepadBinding>> gamepadBindings;
    List<HoldableElement> canBeHoldedForRepeatPress;
    List<HoldedGroup> holdedGroups;
    List<BindingAlias> bindingAliases;

    // The keys that answer and leave every window. Binding an action to one of their keys shares it with them instead
    // of taking it away, so a keyboard player can never be locked out of the windows.
    static bool KeepsItsKey(GameKey key);
};

}  // namespace MirelightTechnology
