#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class LayoutElement;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadBinding;
class KeyBinding;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// One row of the controls: an action and its key, which a keyboard row can capture anew.
class UIGameBindingElement : public Behaviour {
public:
    static constexpr float KEYBOARD_ROW_HEIGHT = 20;
    static constexpr float GAMEPAD_ROW_HEIGHT = 30;

    void Initialize(Ref<KeyBinding> binding, Callback<void(Ref<UIGameBindingElement>)> onSubmitBinding,
                    Callback<> onChangingBinding, Callback<> onCancelBinding);
    void InitializedForGamepad(const Ref<GamepadBinding>& gamepadBinding);
    void ChangeBinding();
    void SubmitChanges(KeyCode newKey);
    void CancelBindingCapture();
    // Puts back the key that the row had before its last capture.
    void RestoreKeyBeforeCapture();
    void UpdateKeyLabel();
    void ChangeIsAvailable(bool value);

    static std::string GetTextForKeyCode(KeyCode keyCode);
    static bool IsForbiddenKey(KeyCode keyCode);
    static bool CanBeRebound(KeyCode keyCode);

    const Ref<KeyBinding>& GetKeyBinding() const { return keyBinding; }
    bool IsChanging() const { return isChanging; }
    KeyCode KeyBeforeCapture() const { return keyBeforeCapture; }

private:
    REFLECTED(UIGameBindingElement);

    void OnFrame() override;
    std::optional<KeyCode> FirstKeyDownThisFrame() const;

    Weak<TextLabel> actionLabel;
    Weak<TextLabel> keyLabel;
    Weak<SceneObject> recordObject;
    Weak<MireButton> button;
    Weak<LayoutElement> layoutElement;
    Ref<KeyBinding> keyBinding;
    Callback<void(Ref<UIGameBindingElement>)> onSubmitBinding;
    Callback<> onChangingBinding;
    Callback<> onCancelBinding;
    bool isChanging = false;
    bool isForGamepad = false;
    int captureStartFrame = -1;  // the press that starts a capture is not its key
    KeyCode keyBeforeCapture = KeyCode::None;
};

}  // namespace hollowmere
