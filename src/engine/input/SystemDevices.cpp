/*
 * Turns SDL events into DeviceEvents and carries requests for text input and rumble back to SDL.
 * PostEvents drains the queue, Post picks a handler by event type, and the handler translates
 * SDL's numbers with the SystemKeys functions before queueing the result through PostDeviceEvent.
 * Nothing changes in Input or Pads until InputReceiver takes those reports in. Held keys and the
 * last pointer place are remembered here between events, and Close clears both.
 */
#include "engine/input/SystemDevices.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/Input.h"
#include "engine/input/InputReceiver.h"
#include "engine/input/SystemKeys.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// What each key meant when it went down, so that a change of layout cannot leave it stuck.
std::array<KeyCode, SDL_NUM_SCANCODES> codeOfHeldKey{};

// Only a fresh press looks the key up. Repeats and the release post the code stored at that press,
// so a key that went down as A comes up as A even if the layout changed in between. A release with
// no press before it posts None, which InputReceiver ignores.
void PostKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    KeyCode& key = codeOfHeldKey.at(event.keysym.scancode);
    if (down && !event.repeat) key = ToKeyCode(event.keysym);
    PostDeviceEvent(KeyChanged{key, down});
}

// Where the pointer last lay on the desktop. It stays put there while the window moves or changes its size beneath it.
std::optional<std::pair<int, int>> lastPointerOnDesktop;

// The window's corner plus the pointer's place in it. The window system's own idea of the pointer is no use here: it
// may be a copy taken at the last hand movement, older than a pointer that was set down elsewhere.
std::pair<int, int> PointerOnDesktop(const SDL_MouseMotionEvent& event) {
    // With the window's corner at (100, 50), a pointer at (20, 30) lies at (120, 80). If the
    // window moves 10 to the right, the pointer is reported at (10, 30), which is still (120, 80).
    std::pair<int, int> corner{0, 0};
    SDL_Window* window = SDL_GetWindowFromID(event.windowID);
    if (window) SDL_GetWindowPosition(window, &corner.first, &corner.second);
    return {corner.first + event.x, corner.second + event.y};
}

// Also stores the place for the next comparison, so call it once for each motion event. The first
// motion is never still, as there is nothing to compare it with.
bool IsPointerStillOnTheDesktop(const SDL_MouseMotionEvent& event) {
    const std::pair<int, int> pointer = PointerOnDesktop(event);
    const bool isStill = lastPointerOnDesktop == pointer;
    lastPointerOnDesktop = pointer;
    return isStill;
}

void PostMouseMotion(const SDL_MouseMotionEvent& event) {
    PostDeviceEvent(MouseMoved{Window::ToScreenPoint(event.x, event.y), IsPointerStillOnTheDesktop(event)});
}

void PostMouseButton(const SDL_MouseButtonEvent& event) {
    // The position goes first, so that the pointer is already in place when the click is taken in.
    PostDeviceEvent(MouseMoved{Window::ToScreenPoint(event.x, event.y)});
    PostDeviceEvent(KeyChanged{MouseButtonToKeyCode(event.button), event.state == SDL_PRESSED});
}

PadDescription Describe(SDL_GameController* controller) {
    // The GUID is written as 32 hex digits and a closing zero.
    std::array<char, 33> guid;
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(controller)), guid.data(), guid.size());
    // SDL returns null for a controller without a name, and a std::string can't be built from
    // null.
    const char* name = SDL_GameControllerName(controller);
    return {
        .name = name ? name : "",
        .hardwareGuid = guid.data(),
        .family = ToPadFamily(SDL_GameControllerGetType(controller)),
        .hasTouchpad = SDL_GameControllerHasButton(controller, SDL_CONTROLLER_BUTTON_TOUCHPAD) == SDL_TRUE,
        .canRumble = SDL_GameControllerHasRumble(controller) == SDL_TRUE,
    };
}

void ConnectPad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("Can't open a pad: {}", SDL_GetError());
        return;
    }
    // SDL announces a new pad by its device index, but later events name it by instance id, so the
    // id is what gets posted.
    PostDeviceEvent(PadConnected{SDL_JoystickGetDeviceInstanceID(deviceIndex), Describe(controller)});
}

void DisconnectPad(int padId) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(padId));
    PostDeviceEvent(PadDisconnected{padId});
}

void PostPadButton(const SDL_ControllerButtonEvent& event) {
    const std::optional<PadButton> button = ToPadButton(event.button);
    // Buttons that PadButton has no name for are dropped.
    if (button) PostDeviceEvent(PadButtonChanged{event.which, *button, event.state == SDL_PRESSED});
}

void PostPadAxis(const SDL_ControllerAxisEvent& event) {
    const std::optional<PadAxis> axis = ToPadAxis(event.axis);
    if (!axis) return;
    const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    // SDL's range is -32768 to 32767, so the lowest value gives slightly less than -1;
    // Pad::SetAxis clamps it. SDL's stick y grows downwards, hence the change of sign below.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    PostDeviceEvent(PadAxisMoved{event.which, *axis, pointsDown ? -value : value});
}

void Post(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return PostDeviceEvent(TextTyped{event.text.text});
        case SDL_MOUSEMOTION: return PostMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button);
        case SDL_MOUSEWHEEL: return PostDeviceEvent(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_CONTROLLERDEVICEADDED: return ConnectPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return DisconnectPad(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return PostPadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return PostPadAxis(event.caxis);
    }
}

// Levels above 1 count as 1, and 0 or less stops the motor. A level of 0.5 gives 32767.
Uint16 ToMotorSpeed(float level) { return level > 0 ? std::min(level, 1.0f) * SDL_MAX_UINT16 : 0; }

}  // namespace

void SystemDevices::Open() {
    // Requests made before the window was open did not reach SDL, so the current wish is passed on
    // again here.
    SetTextInputActive(Input::IsSystemTextInputOn());
    if (!Window::IsHeadless()) OpenPads();
}

void SystemDevices::OpenPads() {
    // The hint is set before the subsystem starts, so it already holds for pads that are plugged
    // in at that moment.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // by position, whatever the letters on the pad
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Pads are not available: {}", SDL_GetError());
}

void SystemDevices::Close() {
    codeOfHeldKey = {};
    lastPointerOnDesktop = std::nullopt;
    InputReceiver::Reset();
}

void SystemDevices::PostEvents() {
    if (!Window::IsOpen()) return;
    // The range starts at SDL_KEYDOWN, so events with lower numbers, such as quit and window
    // events, stay in the queue for others. SDL_PeepEvents does not gather new events itself; they
    // must have been pumped before.
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_LASTEVENT) > 0) Post(event);
}

void SystemDevices::SetTextInputActive(bool active) {
    if (!Window::IsOpen()) return;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SystemDevices::Rumble(int padId, const PadRumble& rumble) {
    // Null once the pad's controller is closed, which happens before its Pad leaves the list.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(padId);
    if (!controller) return;

    // SDL takes a duration of 0 to mean for ever.
    const int milliseconds = std::max(Math::RoundToInt(rumble.seconds * 1000), 1);
    SDL_GameControllerRumble(controller, ToMotorSpeed(rumble.lowMotor), ToMotorSpeed(rumble.highMotor), milliseconds);
}

}  // namespace engine
