/*
 * Mirrors an outside condition in a check mark by asking the getter every frame and after each
 * click, so the mark follows changes made elsewhere too.
 */
#include "game/ui/framework/controls/ToggleButton.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(ToggleButton, Behaviour) {
    FIELD(mireButton);
    FIELD(toggle);
}

void ToggleButton::Init(Callback<bool()> isOn, Callback<> onClick) {
    getter = std::move(isOn);
    // Clearing first lets Init run again without a click reaching the earlier handlers.
    mireButton->onClick.Clear();
    mireButton->onClick.Add(onClick);
    mireButton->onClick.Add(this, &ToggleButton::Refresh);
    Refresh();
    SetInteractable(true);
}

void ToggleButton::Refresh() {
    if (getter) toggle->SetIsOn(getter());
}

void ToggleButton::SetInteractable(bool isInteractable) { mireButton->SetInteractable(isInteractable); }

}  // namespace hollowmere
