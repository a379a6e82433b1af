#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Shows a value by the anchors of a fill and a handle, each within its own parent. A fill that is a filled image gets
// a fill amount instead. Without a handle and with `interactable: false` it is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    // Also raised by the setters, unless the value stays as it was.
    AuthoredEvent<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) { SetValue(Math::Lerp(minValue, maxValue, fraction)); }

    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);
    void SetWholeNumbers(bool whole);
    SliderDirection GetDirection() const { return direction; }
    void SetDirection(SliderDirection newDirection);

    Ref<RectTransform> FillRect() const { return fillRect; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnEnable() override;

private:
    REFLECTED(Slider);

    Axis MainAxis() const;
    bool IsReversed() const;
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Weak<RectTransform> fillRect;
    Weak<RectTransform> handleRect;

    Vector2 grabOffset;  // from the middle of the handle to the pointer, in pixels
};

}  // namespace engine
