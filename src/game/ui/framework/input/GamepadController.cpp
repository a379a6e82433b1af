/*
 * Turns the state of the pads into game keys, once per frame. Bound buttons fill the pressed and
 * held keys, aliases add further keys, and held keys that are allowed to repeat are pressed again
 * in a rhythm set by their group. The left stick is reduced to one axis to drive navigation. On
 * Sony pads the touchpad can stand in for Back, and both the press and the hold checks go through
 * that choice.
 */
#include "game/ui/framework/input/GamepadController.h"

#include "game/foundation/MireTime.h"
#include "game/ui/framework/input/GamepadTypeData.h"

namespace MirelightTechnology {
namespace {

// How long the stick presses no key after it swung from one axis to the other, in seconds.
constexpr float AXIS_CHANGE_DELAY = 0.11f;

// Built on the first call, so it does not depend on the GamepadButton constants of another source
// file being initialized before this one.
const OrderedMap<GamepadButton, PadButton>& PadButtons() {
    static const OrderedMap<GamepadButton, PadButton> BUTTONS{
        {GamepadButton::X, PadButton::West},
        {GamepadButton::Y, PadButton::North},
        {GamepadButton::A, PadButton::South},
        {GamepadButton::B, PadButton::East},
        {GamepadButton::LBumper, PadButton::LeftBumper},
        {GamepadButton::RBumper, PadButton::RightBumper},
        {GamepadButton::LT, PadButton::LeftTrigger},
        {GamepadButton::RT, PadButton::RightTrigger},
        {GamepadButton::Back, PadButton::Back},
        {GamepadButton::Start, PadButton::Start},
        {GamepadButton::DUp, PadButton::Up},
        {GamepadButton::DDown, PadButton::Down},
        {GamepadButton::DLeft, PadButton::Left},
        {GamepadButton::DRight, PadButton::Right},
        {GamepadButton::RStick, PadButton::RightStick},
        {GamepadButton::LStick, PadButton::LeftStick},
    };
    return BUTTONS;
}

Ref<Pad> FindTouchpadOwner() {
    return Pads::All().Find([](const Ref<Pad>& pad) {
        return GamepadController::IsSonyDualShockOrDualSense(pad) && pad->Description().hasTouchpad;
    });
}

// Only Back is diverted, and while it is, the pad's own Back button is not read.
bool IsReadFromTouchpad(PadButton button) {
    return button == PadButton::Back && GamepadController::ShouldReplaceBackWithSonyTouchpad();
}

bool WasPressed(PadButton button) {
    return IsReadFromTouchpad(button) ? GamepadController::IsSonyTouchpadButtonDown() : Pads::WasPressed(button);
}

bool IsHeld(PadButton button) {
    return IsReadFromTouchpad(button) ? GamepadController::IsSonyTouchpadButtonHeld() : Pads::IsHeld(button);
}

}  // namespace

void GamepadController::Construct(Ref<GameBindings> bindings) { gameBindings = std::move(bindings); }

// The sticks come first because navigation uses their directions, and the buttons come before
// UpdateHolded, which drops every repeat whose key is not among the held ones.
void GamepadController::Update() {
    BaseInputController::Update();
    stick.Update();
    rightStick.Update();
    direction = stick.Direction();
    direction2 = rightStick.Direction();
    ReadButtons();
    UpdateStickNavigation();
    UpdateHolded(Time::DeltaTime());
}

void GamepadController::ReadButtons() {
    for (const Ref<GamepadBinding>& binding : gameBindings->gamepadBindings.Items()) {
        const PadButton* button = PadButtons().Find(binding->gamepadButton);
        if (!button) continue;
        if (WasPressed(*button)) HandlePressing(binding->gameKey);
        if (IsHeld(*button)) HandleHolding(binding->gameKey);
    }
}

void GamepadController::UpdateStickNavigation() {
    const Vector2 navigation = NavigationVector();
    verticalNavigation.Update(navigation);
    horizontalNavigation.Update(navigation);
}

// The stick along its stronger axis alone.
Vector2 GamepadController::NavigationVector() {
    // Centring the stick forgets the axis, so the next push starts no new delay, whichever way it
    // goes.
    if (!stick.HasDirection()) {
        lastGuiNavigationAxis = GuiNavigationAxis::None;
        return {};
    }
    // A tie counts as vertical. A direction of (0.8, 0.3) is horizontal and leaves as (0.8, 0).
    const bool isHorizontal = Math::Abs(direction.x) > Math::Abs(direction.y);
    const GuiNavigationAxis axis = isHorizontal ? GuiNavigationAxis::Horizontal : GuiNavigationAxis::Vertical;
    const GuiNavigationAxis previousAxis = std::exchange(lastGuiNavigationAxis, axis);
    if (previousAxis != GuiNavigationAxis::None && previousAxis != axis) guiNavigationDelay = AXIS_CHANGE_DELAY;

    // Tested before the time is taken off, so the frame that uses up the delay is still
    // suppressed. At 0.05 s per frame, 0.11 falls to 0.06, 0.01 and -0.04, and the fourth frame
    // gets through.
    const bool isSuppressed = guiNavigationDelay > 0;
    guiNavigationDelay -= MireTime::GetUnscaledDeltaTime();
    if (isSuppressed) return {};
    return isHorizontal ? Vector2(direction.x, 0) : Vector2(0, direction.y);
}

void GamepadController::HandlePressing(GameKey key) {
    pressedKeys.Add(key);
    // Aliases work one way and one step deep: the second key does not press the first, nor does it
    // trigger aliases of its own.
    for (const BindingAlias& alias : gameBindings->bindingAliases.Items()) {
        if (alias.gameKey1 == key) pressedKeys.Add(alias.gameKey2);
    }
}

void GamepadController::HandleHolding(GameKey key) {
    holdedKeys.AddUnique(key);
    for (const BindingAlias& alias : gameBindings->bindingAliases.Items()) {
        if (alias.gameKey1 == key) holdedKeys.AddUnique(alias.gameKey2);
    }
    // A button is reported as held every frame; without this check each frame would add another
    // repeat. Keys reached by alias get none of their own here, as HandlePressing presses them
    // along with this key.
    const bool isRepeating = holdedForRepeatPress.Any([key](const Repeat& repeat) { return repeat.key == key; });
    if (!isRepeating && CanBeHoldedForRepeatPress(key)) StartRepeating(key);
}

// A key that goes down right after a release keeps the fast rhythm.
void GamepadController::StartRepeating(GameKey key) {
    const std::optional<HoldedGroup> group = GetGroup(key);
    if (!group) return;
    // With 0.4 s before repeating and a period of 0.1 s, a key pressed 0.2 s after a release first
    // repeats after 0.1 s, and one pressed 0.5 s after it waits 0.4 s.
    const bool followsRelease = lastReleaseTime && Time::Now() - *lastReleaseTime < group->timeBeforeRepeat;
    holdedForRepeatPress.Add({key, *group, followsRelease ? group->timeRepeatPeriod : group->timeBeforeRepeat});
}

void GamepadController::UpdateHolded(float deltaTime) {
    const auto isReleased = [this](const Repeat& repeat) { return !holdedKeys.Contains(repeat.key); };
    // One release time serves all keys, so changing from one direction to another also keeps the
    // rhythm.
    if (holdedForRepeatPress.RemoveAll(isReleased) > 0) lastReleaseTime = Time::Now();

    for (Repeat& repeat : holdedForRepeatPress.Items()) {
        repeat.delay -= deltaTime;
        if (repeat.delay > 0) continue;
        HandlePressing(repeat.key);
        // The delay is set anew rather than added to, so a long frame yields one press per repeat
        // and no burst to catch up.
        repeat.delay = repeat.group.timeRepeatPeriod;
    }
}

bool GamepadController::CanBeHoldedForRepeatPress(GameKey key) const {
    return gameBindings->canBeHoldedForRepeatPress.Any([key](const auto& element) { return element.gameKey == key; });
}

// Empty if the key is not listed or its group type has no timings; StartRepeating then leaves the
// key without repeats.
std::optional<HoldedGroup> GamepadController::GetGroup(GameKey key) const {
    for (const HoldableElement& element : gameBindings->canBeHoldedForRepeatPress.Items()) {
        if (element.gameKey != key) continue;
        for (const HoldedGroup& group : gameBindings->holdedGroups.Items()) {
            if (group.groupType == element.groupType) return group;
        }
    }
    return std::nullopt;
}

// Looks at every mapped button, bound or not. Clicking a stick counts; tilting it does not.
bool GamepadController::AnyKeyDownExceptSticks() const { return PadButtons().Values().Any(WasPressed); }

void GamepadController::Vibrate(float value, float duration) {
    for (const Ref<Pad>& pad : Pads::All()) pad->Rumble({.lowMotor = value, .highMotor = value, .seconds = duration});
}

bool GamepadController::ShouldReplaceBackWithSonyTouchpad() {
    const int sonyCount = Pads::All().CountIf(IsSonyDualShockOrDualSense);
    if (!IsSonyTouchpadOverrideEnabled() || sonyCount == 0) return false;
    // With Sony pads alone the answer is yes; in a mixed set it follows the pad used last.
    return sonyCount == Pads::All().Count() || IsSonyDualShockOrDualSense(Pads::LastActive());
}

bool GamepadController::IsSonyTouchpadButtonDown() {
    const Ref<Pad> pad = FindTouchpadOwner();
    return pad && pad->WasPressed(PadButton::Touchpad);
}

bool GamepadController::IsSonyTouchpadButtonHeld() {
    const Ref<Pad> pad = FindTouchpadOwner();
    return pad && pad->IsHeld(PadButton::Touchpad);
}

bool GamepadController::IsSonyDualShockOrDualSense(const Ref<Pad>& joystick) {
    const Ref<GamepadTypeData> types = GamepadTypeData::Instance();
    // A missing pad, or type data that is not there yet, counts as not Sony.
    return joystick && types && types->GetTypeOf(*joystick).IsSony();
}

}  // namespace MirelightTechnology
