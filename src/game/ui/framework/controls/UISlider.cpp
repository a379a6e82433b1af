/*
 * Steps a setting up or down by buttons or keys, either along a numeric slider or through a list
 * of texts. Both controls take key presses through StepByKeys, which calls back into their own
 * increase and decrease methods. Each change then passes through one method, UpdateValue or
 * UpdateField, which writes the label and reports to the owner. Initialize has to run before the
 * first step, because it supplies the callback and the range or the texts.
 */
#include "game/ui/framework/controls/UISlider.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {

namespace {

constexpr float FULL_SCALE = 100;

bool WasPressed(const List<GameKey>& keys, GameKey usualKey, GameKey arrow) {
    // A list of custom keys replaces both the usual key and the arrow, rather than adding to them.
    if (keys.IsEmpty()) return MireInput::GetKeyDown(usualKey) || MireInput::GetKeyDown(arrow);
    return keys.Any([](GameKey key) { return MireInput::GetKeyDown(key); });
}

}  // namespace

void UISliderClickSound::Play() {
    constexpr float MinInterval = 0.045f;
    // The time is shared by all controls, so quick steps on different ones are thinned out
    // together. Starting at -1 lets a sound through even at time 0.
    static float lastPlayTime = -1;
    if (Time::UnscaledTime() - lastPlayTime < MinInterval) return;
    lastPlayTime = Time::UnscaledTime();
    MireAudio::PlayAndForget("gui_hover");
}

REFLECT(UISteppedControl, Behaviour) {
    FIELD(increaseButton);
    FIELD(decreaseButton);
    FIELD(amountLabel);
    FIELD(gamepadNavigationItem);
    FIELD(decreaseKeys);
    FIELD(increaseKeys);
}

void UISteppedControl::StepByKeys() {
    if (!gamepadNavigationItem || !gamepadNavigationItem->IsFocused()) return;
    if (WasPressed(decreaseKeys, GameKey::DecSlider, GameKey::Left)) DecreaseSlider();
    if (WasPressed(increaseKeys, GameKey::IncSlider, GameKey::Right)) IncreaseSlider();
}

REFLECT(UISlider, UISteppedControl) {
    FIELD(slider);
    FIELD(step);
}

void UISlider::OnCreate() {
    increaseButton->onClick.Add(this, [this] { Step(1, true); });
    decreaseButton->onClick.Add(this, [this] { Step(-1, true); });
    slider->onValueChanged.Add(this, &UISlider::UpdateValue);
}

void UISlider::Initialize(Callback<void(float)> onChanged, float currentValue, float stepSize) {
    onChangedCallback = std::move(onChanged);
    step = stepSize;
    // Zero fits under any maximum, so no old position is left out of range when the maximum
    // changes.
    slider->SetValueWithoutNotify(0);
    // The slider counts in steps, not in values: with a step of 10 the maximum is 10, and a value
    // of 70 sits at position 7. The step must not be zero.
    slider->SetMaxValue(FULL_SCALE / step);
    slider->SetValueWithoutNotify(currentValue / step);
    amountLabel->SetText(ToString(currentValue));
}

void UISlider::Step(int delta, bool silently) {
    suppressClickSound = silently;
    // The change reaches UpdateValue through onValueChanged, and the flag silences only what is
    // reported before SetValue returns.
    slider->SetValue(slider->Value() + delta);
    suppressClickSound = false;
}

void UISlider::UpdateValue(float position) {
    const float value = position * step;
    amountLabel->SetText(ToString(value));
    onChangedCallback(value);
    if (!suppressClickSound) UISliderClickSound::Play();
}

REFLECT(UISwitchButton, UISteppedControl) {
    FIELD(headerLabel);
    FIELD(loopNavigation);
}

void UISwitchButton::OnCreate() {
    increaseButton->onClick.Add(this, &UISwitchButton::IncreaseSlider);
    decreaseButton->onClick.Add(this, &UISwitchButton::DecreaseSlider);
}

void UISwitchButton::OnFrame() {
    if (isInteractable) StepByKeys();
}

void UISwitchButton::Initialize(Callback<void(int)> onChanged, List<std::string> texts, int index,
                                const std::string& header, List<GameKey> previousKeys, List<GameKey> nextKeys,
                                bool loop) {
    onChangedCallback = std::move(onChanged);
    fields = std::move(texts);
    decreaseKeys = std::move(previousKeys);
    increaseKeys = std::move(nextKeys);
    loopNavigation = loop;
    // The loop setting must be in place by now, since UpdateField refreshes the buttons from it.
    // The owner is not called for its own starting value.
    UpdateField(index, false);
    if (headerLabel && !header.empty()) headerLabel->SetText(header);
}

void UISwitchButton::UpdateField(int index, bool fireCallback) {
    currentFieldIndex = Math::Clamp(index, 0, fields.Count() - 1);
    amountLabel->SetText(CurrentFieldData());
    if (fireCallback) onChangedCallback(currentFieldIndex);
    RefreshButtons();
}

bool UISwitchButton::CanStep(int delta) const {
    // With looping on, a single text can still be stepped: it lands on itself and is reported
    // again.
    return !fields.IsEmpty() && (loopNavigation || fields.HasIndex(currentFieldIndex + delta));
}

void UISwitchButton::Step(int delta) {
    // Adding the count keeps the index from going negative: of three texts, a step back from 0
    // gives (0 - 1 + 3) % 3 = 2. CanStep has already ruled out an empty list, and so a division by
    // zero.
    if (CanStep(delta)) UpdateField((currentFieldIndex + delta + fields.Count()) % fields.Count());
}

void UISwitchButton::ReinitLabels(List<std::string> texts) {
    fields = std::move(texts);
    // The position is kept, or clamped to the last text if the new list is shorter.
    UpdateField(currentFieldIndex, false);
}

// Changes only what is shown. The index and the texts stay, and the next UpdateField overwrites
// the label.
void UISwitchButton::SetCustomLabelText(std::string text) { amountLabel->SetText(std::move(text)); }

void UISwitchButton::SetIsInteractable(bool value) {
    isInteractable = value;
    RefreshButtons();
}

void UISwitchButton::RefreshButtons() {
    decreaseButton->SetInteractable(isInteractable && CanStep(-1));
    increaseButton->SetInteractable(isInteractable && CanStep(1));
}

}  // namespace hollowmere
