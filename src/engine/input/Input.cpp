#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/input/InputReceiver.h"
#include "engine/input/SystemDevices.h"

namespace engine {
namespace {

constexpr int FIRST_PAD_CODE = static_cast<int>(KeyCode::JoystickButton0);
static_assert(static_cast<int>(KeyCode::JoystickButton16) == FIRST_PAD_CODE + PAD_BUTTON_COUNT - 1);

// What lasts for one frame only.
struct FrameInput {
    std::bitset<FIRST_PAD_CODE> pressedOrRepeated;
    Vector2 mouseDelta;
    Vector2 wheelDelta;
    std::string typedText;
    bool hasEditingPress = false;
    bool hasPressBesideModifiers = false;
};

std::vector<DeviceEvent> waitingEvents;

std::array<ButtonState, FIRST_PAD_CODE> keys;
FrameInput frame;
std::optional<Vector2> mousePosition;
bool isTextInputActive = false;
bool isTextInputOffered = false;
InputDevice activeDevice = InputDevice::KeyboardAndMouse;

// Codes come from stored settings, so they may be any number.
bool IsKeyOrMouseButton(KeyCode key) { return key > KeyCode::None && key < KeyCode::JoystickButton0; }

// The keys held to change what another key does.
bool IsModifier(KeyCode key) { return key >= KeyCode::RightShift && key <= KeyCode::AltGr; }

// The keys a text field reads besides what they type.
bool EditsText(KeyCode key) {
    static constexpr std::array EDITING_KEYS{
        KeyCode::Backspace,  KeyCode::Delete,  KeyCode::Return,    KeyCode::KeypadEnter, KeyCode::LeftArrow,
        KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::Home,        KeyCode::End};
    return std::ranges::find(EDITING_KEYS, key) != EDITING_KEYS.end();
}

bool Ask(KeyCode key, bool (ButtonState::*keyQuestion)() const, bool (*padQuestion)(PadButton)) {
    const int code = static_cast<int>(key);
    if (IsKeyOrMouseButton(key)) return (keys[code].*keyQuestion)();

    const bool isPadButton = code >= FIRST_PAD_CODE && code < FIRST_PAD_CODE + PAD_BUTTON_COUNT;
    return isPadButton && padQuestion(static_cast<PadButton>(code - FIRST_PAD_CODE));
}

}  // namespace

REFLECT_ENUM(InputDevice);
REFLECT_ENUM_RANGE(KeyCode, 0, FIRST_PAD_CODE + PAD_BUTTON_COUNT);

std::span<const KeyCode> AllKeyCodes() {
    static const std::vector<KeyCode> codes = EnumValues<KeyCode>();
    return std::span(codes).subspan(1);
}

void PostDeviceEvent(DeviceEvent event) { waitingEvents.push_back(std::move(event)); }

namespace {

// Quick clicks and taps may come several to a frame. The frame takes in reports up to the first that would change a
// key a second time, that would press a second key, that would bring typed text and an editing key together, or that
// would let go of Ctrl, Shift or Alt after a key pressed under it; that one and all after it wait, in their order, for
// the next frame, so every press and release is seen, keys act in the order they came, and a field edits in that order.
void TakeInEventsOfThisFrame() {
    const std::vector<DeviceEvent> events = std::exchange(waitingEvents, {});
    auto event = events.begin();
    const auto mustWait = [](const DeviceEvent& report) {
        return InputReceiver::WouldChangeAgain(report) || InputReceiver::WouldPressASecondKey(report) ||
               InputReceiver::WouldMixTextAndEditing(report) || InputReceiver::WouldLetGoOfAModifierTooSoon(report);
    };
    for (; event != events.end() && !mustWait(*event); ++event) {
        Guarded([&] { std::visit(InputReceiver(), *event); });
    }
    waitingEvents.insert(waitingEvents.begin(), event, events.end());
}

}  // namespace

void InputReceiver::BeginFrame() {
    frame = {};
    for (ButtonState& key : keys) key.BeginFrame();
    Pads::BeginFrame();
}

void InputReceiver::Reset() {
    waitingEvents.clear();
    keys = {};
    frame = {};
    mousePosition.reset();
    isTextInputActive = false;
    isTextInputOffered = false;
    activeDevice = InputDevice::KeyboardAndMouse;
    Pads::DisconnectAll();
}

bool InputReceiver::WouldChangeAgain(const DeviceEvent& event) {
    if (const auto* key = std::get_if<KeyChanged>(&event); key && IsKeyOrMouseButton(key->key)) {
        return keys[static_cast<int>(key->key)].WouldChangeAgain(key->down);
    }
    if (const auto* button = std::get_if<PadButtonChanged>(&event)) {
        return Pads::WouldChangeAgain(button->padId, button->button, button->down);
    }
    return false;
}

bool InputReceiver::WouldLetGoOfAModifierTooSoon(const DeviceEvent& event) {
    const auto* key = std::get_if<KeyChanged>(&event);
    return key && !key->down && IsModifier(key->key) && frame.hasPressBesideModifiers;
}

bool InputReceiver::WouldPressASecondKey(const DeviceEvent& event) {
    const auto* key = std::get_if<KeyChanged>(&event);
    if (!key || !key->down || !IsKeyOrMouseButton(key->key) || IsModifier(key->key)) return false;
    return frame.hasPressBesideModifiers;
}

bool InputReceiver::WouldMixTextAndEditing(const DeviceEvent& event) {
    if (std::holds_alternative<TextTyped>(event)) return frame.hasEditingPress;
    const auto* key = std::get_if<KeyChanged>(&event);
    return key && key->down && EditsText(key->key) && !frame.typedText.empty();
}

void InputReceiver::operator()(const KeyChanged& event) const {
    if (!IsKeyOrMouseButton(event.key)) return;
    const int code = static_cast<int>(event.key);
    keys[code].Set(event.down);
    if (!event.down) return;

    frame.pressedOrRepeated.set(code);
    frame.hasEditingPress = frame.hasEditingPress || EditsText(event.key);
    frame.hasPressBesideModifiers = frame.hasPressBesideModifiers || !IsModifier(event.key);
    activeDevice = InputDevice::KeyboardAndMouse;
}

// Kept whether or not a field has the keyboard yet: a click earlier in the frame may be giving it one.
void InputReceiver::operator()(const TextTyped& event) const { frame.typedText += event.text; }

void InputReceiver::operator()(const MouseMoved& event) const {
    // The first report only says where the pointer has been lying.
    const Vector2 previous = mousePosition.value_or(event.position);
    mousePosition = event.position;
    if (event.position == previous || event.isPointerStill) return;

    frame.mouseDelta += event.position - previous;
    activeDevice = InputDevice::KeyboardAndMouse;
}

void InputReceiver::operator()(const WheelTurned& event) const {
    frame.wheelDelta += event.notches;
    activeDevice = InputDevice::KeyboardAndMouse;
}

void InputReceiver::operator()(const PadConnected& event) const { Pads::Connect(event.padId, event.description); }

void InputReceiver::operator()(const PadDisconnected& event) const {
    Pads::Disconnect(event.padId);
    if (!Pads::LastActive()) activeDevice = InputDevice::KeyboardAndMouse;
}

void InputReceiver::operator()(const PadButtonChanged& event) const {
    if (Pads::SetButton(event.padId, event.button, event.down)) activeDevice = InputDevice::Pad;
}

void InputReceiver::operator()(const PadAxisMoved& event) const {
    if (Pads::SetAxis(event.padId, event.axis, event.value)) activeDevice = InputDevice::Pad;
}

bool Input::IsHeld(KeyCode key) { return Ask(key, &ButtonState::IsHeld, &Pads::IsHeld); }

bool Input::WasPressed(KeyCode key) { return Ask(key, &ButtonState::WasPressed, &Pads::WasPressed); }

bool Input::WasReleased(KeyCode key) { return Ask(key, &ButtonState::WasReleased, &Pads::WasReleased); }

bool Input::WasPressedOrRepeated(KeyCode key) {
    return IsKeyOrMouseButton(key) ? frame.pressedOrRepeated.test(static_cast<int>(key)) : WasPressed(key);
}

bool Input::IsAnyKeyHeld() { return std::ranges::any_of(AllKeyCodes(), &IsHeld); }

bool Input::WasAnyKeyPressed() { return std::ranges::any_of(AllKeyCodes(), &WasPressed); }

bool Input::IsShiftHeld() { return IsHeld(KeyCode::LeftShift) || IsHeld(KeyCode::RightShift); }

bool Input::IsControlHeld() { return IsHeld(KeyCode::LeftControl) || IsHeld(KeyCode::RightControl); }

Vector2 Input::MousePosition() { return mousePosition.value_or(Vector2()); }

Vector2 Input::MouseDelta() { return frame.mouseDelta; }

Vector2 Input::WheelDelta() { return frame.wheelDelta; }

const std::string& Input::TypedText() {
    static const std::string NOTHING;
    return isTextInputActive ? frame.typedText : NOTHING;
}

bool Input::IsTextInputActive() { return isTextInputActive; }

bool Input::IsSystemTextInputOn() { return isTextInputActive || isTextInputOffered; }

void Input::SetTextInputActive(bool active) {
    const bool wasOn = IsSystemTextInputOn();
    isTextInputActive = active;
    if (wasOn != IsSystemTextInputOn()) SystemDevices::SetTextInputActive(!wasOn);
}

void Input::SetTextInputOffered(bool offered) {
    const bool wasOn = IsSystemTextInputOn();
    isTextInputOffered = offered;
    if (wasOn != IsSystemTextInputOn()) SystemDevices::SetTextInputActive(!wasOn);
}

void Input::BeginFrame() {
    const InputDevice deviceBefore = activeDevice;
    SystemDevices::PostEvents();

    InputReceiver::BeginFrame();
    TakeInEventsOfThisFrame();
    if (activeDevice != deviceBefore) Guarded([] { OnActiveDeviceChanged(activeDevice); });
}

}  // namespace engine
