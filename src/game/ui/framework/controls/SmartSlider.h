#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/framework/controls/HoldRepeatValueChanger.h"

namespace engine {
class Slider;
class TextField;
class TextLabel;
}  // namespace engine

namespace hollowmere {

// Picks a whole number by slider, typing, buttons and keys, optionally in multiples of a step.
class SmartSlider : public Behaviour {
public:
    static constexpr int GAMEPAD_FAST_SLIDER_CHANGE_VALUE = 10;

    void Init();
    void Open(int value, int minValue, int maxValue, Callback<void(int)> onChanged, bool enableInputField = true,
              bool enableGameKeys = true, int keyStep = 1, int step = 1);

    int Value() const;
    // The lot the count moves by: 1, or the step it was opened with where the most it can reach holds a whole lot.
    int SnapStep() const { return snapStep; }
    // What the fast keys move the count by: about ten, in whole lots where the count comes in lots.
    int FastStep() const;
    void SetValue(int newValue, bool invokeCallback = true);
    void ChangeValue(int delta, bool playClickSound = true);
    bool IsButtonHoldActive() const;

    int SnapToNearest(int value) const;
    int GetSteppedValue(int current, int delta) const;
    int GetFirstSnappedValue() const;
    int GetLastSnappedValue() const;
    int FloorToStep(int value) const;
    int CeilToStep(int value) const;

private:
    REFLECTED(SmartSlider);
    static constexpr int NOTHING_REPORTED = -9999;

    void OnFrame() override;

    void OnSliderChanged(float position);
    void OnInputFieldChanged(std::string text);
    void OnInputFieldSubmit(std::string text);
    void OnInputFieldEndEdit(std::string text);

    int ClampToRange(int value) const;
    bool IsTyping() const;
    void RefreshInputField();
    void TickSteps(int direction, bool isFreshPress);
    void TickFastSteps();
    void OnHoldStep(int delta);
    void ReadLimitKeys();

    Weak<TextLabel> minCounter;
    Weak<TextLabel> maxCounter;
    Weak<TextField> inputField;
    Weak<Slider> slider;  // runs from 0 to max - min
    Weak<MireButton> minusBtn;
    Weak<MireButton> plusBtn;

    float changeValueTime = 0.2f;
    float holdLowChangeValueTime = 0.5f;
    float holdMediumChangeValueTime = 2;
    float holdHighChangeValueTime = 4;
    int lowSpeedChangeValue = 1;
    int mediumSpeedChangeValue = 5;
    int highSpeedChangeValue = 10;

    int min = 0;
    int max = 0;
    int stepForGameKeys = 1;
    int snapStep = 1;
    int prevValue = NOTHING_REPORTED;
    bool isInitialized = false;
    bool inputFieldEnabled = false;
    bool gameKeysEnabled = false;
    bool skipSnap = false;  // a typed value stays as it was typed
    HoldRepeatValueChanger holdRepeat;
    HoldRepeatValueChanger fastHoldRepeat;
    Callback<void(int)> onValueChanged;
};

}  // namespace hollowmere
