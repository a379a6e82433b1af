/*
 * Turns a held plus or minus input into value changes sent to a callback: one step at the press,
 * then repeats that grow with the time held. The static helpers reduce buttons, stick and keys to
 * a direction or a yes or no, and Tick takes the direction frame by frame. The current direction
 * and two timers carry the state between frames: one timer picks the step size, the other spaces
 * the repeats.
 */
#include "game/ui/framework/controls/HoldRepeatValueChanger.h"

#include "engine/input/Input.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {

namespace {

// Summed frame times can fall a hair short of a mark, which would put a step off by one frame.
constexpr float TIME_TOLERANCE = 1e-5f;

bool HasReached(float time, float mark) { return time >= mark - TIME_TOLERANCE; }

int SignOf(int direction) { return Math::Clamp(direction, -1, 1); }

bool IsHeld(const Ref<MireButton>& button) {
    return button && button->IsActiveAndEnabled() && button->Interactable() && button->IsPointerHeld();
}

}  // namespace

int HoldRepeatValueChanger::GetPointerHoldDirection(const Ref<MireButton>& plusButton,
                                                    const Ref<MireButton>& minusButton) {
    // Both held give 1 - 1 = 0, which Tick takes as a release.
    return IsHeld(plusButton) - IsHeld(minusButton);
}

bool HoldRepeatValueChanger::WasPointerPressed(const Ref<MireButton>& plusButton, const Ref<MireButton>& minusButton) {
    const auto wasPressed = [](const Ref<MireButton>& button) {
        return IsHeld(button) && button->WasPointerPressedThisFrame();
    };
    return wasPressed(plusButton) || wasPressed(minusButton);
}

int HoldRepeatValueChanger::GetAxisHoldDirection(bool vertical) {
    const float deflection = vertical ? MireInput::GetDirection().y : MireInput::GetDirection().x;
    return (deflection > AxisDeadZone) - (deflection < -AxisDeadZone);
}

bool HoldRepeatValueChanger::IsKeyHeld(GameKey key) {
    return key && (MireInput::GetKey(key) || MireInput::GetKeyDown(key));
}

bool HoldRepeatValueChanger::IsAnyKeyHeld(GameKey key1, GameKey key2) { return IsKeyHeld(key1) || IsKeyHeld(key2); }

bool HoldRepeatValueChanger::IsShiftHeld() { return Input::IsShiftHeld(); }

// Shift lifts even a step of 0 to ShiftStep, so repeats then begin at the first ChangeValueTime
// instead of waiting for HoldLowChangeValueTime.
int HoldRepeatValueChanger::WithShift(int step) const { return IsShiftHeld() ? Math::Max(step, ShiftStep) : step; }

int HoldRepeatValueChanger::GetStartStep() const { return WithShift(InitialStep); }

void HoldRepeatValueChanger::Press(int direction, const DeltaCallback& onDelta) {
    // Pressing the direction already held does nothing, so a running hold keeps its timers.
    if (direction != 0 && onDelta && SignOf(direction) != currentDirection) Start(SignOf(direction), onDelta);
}

void HoldRepeatValueChanger::Tick(int direction, const DeltaCallback& onDelta, bool isFreshPress) {
    if (direction == 0 || !onDelta) {
        Reset();
    } else if (SignOf(direction) == currentDirection && !isFreshPress) {
        UpdateHold(onDelta);
    } else {
        Start(SignOf(direction), onDelta);
    }
}

void HoldRepeatValueChanger::Reset() {
    currentDirection = 0;
    holdTimer = 0;
    changeValueTimer = 0;
}

void HoldRepeatValueChanger::Start(int sign, const DeltaCallback& onDelta) {
    Reset();
    currentDirection = sign;
    onDelta(sign * GetStartStep());
}

void HoldRepeatValueChanger::UpdateHold(const DeltaCallback& onDelta) {
    holdTimer += Time::UnscaledDeltaTime();
    changeValueTimer += Time::UnscaledDeltaTime();
    if (!HasReached(changeValueTimer, ChangeValueTime)) return;
    // With the defaults and frames of 0.1 s, the step is 0 at 0.2 s and 0.4 s, and the first
    // repeat comes at 0.6 s.
    changeValueTimer = 0;
    if (const int step = WithShift(RepeatStep()); step > 0) onDelta(step * currentDirection);
}

int HoldRepeatValueChanger::RepeatStep() const {
    // Longest mark first, since a hold of 4 s has passed the shorter marks too.
    if (HasReached(holdTimer, HoldHighChangeValueTime)) return HighSpeedChangeValue;
    if (HasReached(holdTimer, HoldMediumChangeValueTime)) return MediumSpeedChangeValue;
    return HasReached(holdTimer, HoldLowChangeValueTime) ? LowSpeedChangeValue : 0;
}

}  // namespace hollowmere
