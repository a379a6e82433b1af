/*
 * Turns raw stick axes into a filtered direction and into presses of direction keys. `Stick` polls
 * the pads itself, while `NavigationStick` is handed a vector and reports to its
 * `GamepadController`. Both keep state between calls, and the delay in `Stick` runs on frame time,
 * so it expects one update per frame.
 */
#include "game/ui/framework/input/Stick.h"

#include "game/ui/framework/input/GamepadController.h"

namespace MirelightTechnology {

void Stick::Update() {
    Vector2 reading(Pads::Axis(horizontalAxisId), Pads::Axis(verticalAxisId));
    stickDelay -= Time::DeltaTime();
    if (reading.Magnitude() < MIN_MAGNITUDE) {
        reading = {};
        stickDelay = 0;
    }
    // From (0.7, 0.7) to (-0.2, -0.2) both products are negative, so the delay starts; the
    // magnitude of about 0.28 is below 0.35 and the direction becomes zero. A push of 0.35 or more
    // gets through even during the delay.
    const bool isReversed = reading.x * direction.x < 0 && reading.y * direction.y < 0;
    if (isReversed) stickDelay = NEW_DIR_DELAY;
    const bool isRebound = stickDelay > 0 && reading.Magnitude() < OPPOSITE_DIR_MIN_MAGNITUDE;
    direction = isRebound ? Vector2() : reading;
}

void NavigationStick::Update(Vector2 stick) {
    const float value = vertical ? stick.y : stick.x;
    const float deflection = Math::Abs(value);
    if (deflection <= MIN_DEAD_ZONE) {
        waitForPress = false;
        maxValue = minValue = 0;
    } else if (maxValue == 0) {
        // A peak of 0 marks a fresh push, because a stored peak is above the dead zone of 0.4.
        SetPeak(deflection);
        controller.HandlePressing(GetKey(value));
        controller.HandleHolding(GetKey(value));
    } else {
        FollowDeflection(deflection, GetKey(value));
    }
}

// After a peak of 0.7 the lower mark is 0.5. Easing back to 0.45 moves the mark there and arms a
// new press; pushing on to 0.6 passes 0.55 and presses again. Between the mark and half of `DELTA`
// above it the key is neither pressed nor held, which keeps jitter from repeating presses.
void NavigationStick::FollowDeflection(float deflection, GameKey key) {
    if (deflection < minValue) {
        waitForPress = true;
        minValue = deflection;
        maxValue = deflection + DELTA;
        return;
    }
    if (deflection < minValue + DELTA / 2) return;

    if (std::exchange(waitForPress, false)) controller.HandlePressing(key);
    controller.HandleHolding(key);
    if (deflection > minValue + DELTA) SetPeak(deflection);
}

void NavigationStick::SetPeak(float peak) {
    maxValue = peak;
    minValue = peak - DELTA;
}

GameKey NavigationStick::GetKey(float value) const {
    if (vertical) return value > 0 ? GameKey::Up : GameKey::Down;
    return value > 0 ? GameKey::Right : GameKey::Left;
}

}  // namespace MirelightTechnology
