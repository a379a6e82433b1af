/*
 * Turns accepted clicks into a button's event or a toggle's change of state, where the checkmark
 * follows isOn.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"

namespace engine {

REFLECT(Button, Selectable) { FIELD(onClick); }

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) onClick();
}

REFLECT(Toggle, Selectable) {
    FIELD(isOn);
    FIELD(checkmark);
    FIELD(onValueChanged);
    METHOD(SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    // Runs last, so listeners find the new state and checkmark in place.
    onValueChanged(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (checkmark) checkmark->SetEnabled(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Brings the checkmark in line with the stored state without calling listeners.
    SetIsOnWithoutNotify(isOn);
}

}  // namespace engine
