#pragma once

#include "game/ui/framework/input/BaseInputController.h"

namespace MirelightTechnology {

class GameBindings;

// Reads the keyboard and the mouse.
class KeyboardController : public BaseInputController {
public:
    enum class MovementType {
        Default,           // by the direction keys
        MouseOnly,         // towards the mouse while its left button is held
        MouseAndKeyboard,  // towards the mouse while a direction key is held
    };

    static constexpr float DEAD_ZONE_RADIUS = 50;      // pixels around the middle of the screen
    static constexpr float DOUBLE_CLICK_DELAY = 0.5f;  // seconds

    void Construct(Ref<GameBindings> gameBindings);
    void Update() override;

    MovementType CurrentMovementType() const { return currentMovementType; }
    void SetCurrentMovementType(MovementType value) { currentMovementType = value; }

    // Positive when the wheel turns towards the player.
    float MouseScrollDelta() const { return mouseScrollDelta; }
    void EraseMouseControl() { mouseScrollDelta = 0; }

private:
    void ReadBindings();
    void DetectDoubleClick();
    Vector2 ReadDirection() const;
    Vector2 DirectionOfKeys() const;

    std::optional<float> lastClickTime;  // of a click that may become the first of a pair
    Ref<GameBindings> bindings;
    MovementType currentMovementType = MovementType::Default;
    float mouseScrollDelta = 0;
};

}  // namespace MirelightTechnology
