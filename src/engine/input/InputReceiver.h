#pragma once

// Private to this folder: the way from the devices to the state that `Input` and `Pads` show.

#include "engine/input/DeviceEvent.h"

namespace engine {

class InputReceiver {
public:
    static void BeginFrame();
    // Lets go of every key, button and pad, and drops the reports not yet taken in.
    static void Reset();
    // Whether the frame has already seen this key or button change this way, or both ways.
    static bool WouldChangeAgain(const DeviceEvent& event);
    // Whether the report would put typed text and a key that edits text into one frame. A field reads a frame's text
    // before its editing keys, so both in one frame would be done out of the order they were typed in.
    static bool WouldMixTextAndEditing(const DeviceEvent& event);
    // Whether the report lets go of Ctrl, Shift or Alt in a frame where another key went down: that key was pressed
    // under it, as a shortcut whose keys all came between two frames would otherwise not be.
    static bool WouldLetGoOfAModifierTooSoon(const DeviceEvent& event);
    // Whether the report presses a key, other than Ctrl, Shift or Alt, in a frame where another such key went down
    // already. A frame does not tell which of its keys came first, so a menu would read "Down, Return" typed between
    // two frames as pressing the lit button and moving on, in whatever order it asks its keys.
    static bool WouldPressASecondKey(const DeviceEvent& event);

    void operator()(const KeyChanged& event) const;
    void operator()(const TextTyped& event) const;
    void operator()(const MouseMoved& event) const;
    void operator()(const WheelTurned& event) const;
    void operator()(const PadConnected& event) const;
    void operator()(const PadDisconnected& event) const;
    void operator()(const PadButtonChanged& event) const;
    void operator()(const PadAxisMoved& event) const;
};

}  // namespace engine
