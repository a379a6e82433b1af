/*
 * Gives the pad buttons their numbers and lists the fields of the binding types for reflection,
 * down to the asset that holds them all. The derived bindings add only their own fields, as the
 * key and caption are listed once in BaseBinding. Field names must match the members in the
 * header.
 */
#include "game/ui/framework/input/GameBindings.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

REFLECT_ENUMERATION(GamepadButton);

// GamepadController has no physical button for None, so a binding left at None is skipped there.
ENUMERATION_MEMBER(GamepadButton, None, 0);
ENUMERATION_MEMBER(GamepadButton, B, 1);
ENUMERATION_MEMBER(GamepadButton, A, 2);
ENUMERATION_MEMBER(GamepadButton, X, 3);
ENUMERATION_MEMBER(GamepadButton, Y, 4);
ENUMERATION_MEMBER(GamepadButton, LBumper, 5);
ENUMERATION_MEMBER(GamepadButton, RBumper, 6);
ENUMERATION_MEMBER(GamepadButton, Back, 7);
ENUMERATION_MEMBER(GamepadButton, Start, 8);
ENUMERATION_MEMBER(GamepadButton, DUp, 9);
ENUMERATION_MEMBER(GamepadButton, DDown, 10);
ENUMERATION_MEMBER(GamepadButton, DLeft, 11);
ENUMERATION_MEMBER(GamepadButton, DRight, 12);
ENUMERATION_MEMBER(GamepadButton, LT, 13);
ENUMERATION_MEMBER(GamepadButton, RT, 14);
ENUMERATION_MEMBER(GamepadButton, RStick, 15);
ENUMERATION_MEMBER(GamepadButton, LStick, 16);

REFLECT_ENUM(HoldedGroupType);

REFLECT(BaseBinding, Object) {
    FIELD(gameKey);
    FIELD(localeId);
}

REFLECT(KeyBinding, BaseBinding) {
    FIELD(keyCode);
    FIELD(additionalKeyCodes);
}

REFLECT(GamepadBinding, BaseBinding) { FIELD(gamepadButton); }

REFLECT(BindingAlias) {
    FIELD(gameKey1);
    FIELD(gameKey2);
}

REFLECT(HoldableElement) {
    FIELD(gameKey);
    FIELD(groupType);
}

REFLECT(HoldedGroup) {
    FIELD(groupType);
    FIELD(timeBeforeRepeat);
    FIELD(timeRepeatPeriod);
}

REFLECT(GameBindings, Asset) {
    FIELD(keyBindings);
    FIELD(gamepadBindings);
    FIELD(canBeHoldedForRepeatPress);
    FIELD(holdedGroups);
    FIELD(bindingAliases);
}

// Compares with exactly four keys and answers false for the rest, None included. Another
// confirming or cancelling key gets this treatment only if it is added here.
bool GameBindings::KeepsItsKey(GameKey key) {
    return key == GameKey::Select || key == GameKey::Back || key == GameKey::ItemCountWindow_Apply ||
           key == GameKey::ItemCountWindow_Cancel;
}

}  // namespace MirelightTechnology
