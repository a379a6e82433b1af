#pragma once

#include "game/ui/framework/input/BaseInputController.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/Stick.h"

namespace MirelightTechnology {

// Reads all connected pads as one. The left stick also presses the direction keys.
class GamepadController : public BaseInputController {
public:
    void Construct(Ref<GameBindings> bindings);
    void Update() override;

    // Both report the key together with its aliases.
    void HandlePressing(GameKey key);
    void HandleHolding(GameKey key);

    bool AnyKeyDownExceptSticks() const;
    void Vibrate(float value, float duration);

    bool CanBeHoldedForRepeatPress(GameKey key) const;
    std::optional<HoldedGroup> GetGroup(GameKey key) const;

    // On PlayStation pads the click of the touchpad takes the place of the Back button.
    static constexpr bool IsSonyTouchpadOverrideEnabled() { return true; }
    static bool ShouldReplaceBackWithSonyTouchpad();
    static bool IsSonyTouchpadButtonDown();
    static bool IsSonyTouchpadButtonHeld();
    static bool IsSonyDualShockOrDualSense(const Ref<Pad>& joystick);

private:
    enum class GuiNavigationAxis { None, Vertical, Horizontal };

    struct Repeat {
        GameKey key;
        HoldedGroup group;
        float delay = 0;  // seconds until its next press
    };

    void ReadButtons();
    void UpdateStickNavigation();
    Vector2 NavigationVector();
    void StartRepeating(GameKey key);
    void UpdateHolded(float deltaTime);

    Ref<GameBindings> gameBindings;
    Stick stick{PadAxis::LeftX, PadAxis::LeftY};
    Stick rightStick{PadAxis::RightX, PadAxis::RightY};
    NavigationStick verticalNavigation{true, *this};
    NavigationStick horizontalNavigation{false, *this};
    float guiNavigationDelay = 0;
    GuiNavigationAxis lastGuiNavigationAxis = GuiNavigationAxis::None;
    List<Repeat> holdedForRepeatPress;
    std::optional<float> lastReleaseTime;  // of any key that repeats
};

}  // namespace MirelightTechnology
