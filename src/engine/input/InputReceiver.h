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
