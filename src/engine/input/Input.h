#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class InputDevice { KeyboardAndMouse, Pad };

// Keyboard and mouse as they were at the start of this frame. Reading consumes nothing, and every step of the frame
// sees the same state. A tap shorter than a frame is held for one frame, so it is never lost.
class Input {
public:
    static bool IsHeld(KeyCode key);
    static bool WasPressed(KeyCode key);
    static bool WasReleased(KeyCode key);
    // Also true each time the system repeats a held key: for editing text.
    static bool WasPressedOrRepeated(KeyCode key);
    static bool IsAnyKeyHeld();
    static bool WasAnyKeyPressed();

    // Either of the two keys.
    static bool IsShiftHeld();
    static bool IsControlHeld();

    // Screen pixels from the bottom left.
    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    // Notches turned in this frame; y is positive away from the player, x to the right.
    static Vector2 WheelDelta();

    // What was typed in this frame, while text input is on. The system only reports text while text input is on or
    // offered, since that may bring up an input method.
    static const std::string& TypedText();
    static bool IsTextInputActive();
    static void SetTextInputActive(bool active);
    // A text field is on screen. The system then reports text even before a field takes the keyboard, so that keys
    // typed in the frame of the click that focuses it are kept.
    static void SetTextInputOffered(bool offered);
    // Whether the system is asked to report text: while text input is on or offered.
    static bool IsSystemTextInputOn();

    // The device that the player touched last.
    static inline Event<InputDevice> OnActiveDeviceChanged;

    // For the main loop: takes in what the devices have reported since the last frame.
    static void BeginFrame();
};

}  // namespace engine
