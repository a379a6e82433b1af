#pragma once

#include <string>
#include <variant>

#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"

namespace engine {

// A key or a mouse button. Going down again while it is down is the system's key repeat.
struct KeyChanged {
    KeyCode key;
    bool down;
};

struct TextTyped {
    std::string text;
};

struct MouseMoved {
    Vector2 position;  // screen pixels from the bottom left
    // The pointer lay still on the desktop while the window moved or changed its size beneath it: it points elsewhere
    // in the picture, but nobody moved the mouse.
    bool isPointerStill = false;
};

struct WheelTurned {
    Vector2 notches;
};

struct PadConnected {
    int padId;  // real pads count up from 0, so made-up ones should be negative
    PadDescription description;
};

struct PadDisconnected {
    int padId;
};

struct PadButtonChanged {
    int padId;
    PadButton button;
    bool down;
};

struct PadAxisMoved {
    int padId;
    PadAxis axis;
    float value;
};

using DeviceEvent = std::variant<KeyChanged, TextTyped, MouseMoved, WheelTurned, PadConnected, PadDisconnected,
                                 PadButtonChanged, PadAxisMoved>;

// Queues an event for the next frame. Real devices come in the same way, so nothing can tell the two apart.
void PostDeviceEvent(DeviceEvent event);

}  // namespace engine
