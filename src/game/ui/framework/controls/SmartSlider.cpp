/*
 * Lets the player pick a whole number between two limits, with the slider's position, counted from
 * the minimum, as the one place the number is stored. Typing, held buttons and keys go through
 * SetValue, while dragging arrives in OnSliderChanged; both snap to the step, refresh the text and
 * report to the callback given to Open. A typed number may sit between steps until a drag, a step
 * or a limit key snaps it again. Init connects the events and Open sets the limits, and OnFrame
 * polls buttons and keys unless the player is typing.
 */
#include "game/ui/framework/controls/SmartSlider.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {

namespace {

using Hold = HoldRepeatValueChanger;

// Gives 1, -1 or 0. Several keys for one direction count once, and holding both directions cancels
// out.
int KeyDirection() {
    const int stick = Hold::GetAxisHoldDirection(false);
    const bool increase = Hold::IsAnyKeyHeld(GameKey::ItemCountWindow_Increase, GameKey::IncSlider) ||
                          Hold::IsAnyKeyHeld(GameKey::Right, GameKey::DpadRight) || stick > 0;
    const bool decrease = Hold::IsAnyKeyHeld(GameKey::ItemCountWindow_Decrease, GameKey::DecSlider) ||
                          Hold::IsAnyKeyHeld(GameKey::Left, GameKey::DpadLeft) || stick < 0;
    return increase - decrease;
}

int FastKeyDirection() {
    return Hold::IsKeyHeld(GameKey::ItemCountWindow_IncreaseFast) -
           Hold::IsKeyHeld(GameKey::ItemCountWindow_DecreaseFast);
}

}  // namespace

REFLECT(SmartSlider, Behaviour) {
    FIELD(minCounter);
    FIELD(maxCounter);
    FIELD(inputField);
    FIELD(slider);
    FIELD(minusBtn);
    FIELD(plusBtn);
    FIELD(changeValueTime);
    FIELD(holdLowChangeValueTime);
    FIELD(holdMediumChangeValueTime);
    FIELD(holdHighChangeValueTime);
    FIELD(lowSpeedChangeValue);
    FIELD(mediumSpeedChangeValue);
    FIELD(highSpeedChangeValue);
}

void SmartSlider::Init() {
    // Later calls do nothing, so a listener is not added twice. The slider is required, while the
    // input field may be missing.
    if (std::exchange(isInitialized, true)) return;
    slider->onValueChanged.Add(this, &SmartSlider::OnSliderChanged);
    if (!inputField) return;
    inputField->onValueChanged.Add(this, &SmartSlider::OnInputFieldChanged);
    inputField->onSubmit.Add(this, &SmartSlider::OnInputFieldSubmit);
    inputField->onEndEdit.Add(this, &SmartSlider::OnInputFieldEndEdit);
}

void SmartSlider::Open(int value, int minValue, int maxValue, Callback<void(int)> onChanged, bool enableInputField,
                       bool enableGameKeys, int keyStep, int step) {
    min = minValue;
    max = maxValue;
    // A step larger than the maximum has no multiple to land on and falls back to 1: a step of 5
    // with a maximum of 3 turns snapping off.
    snapStep = step > 1 && step <= max ? step : 1;
    // With snapping on, keys move by one whole lot and keyStep is ignored.
    stepForGameKeys = snapStep > 1 ? snapStep : Math::Max(keyStep, 1);
    prevValue = NOTHING_REPORTED;
    skipSnap = false;
    holdRepeat.Reset();
    fastHoldRepeat.Reset();

    // At 0 the new limits cannot move the slider, which would report a value to the last opening's callback.
    slider->SetValueWithoutNotify(0);
    slider->SetMinValue(0);
    slider->SetMaxValue(Math::Max(max - min, 0));
    slider->SetWholeNumbers(true);
    if (minCounter) minCounter->SetText(ToString(min));
    if (maxCounter) maxCounter->SetText(ToString(max));

    onValueChanged = std::move(onChanged);
    inputFieldEnabled = enableInputField;
    gameKeysEnabled = enableGameKeys;
    // Opening does not report the starting value to the callback.
    SetValue(value, false);
    if (!inputField) return;
    inputField->SetInteractable(inputFieldEnabled);
    // Written directly because RefreshInputField skips a focused field, which would keep the text
    // of the last opening.
    inputField->SetTextWithoutNotify(ToString(Value()));
}

int SmartSlider::FastStep() const {
    // Rounds ten to the nearest number of whole lots. A step of 3 gives 3 lots, so 9; a step of 4
    // gives 3 lots, so 12; a step of 25 gives none and is raised to one lot, so 25.
    const int lots = (GAMEPAD_FAST_SLIDER_CHANGE_VALUE + snapStep / 2) / snapStep;
    return Math::Max(lots, 1) * snapStep;
}

int SmartSlider::Value() const { return min + Math::RoundToInt(slider->Value()); }

int SmartSlider::ClampToRange(int value) const {
    if (max < min) throw ArgumentException(Format("The slider's minimum {} is above its maximum {}", min, max));
    return Math::Clamp(value, min, max);
}

// Clamps before snapping and moves the slider silently, so OnSliderChanged does not report the
// same change again. The callback runs even if the number ends up unchanged.
void SmartSlider::SetValue(int newValue, bool invokeCallback) {
    newValue = ClampToRange(newValue);
    if (snapStep > 1 && !skipSnap) newValue = SnapToNearest(newValue);
    slider->SetValueWithoutNotify(newValue - min);
    RefreshInputField();
    prevValue = Value();
    if (invokeCallback) onValueChanged(Value());
}

void SmartSlider::ChangeValue(int delta, bool playClickSound) {
    const int before = Value();
    SetValue(snapStep > 1 ? GetSteppedValue(before, delta) : before + delta);
    // A step that changes nothing, such as plus at the upper limit, makes no sound.
    if (playClickSound && Value() != before) UISliderClickSound::Play();
}

// Integer division drops the remainder: with a step of 5, 17 gives 15. It rounds toward zero, so
// this is a floor for values of 0 and above.
int SmartSlider::FloorToStep(int value) const { return value / snapStep * snapStep; }

int SmartSlider::CeilToStep(int value) const { return value % snapStep == 0 ? value : FloorToStep(value) + snapStep; }

// From 1 to 12 in steps of 5 the first stop is 5 and the last is 10. A range such as 7 to 9 holds
// no multiple of 5, and then the limits themselves serve as the stops.
int SmartSlider::GetFirstSnappedValue() const { return CeilToStep(min) > max ? min : CeilToStep(min); }

int SmartSlider::GetLastSnappedValue() const { return FloorToStep(max) < min ? max : FloorToStep(max); }

int SmartSlider::SnapToNearest(int value) const {
    const int lower = FloorToStep(value);
    const int upper = lower + snapStep;
    // A tie goes up: with a step of 10, 15 becomes 20. The clamp below then keeps the result on a
    // stop inside the range, so with a minimum of 1 and a step of 5, 1 becomes 5 and not 0.
    const int nearest = value - lower < upper - value ? lower : upper;
    return Math::Clamp(nearest, GetFirstSnappedValue(), GetLastSnappedValue());
}

// A delta of one lot or less goes to the next multiple in its direction: with a step of 5, 7 goes
// up to 10 or down to 5. A larger delta is added first and then rounded outward, so 7 plus 10 is
// 17 and becomes 20.
int SmartSlider::GetSteppedValue(int current, int delta) const {
    if (delta == 0) return current;
    int stepped;
    if (delta < 0) {
        stepped = -delta > snapStep ? FloorToStep(current + delta) : CeilToStep(current) - snapStep;
    } else {
        stepped = delta > snapStep ? CeilToStep(current + delta) : FloorToStep(current) + snapStep;
    }
    // From 10, with a maximum of 12 and a step of 5, the next multiple 15 is out of range and the
    // result stays 10.
    if (stepped > max) return Math::Max(current, GetLastSnappedValue());
    return stepped < min ? Math::Min(current, GetFirstSnappedValue()) : stepped;
}

void SmartSlider::OnSliderChanged(float) {
    skipSnap = false;
    if (snapStep > 1) slider->SetValueWithoutNotify(SnapToNearest(Value()) - min);
    // Dragging from 10 to 12 with a step of 5 snaps back to 10 and stays silent; at 13 it becomes
    // 15 and is reported once.
    if (Value() == prevValue) return;
    prevValue = Value();
    RefreshInputField();
    UISliderClickSound::Play();
    onValueChanged(Value());
}

bool SmartSlider::IsTyping() const { return inputField && inputField->IsFocused(); }

void SmartSlider::RefreshInputField() {
    // Text being typed is left alone, or a half-entered number would be rewritten under the
    // cursor.
    if (inputField && !IsTyping()) inputField->SetTextWithoutNotify(ToString(Value()));
}

void SmartSlider::OnInputFieldChanged(std::string text) {
    int typed = 0;
    if (!inputFieldEnabled || !Strings::TryParse(text, typed)) return;
    skipSnap = true;
    // The clamped number is compared, so with a maximum of 100, going from 150 to 1500 does not
    // report 100 a second time. Text that is not a number has already returned above and leaves
    // the value alone.
    if (ClampToRange(typed) != Value()) SetValue(typed);
    RefreshInputField();
}

void SmartSlider::OnInputFieldSubmit(std::string) {
    if (inputFieldEnabled) inputField->EndEditing();
}

void SmartSlider::OnInputFieldEndEdit(std::string text) {
    if (!inputFieldEnabled || IsTyping()) return;
    int typed = 0;
    skipSnap = true;
    // Text that is not a number, such as an empty field, becomes the minimum. With the focus gone,
    // SetValue also rewrites the text, so a typed 150 now shows the maximum of 100.
    SetValue(Strings::TryParse(text, typed) ? typed : min);
}

bool SmartSlider::IsButtonHoldActive() const { return Hold::GetPointerHoldDirection(plusBtn, minusBtn) != 0; }

void SmartSlider::OnFrame() {
    if (IsTyping()) {
        // Stops a hold from before the typing from carrying on afterwards.
        holdRepeat.Reset();
        fastHoldRepeat.Reset();
        return;
    }
    int direction = Hold::GetPointerHoldDirection(plusBtn, minusBtn);
    // The on-screen buttons come before the keys, and they work even when game keys are turned
    // off.
    if (direction == 0 && gameKeysEnabled) direction = KeyDirection();
    TickSteps(direction, Hold::WasPointerPressed(plusBtn, minusBtn));
    TickFastSteps();
    if (direction == 0 && gameKeysEnabled) ReadLimitKeys();
}

void SmartSlider::TickSteps(int direction, bool isFreshPress) {
    // Copied on every tick, so a step set by a later Open or a changed timing field applies at
    // once.
    holdRepeat.InitialStep = stepForGameKeys;
    holdRepeat.ChangeValueTime = changeValueTime;
    holdRepeat.HoldLowChangeValueTime = holdLowChangeValueTime;
    holdRepeat.HoldMediumChangeValueTime = holdMediumChangeValueTime;
    holdRepeat.HoldHighChangeValueTime = holdHighChangeValueTime;
    holdRepeat.LowSpeedChangeValue = lowSpeedChangeValue;
    holdRepeat.MediumSpeedChangeValue = mediumSpeedChangeValue;
    holdRepeat.HighSpeedChangeValue = highSpeedChangeValue;
    holdRepeat.Tick(direction, {this, &SmartSlider::OnHoldStep}, isFreshPress);
}

void SmartSlider::TickFastSteps() {
    fastHoldRepeat.InitialStep = FastStep();
    fastHoldRepeat.ChangeValueTime = changeValueTime;
    fastHoldRepeat.HoldHighChangeValueTime = 0;
    fastHoldRepeat.HighSpeedChangeValue = FastStep();
    fastHoldRepeat.Tick(gameKeysEnabled ? FastKeyDirection() : 0, {this, &SmartSlider::OnHoldStep});
}

void SmartSlider::OnHoldStep(int delta) {
    // Ends the exception for typed numbers, so stepping from a typed 7 lands on multiples again.
    skipSnap = false;
    ChangeValue(delta, !IsButtonHoldActive());  // the buttons have a sound of their own
}

void SmartSlider::ReadLimitKeys() {
    const bool toMax = MireInput::GetKeyDown(GameKey::ItemCountWindow_Max) || MireInput::GetKeyDown(GameKey::MaxSlider);
    const bool toMin = MireInput::GetKeyDown(GameKey::ItemCountWindow_Min) || MireInput::GetKeyDown(GameKey::MinSlider);
    if (!toMax && !toMin) return;
    skipSnap = false;
    // Goes to the outermost stops, not the raw limits: with a maximum of 12 and a step of 5 this
    // gives 10. If both keys go down in one frame, the maximum wins.
    SetValue(toMax ? GetLastSnappedValue() : GetFirstSnappedValue());
}

}  // namespace hollowmere
