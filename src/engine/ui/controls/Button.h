#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    AuthoredEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;

private:
    REFLECTED(Button);
};

// A box that a click ticks and unticks.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    AuthoredEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    // Enabled only while the toggle is on.
    Ref<Graphic> Checkmark() const { return checkmark; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    REFLECTED(Toggle);

    bool isOn = false;
    Weak<Graphic> checkmark;
};

}  // namespace engine
