#pragma once

#include "engine/input/Pad.h"

namespace engine {

// The real keyboard, mouse and pads. For the main loop and this folder; the game reads `Input` and `Pads`.
class SystemDevices {
public:
    // Needs the window. Pads are left out of runs without a display, where one lying on the desk would disturb tests.
    static void Open();
    static void OpenPads();
    // At the end of a run: nothing stays held or connected, so that a later run starts as the program did.
    static void Close();

    // Posts a `DeviceEvent` for everything that the system has reported.
    static void PostEvents();

    static void SetTextInputActive(bool active);
    static void Rumble(int padId, const PadRumble& rumble);
};

}  // namespace engine
