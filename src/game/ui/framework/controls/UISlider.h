#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/ui/framework/input/GameKey.h"

namespace engine {
class Slider;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

namespace UISliderClickSound {
// Stays silent when it has only just played.
void Play();
}  // namespace UISliderClickSound

// A setting that is stepped by two buttons, and by keys while it has the focus, which the pad or the arrow keys give.
class UISteppedControl : public Behaviour {
public:
    Ref<TextLabel> AmountLabel() const { return amountLabel; }
    virtual void IncreaseSlider() = 0;
    virtual void DecreaseSlider() = 0;

protected:
    void StepByKeys();

    Weak<MireButton> increaseButton;
    Weak<MireButton> decreaseButton;
    Weak<TextLabel> amountLabel;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
    // Empty lists stand for the usual slider keys and the arrows.
    List<GameKey> decreaseKeys;
    List<GameKey> increaseKeys;

private:
    REFLECTED(UISteppedControl);
};

// A setting from 0 to 100.
class UISlider : public UISteppedControl {
public:
    void Initialize(Callback<void(float)> onChanged, float currentValue, float stepSize = 10);

    void IncreaseSlider() override { Step(1, false); }
    void DecreaseSlider() override { Step(-1, false); }
    void Step(int delta, bool silently);

private:
    REFLECTED(UISlider);
    void OnCreate() override;
    void OnFrame() override { StepByKeys(); }

    void UpdateValue(float position);

    Weak<Slider> slider;
    Callback<void(float)> onChangedCallback;
    float step = 10;
    bool suppressClickSound = false;
};

// A setting that is one of a list of texts.
class UISwitchButton : public UISteppedControl {
public:
    void Initialize(Callback<void(int)> onChanged, List<std::string> texts, int index, const std::string& header = {},
                    List<GameKey> previousKeys = {}, List<GameKey> nextKeys = {}, bool loop = true);

    void UpdateField(int index, bool fireCallback = true);
    void IncreaseSlider() override { Step(1); }
    void DecreaseSlider() override { Step(-1); }
    void ReinitLabels(List<std::string> texts);
    void SetCustomLabelText(std::string text);

    Ref<TextLabel> HeaderLabel() const { return headerLabel; }
    int CurrentFieldIndex() const { return currentFieldIndex; }
    const std::string& CurrentFieldData() const { return fields[currentFieldIndex]; }
    const List<std::string>& Fields() const { return fields; }
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool value);

private:
    REFLECTED(UISwitchButton);
    void OnCreate() override;
    void OnFrame() override;

    bool CanStep(int delta) const;
    void Step(int delta);
    void RefreshButtons();

    Weak<TextLabel> headerLabel;
    int currentFieldIndex = 0;
    List<std::string> fields;
    Callback<void(int)> onChangedCallback;
    bool isInteractable = true;
    bool loopNavigation = true;
};

}  // namespace hollowmere
