/*
 * Translates SDL's numbers for keys, mouse buttons, pad buttons, axes and pad types into the
 * engine's own enums. ToKeyCode prefers the character that the layout gives a key and falls back
 * on KeyAtPosition, which tries the runs in KEY_RUNS before its switch. Nothing is stored here, so
 * the same input gives the same answer. Input without a counterpart becomes None, an empty
 * optional or Unknown, and the handlers in SystemDevices and InputReceiver drop such keys, buttons
 * and axes.
 */
#include "engine/input/SystemKeys.h"

namespace engine {
namespace {

// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Scancode first;
    // Inclusive.
    SDL_Scancode last;
    KeyCode firstCode;
};

// A run may only cover keys that are in the same order without gaps on both sides. Zero is left
// out of the digit and keypad runs because SDL puts it after 9, while KeyCode puts it before 1.
// The function keys need two runs because SDL has other keys between F12 and F13.
constexpr KeyRun KEY_RUNS[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, KeyCode::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, KeyCode::Alpha1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, KeyCode::Keypad1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, KeyCode::F1},
    {SDL_SCANCODE_F13, SDL_SCANCODE_F15, KeyCode::F13},
};

// Does not check the range; callers make sure that the result is a real code.
KeyCode Offset(KeyCode key, int steps) { return static_cast<KeyCode>(static_cast<int>(key) + steps); }

// The key that an American keyboard has in this place.
KeyCode KeyAtPosition(SDL_Scancode position) {
    for (const KeyRun& run : KEY_RUNS) {
        // SDL_SCANCODE_C is 2 past SDL_SCANCODE_A, so it gives 97 + 2 = 99, which is KeyCode::C.
        if (position >= run.first && position <= run.last) return Offset(run.firstCode, position - run.first);
    }
    // Many of these keys have an ASCII symbol on an American layout and then never get here. Their
    // cases serve layouts that put some other character in that place.
    switch (position) {
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_CLEAR: return KeyCode::Clear;
        case SDL_SCANCODE_PAUSE: return KeyCode::Pause;
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        // SDL's symbols for keypad keys lie above ASCII, so they are told apart by position and
        // stay distinct from the number row.
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
        case SDL_SCANCODE_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_LGUI: return KeyCode::LeftWindows;
        case SDL_SCANCODE_RGUI: return KeyCode::RightWindows;
        case SDL_SCANCODE_MODE: return KeyCode::AltGr;
        case SDL_SCANCODE_HELP: return KeyCode::Help;
        case SDL_SCANCODE_PRINTSCREEN: return KeyCode::Print;
        case SDL_SCANCODE_SYSREQ: return KeyCode::SysReq;
        case SDL_SCANCODE_APPLICATION: return KeyCode::Menu;
        case SDL_SCANCODE_MENU: return KeyCode::Menu;
        // InputReceiver ignores None, so an unlisted key does nothing.
        default: return KeyCode::None;
    }
}

}  // namespace

// A key is what is printed on it. The number row (symbols on a French keyboard) and letters outside ASCII go by
// position instead, so that every layout can reach the default bindings.
KeyCode ToKeyCode(const SDL_Keysym& key) {
    // SDL numbers this row 1 to 9 and then 0, so the range from 1 to 0 covers all ten keys.
    const bool isInNumberRow = key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0;
    // Symbols up to Delete (127) are ASCII, and KeyCode uses the same numbers, so they can be
    // cast. On a French keyboard the key in the American Q's place has the symbol 97 and becomes
    // A. A German ö is 246, so it goes by position and becomes Semicolon. Arrows and function keys
    // have symbols far above 127 and go by position too.
    const bool isAscii = key.sym > SDLK_UNKNOWN && key.sym <= SDLK_DELETE;
    return isAscii && !isInNumberRow ? static_cast<KeyCode>(key.sym) : KeyAtPosition(key.scancode);
}

// SDL counts left, middle, right from 1, while KeyCode has left, right, middle, so right and
// middle are matched by name and the others by offset. Button 4 becomes Mouse3.
KeyCode MouseButtonToKeyCode(int button) {
    if (button == SDL_BUTTON_RIGHT) return KeyCode::Mouse1;
    if (button == SDL_BUTTON_MIDDLE) return KeyCode::Mouse2;
    const KeyCode key = Offset(KeyCode::Mouse0, button - SDL_BUTTON_LEFT);
    // Keeps buttons with high numbers out of the pad codes: button 8 would give 323 + 7 = 330,
    // which is JoystickButton0, and becomes None instead.
    return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6 ? key : KeyCode::None;
}

// The triggers have no case here because SDL reports them as axes; Pad::SetAxis turns them into
// button presses. SDL's A, B, X and Y stand for places on the pad, since OpenPads turns button
// labels off.
std::optional<PadButton> ToPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftBumper;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightBumper;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_TOUCHPAD: return PadButton::Touchpad;
        default: return std::nullopt;
    }
}

// Only names the axis. Scaling the value and turning y upwards is left to PostPadAxis.
std::optional<PadAxis> ToPadAxis(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

// Several SDL types may share one family, so the exact model can't be told from the result. Types
// without a case, including those SDL does not recognise, become Unknown.
PadFamily ToPadFamily(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360: return PadFamily::Xbox;
        case SDL_CONTROLLER_TYPE_XBOXONE: return PadFamily::Xbox;
        case SDL_CONTROLLER_TYPE_PS3: return PadFamily::DualShock;
        case SDL_CONTROLLER_TYPE_PS4: return PadFamily::DualShock;
        case SDL_CONTROLLER_TYPE_PS5: return PadFamily::DualSense;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return PadFamily::SwitchPro;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT: return PadFamily::JoyConLeft;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT: return PadFamily::JoyConRight;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadFamily::JoyConPair;
        default: return PadFamily::Unknown;
    }
}

}  // namespace engine
