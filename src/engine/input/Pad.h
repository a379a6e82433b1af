#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/ButtonState.h"

namespace engine {

// Face buttons are named by position: `South` is A on an Xbox pad and the cross on a PlayStation pad.
enum class PadButton {
    South,
    East,
    West,
    North,
    LeftBumper,
    RightBumper,
    Back,
    Start,
    LeftStick,
    RightStick,
    LeftTrigger,
    RightTrigger,
    Up,
    Down,
    Left,
    Right,
    Touchpad,
};
constexpr int PAD_BUTTON_COUNT = static_cast<int>(PadButton::Touchpad) + 1;

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
constexpr int PAD_AXIS_COUNT = static_cast<int>(PadAxis::RightTrigger) + 1;

enum class PadFamily { Unknown, Xbox, DualShock, DualSense, SwitchPro, JoyConLeft, JoyConRight, JoyConPair };

struct PadDescription {
    std::string name = "Pad";
    std::string hardwareGuid;  // the same for every pad of one model on one kind of connection
    PadFamily family = PadFamily::Xbox;
    bool hasTouchpad = false;
    bool canRumble = true;
};

struct PadRumble {
    float lowMotor = 0;   // 0 to 1
    float highMotor = 0;  // 0 to 1
    float seconds = 0;
};

// One controller, as it was at the start of this frame. Once unplugged it reports nothing.
class Pad : public Object {
public:
    int Id() const { return id; }
    const PadDescription& Description() const { return description; }
    PadFamily Family() const { return description.family; }

    bool IsHeld(PadButton button) const;
    bool WasPressed(PadButton button) const;
    bool WasReleased(PadButton button) const;

    // Sticks run from -1 to 1 with y up and no dead zone; triggers from 0 to 1.
    float Axis(PadAxis axis) const;
    Vector2 LeftStick() const;
    Vector2 RightStick() const;

    // Replaces the running rumble. Does nothing on a pad without motors.
    void Rumble(PadRumble rumble);
    const PadRumble& LastRumble() const { return lastRumble; }

private:
    friend class Pads;

    void SetButton(PadButton button, bool down);
    void SetAxis(PadAxis axis, float value);

    int id = 0;
    PadDescription description;
    std::array<ButtonState, PAD_BUTTON_COUNT> buttons{};
    std::array<float, PAD_AXIS_COUNT> axes{};
    PadRumble lastRumble;
};

// The connected pads, and all of them read as one.
class Pads {
public:
    // In the order they were plugged in.
    static const List<Ref<Pad>>& All();
    // The connected pad that was touched last; none before any was.
    static Ref<Pad> LastActive();

    static bool IsHeld(PadButton button);
    static bool WasPressed(PadButton button);
    static bool WasReleased(PadButton button);
    // The reading that is furthest from rest.
    static float Axis(PadAxis axis);

    static inline Event<Ref<Pad>> OnConnected;
    static inline Event<Ref<Pad>> OnDisconnected;

private:
    friend class InputReceiver;

    static void BeginFrame();
    static void Connect(int id, const PadDescription& description);
    static void Disconnect(int id);
    static void DisconnectAll();
    // Both answer whether the player really touched the pad, as opposed to letting go or a stick drifting.
    static bool SetButton(int id, PadButton button, bool down);
    static bool WouldChangeAgain(int id, PadButton button, bool down);
    static bool SetAxis(int id, PadAxis axis, float value);
};

}  // namespace engine
