/*
 * Shows an action with its key and lets a keyboard row capture a new one. Initialize or
 * InitializedForGamepad sets the row up; a click then starts ChangeBinding, OnFrame waits for a
 * permitted key, and SubmitChanges writes it straight into the KeyBinding before it calls the
 * owner. The owner can then undo the change with RestoreKeyBeforeCapture, or end a running capture
 * with CancelBindingCapture. Gamepad rows only display their binding.
 */
#include "game/ui/windows/menus/settings/UIGameBindingElement.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {
namespace {

constexpr std::string_view CAPTURING_TEXT = "...";

// Both ends count. The F1 to F12 test relies on those codes being consecutive numbers.
bool IsBetween(KeyCode key, KeyCode first, KeyCode last) {
    return static_cast<int>(key) >= static_cast<int>(first) && static_cast<int>(key) <= static_cast<int>(last);
}

}  // namespace

REFLECT(UIGameBindingElement, Behaviour) {
    FIELD(actionLabel);
    FIELD(keyLabel);
    FIELD(recordObject);
    FIELD(button);
    FIELD(layoutElement);
}

std::string UIGameBindingElement::GetTextForKeyCode(KeyCode keyCode) {
    return MireInput::GetControllerIconLibrary()->GetKeycodeString(keyCode);
}

// Keys that the system or the game keeps for itself, and the button that presses the rows.
bool UIGameBindingElement::IsForbiddenKey(KeyCode keyCode) {
    switch (keyCode) {
        case KeyCode::Pause:
        case KeyCode::Escape:
        case KeyCode::BackQuote:
        case KeyCode::Tilde:
        case KeyCode::Numlock:
        case KeyCode::ScrollLock:
        case KeyCode::RightCommand:
        case KeyCode::LeftCommand:
        case KeyCode::LeftWindows:
        case KeyCode::RightWindows:
        case KeyCode::Print:
        case KeyCode::Break:
        case KeyCode::Menu:
        case KeyCode::Mouse0: return true;
        default: return IsBetween(keyCode, KeyCode::F1, KeyCode::F12);
    }
}

// Judges the key a row has now, while IsForbiddenKey judges the key it is to get. A row bound to
// F5 can therefore be changed, though F5 cannot be picked as a new key.
bool UIGameBindingElement::CanBeRebound(KeyCode keyCode) {
    return keyCode != KeyCode::Escape && keyCode != KeyCode::Mouse0;
}

void UIGameBindingElement::Initialize(Ref<KeyBinding> binding, Callback<void(Ref<UIGameBindingElement>)> onSubmit,
                                      Callback<> onChanging, Callback<> onCancel) {
    // The same row may have served a gamepad binding before, so height, mode, marker and button
    // are all set again.
    layoutElement->SetMinHeight(KEYBOARD_ROW_HEIGHT);
    keyBinding = std::move(binding);
    isForGamepad = false;
    isChanging = false;
    actionLabel->SetText(MireLocBase::L(keyBinding->localeId));
    UpdateKeyLabel();
    recordObject->SetActive(false);
    if (!CanBeRebound(keyBinding->keyCode)) {
        // A fixed row keeps no callbacks from an earlier use, and its hidden button cannot start a
        // capture.
        onSubmitBinding = {};
        onChangingBinding = {};
        onCancelBinding = {};
        button->GetSceneObject()->SetActive(false);
        return;
    }
    onSubmitBinding = std::move(onSubmit);
    onChangingBinding = std::move(onChanging);
    onCancelBinding = std::move(onCancel);
    // Without this, a row set up twice would run ChangeBinding twice for one click.
    button->onClick.Clear();
    button->onClick.Add(this, &UIGameBindingElement::ChangeBinding);
    button->GetSceneObject()->SetActive(true);
}

void UIGameBindingElement::InitializedForGamepad(const Ref<GamepadBinding>& gamepadBinding) {
    layoutElement->SetMinHeight(GAMEPAD_ROW_HEIGHT);
    // With no key binding, UpdateKeyLabel does nothing and leaves the icon id in the label.
    keyBinding = {};
    isForGamepad = true;
    isChanging = false;
    actionLabel->SetText(MireLocBase::L(gamepadBinding->localeId));
    keyLabel->SetText(ControllerIconLibrary::GetPadIconId(gamepadBinding->gameKey));
    button->GetSceneObject()->SetActive(false);
    recordObject->SetActive(false);
}

void UIGameBindingElement::ChangeBinding() {
    recordObject->SetActive(true);
    isChanging = true;
    captureStartFrame = Time::FrameCount();
    keyLabel->SetText(std::string(CAPTURING_TEXT));
    onChangingBinding();
}

void UIGameBindingElement::OnFrame() {
    // The frame in which the capture began is passed over: a capture started in frame 100 takes
    // keys from frame 101 on.
    if (!isChanging || isForGamepad || Time::FrameCount() == captureStartFrame) return;
    const std::optional<KeyCode> pressed = FirstKeyDownThisFrame();
    // A forbidden key does not end the capture; the row goes on waiting.
    if (!pressed || IsForbiddenKey(*pressed)) return;
    // Cleared before the owner is told, so that a CancelBindingCapture called from its handler
    // finds nothing to cancel.
    isChanging = false;
    SubmitChanges(*pressed);
}

// When several keys go down together, the lowest code decides.
std::optional<KeyCode> UIGameBindingElement::FirstKeyDownThisFrame() const {
    // The choice of the lowest code rests on AllKeyCodes listing the codes in rising order.
    for (const KeyCode key : AllKeyCodes()) {
        if (Input::WasPressed(key)) return key;
    }
    return std::nullopt;
}

void UIGameBindingElement::SubmitChanges(KeyCode newKey) {
    // The old key has to be kept before it is overwritten. Going from E to R stores E here, and
    // RestoreKeyBeforeCapture puts E back if the owner turns R down.
    keyBeforeCapture = keyBinding->keyCode;
    keyBinding->keyCode = newKey;
    UpdateKeyLabel();
    recordObject->SetActive(false);
    // Comes last, so the owner sees the new key in the binding and may restore the old one at
    // once.
    onSubmitBinding(this);
}

// During a capture just the label has changed and not the binding, so writing the label again
// brings the old key's text back. Without a running capture nothing happens, and onCancelBinding
// is not called.
void UIGameBindingElement::CancelBindingCapture() {
    if (!isChanging) return;
    isChanging = false;
    recordObject->SetActive(false);
    UpdateKeyLabel();
    onCancelBinding();
}

void UIGameBindingElement::RestoreKeyBeforeCapture() {
    keyBinding->keyCode = keyBeforeCapture;
    UpdateKeyLabel();
}

void UIGameBindingElement::UpdateKeyLabel() {
    if (keyBinding) keyLabel->SetText(GetTextForKeyCode(keyBinding->keyCode));
}

void UIGameBindingElement::ChangeIsAvailable(bool value) { button->SetInteractable(value); }

}  // namespace hollowmere
