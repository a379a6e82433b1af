#pragma once

#include "engine/input/Pad.h"
#include "game/ui/framework/input/GameKey.h"

namespace MirelightTechnology {

class GamepadController;

// A thumb stick with a dead zone. After a snap through the middle it ignores the rebound of the spring.
class Stick {
public:
    static constexpr float NEW_DIR_DELAY = 0.05f;  // seconds
    static constexpr float MIN_MAGNITUDE = 0.1f;
    static constexpr float OPPOSITE_DIR_MIN_MAGNITUDE = 0.35f;

    Stick(PadAxis horizontalAxisId, PadAxis verticalAxisId)
        : horizontalAxisId(horizontalAxisId), verticalAxisId(verticalAxisId) {}

    void Update();
    Vector2 Direction() const { return direction; }
    bool HasDirection() const { return direction.Magnitude() > 0; }

private:
    Vector2 direction;
    PadAxis horizontalAxisId;
    PadAxis verticalAxisId;
    float stickDelay = 0;
};

// Makes presses of two opposite direction keys from one axis. Easing the stick back and pushing it on presses anew.
class NavigationStick {
public:
    static constexpr float MIN_DEAD_ZONE = 0.4f;
    static constexpr float DELTA = 0.2f;

    NavigationStick(bool vertical, GamepadController& controller) : vertical(vertical), controller(controller) {}

    void Update(Vector2 stick);
    GameKey GetKey(float value) const;

private:
    void FollowDeflection(float deflection, GameKey key);
    void SetPeak(float peak);

    bool vertical;
    GamepadController& controller;
    float maxValue = 0;  // the recent peak; 0 inside the dead zone
    float minValue = 0;
    bool waitForPress = false;
};

}  // namespace MirelightTechnology
