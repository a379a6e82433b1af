/*
 * Holds the connected pads and their button and axis state, and answers for one pad or for all of
 * them read as one. InputReceiver drives it: Pads::BeginFrame starts the frame on every button,
 * then the frame's reports arrive through Connect, SetButton, SetAxis and Disconnect, which find
 * their pad by id. The two setters also remember the pad touched last and tell InputReceiver
 * whether to make pads the active device.
 */
#include "engine/input/Pad.h"

#include "engine/input/SystemDevices.h"

namespace engine {
namespace {

// A trigger lets go lower than it takes hold, so that a shaky finger does not press it again and again.
constexpr float TRIGGER_PRESS_POINT = 0.5f;
constexpr float TRIGGER_RELEASE_POINT = 0.4f;
// Worn sticks rest off centre; less than this is not the player's doing.
constexpr float DELIBERATE_DEFLECTION = 0.3f;

List<Ref<Pad>> connectedPads;
Ref<Pad> lastActivePad;

// The result is empty when no connected pad has this id, so callers test it before use.
Ref<Pad> FindPad(int id) {
    return connectedPads.Find([&](const Ref<Pad>& pad) { return pad->Id() == id; });
}

bool AnyPad(bool (Pad::*question)(PadButton) const, PadButton button) {
    for (const Ref<Pad>& pad : connectedPads) {
        if (((*pad).*question)(button)) return true;
    }
    return false;
}

std::optional<PadButton> ButtonOfTrigger(PadAxis axis) {
    if (axis == PadAxis::LeftTrigger) return PadButton::LeftTrigger;
    if (axis == PadAxis::RightTrigger) return PadButton::RightTrigger;
    return std::nullopt;
}

}  // namespace

REFLECT_ENUM(PadButton);
REFLECT_ENUM(PadAxis);
REFLECT_ENUM(PadFamily);

bool Pad::IsHeld(PadButton button) const { return buttons.at(static_cast<int>(button)).IsHeld(); }

bool Pad::WasPressed(PadButton button) const { return buttons.at(static_cast<int>(button)).WasPressed(); }

bool Pad::WasReleased(PadButton button) const { return buttons.at(static_cast<int>(button)).WasReleased(); }

float Pad::Axis(PadAxis axis) const { return axes.at(static_cast<int>(axis)); }

Vector2 Pad::LeftStick() const { return {Axis(PadAxis::LeftX), Axis(PadAxis::LeftY)}; }

Vector2 Pad::RightStick() const { return {Axis(PadAxis::RightX), Axis(PadAxis::RightY)}; }

void Pad::Rumble(PadRumble rumble) {
    if (!description.canRumble) return;
    lastRumble = rumble;
    SystemDevices::Rumble(id, rumble);
}

void Pad::SetButton(PadButton button, bool down) { buttons.at(static_cast<int>(button)).Set(down); }

// Triggers also act as buttons. At 0.5 the button goes down, at 0.45 it stays as it was, and below
// 0.4 it comes up. Sticks have no such button.
void Pad::SetAxis(PadAxis axis, float value) {
    axes.at(static_cast<int>(axis)) = std::clamp(value, -1.0f, 1.0f);

    const std::optional<PadButton> trigger = ButtonOfTrigger(axis);
    if (trigger && value >= TRIGGER_PRESS_POINT) SetButton(*trigger, true);
    if (trigger && value < TRIGGER_RELEASE_POINT) SetButton(*trigger, false);
}

const List<Ref<Pad>>& Pads::All() { return connectedPads; }

Ref<Pad> Pads::LastActive() { return lastActivePad; }

bool Pads::IsHeld(PadButton button) { return AnyPad(&Pad::IsHeld, button); }

bool Pads::WasPressed(PadButton button) { return AnyPad(&Pad::WasPressed, button); }

bool Pads::WasReleased(PadButton button) { return AnyPad(&Pad::WasReleased, button); }

// Compares sizes but returns the signed reading: 0.3 and -0.8 give -0.8. On a tie the pad
// connected first wins, and without pads the result is 0.
float Pads::Axis(PadAxis axis) {
    float furthest = 0;
    for (const Ref<Pad>& pad : connectedPads) {
        if (std::abs(pad->Axis(axis)) > std::abs(furthest)) furthest = pad->Axis(axis);
    }
    return furthest;
}

void Pads::BeginFrame() {
    for (const Ref<Pad>& pad : connectedPads) {
        for (ButtonState& button : pad->buttons) button.BeginFrame();
    }
}

void Pads::Connect(int id, const PadDescription& description) {
    if (FindPad(id)) return;
    const Ref<Pad> pad = New<Pad>();
    pad->id = id;
    pad->description = description;
    connectedPads.Add(pad);
    // Raised after the pad is in the list, so listeners already find it in All().
    OnConnected(pad);
}

void Pads::Disconnect(int id) {
    const Ref<Pad> pad = FindPad(id);
    if (!pad) return;

    // Others may still hold a Ref to this pad, so its state is emptied as well as its place in the
    // list.
    pad->buttons = {};
    pad->axes = {};
    connectedPads.Remove(pad);
    if (lastActivePad == pad) lastActivePad = {};
    OnDisconnected(pad);
}

void Pads::DisconnectAll() {
    // Disconnect removes from connectedPads, so the loop walks a snapshot.
    for (const Ref<Pad>& pad : connectedPads.Snapshot()) Guarded([&] { Disconnect(pad->Id()); });
}

bool Pads::SetButton(int id, PadButton button, bool down) {
    const Ref<Pad> pad = FindPad(id);
    if (!pad) return false;

    pad->SetButton(button, down);
    if (down) lastActivePad = pad;
    return down;
}

bool Pads::WouldChangeAgain(int id, PadButton button, bool down) {
    const Ref<Pad> pad = FindPad(id);
    return pad && pad->buttons.at(static_cast<int>(button)).WouldChangeAgain(down);
}

// Small readings are stored too, but only 0.3 or more in either direction marks the pad as
// touched. A trigger at 0.35 therefore counts as touched without being pressed.
bool Pads::SetAxis(int id, PadAxis axis, float value) {
    const Ref<Pad> pad = FindPad(id);
    if (!pad) return false;

    pad->SetAxis(axis, value);
    const bool isDeliberate = std::abs(value) >= DELIBERATE_DEFLECTION;
    if (isDeliberate) lastActivePad = pad;
    return isDeliberate;
}

}  // namespace engine
