/*
 * Holds a number between two limits and shows it through the anchors of a handle and a fill.
 * Pointer input becomes a fraction of the track and goes through `SetValue`, as do changes of the
 * limits. `SetValueWithoutNotify` does the clamping, rounding and redrawing, and `SetValue` adds
 * the event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Track.h"

namespace engine {

REFLECT_ENUM(SliderDirection);

REFLECT(Slider, Selectable) {
    FIELD(minValue);
    FIELD(maxValue);
    FIELD(value);
    FIELD(wholeNumbers);
    FIELD(direction);
    FIELD(fillRect);
    FIELD(handleRect);
    FIELD(onValueChanged);
    METHOD(SetValue);
    AFTER_FIELD_SET(ShowValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares the stored value, after clamping: at a maximum of 10, setting 15 on a slider that
    // is already at 10 raises nothing.
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // NaN would pass through the clamp, and as it differs even from itself, it would raise the
    // event on each call.
    value = std::isnan(newValue) ? minValue : Math::Clamp(newValue, minValue, maxValue);
    if (wholeNumbers) value = Math::Round(value);
    ShowValue();
}

void Slider::SetMinValue(float limit) {
    minValue = limit;
    SetValue(value);
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    // Redraws even if the value stays: with a value of 5, raising the maximum from 10 to 20 moves
    // the handle from 0.5 to 0.25 without an event.
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::SetDirection(SliderDirection newDirection) {
    direction = newDirection;
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grabOffset = Track::GrabOffset(handleRect, event.position);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform> part = handleRect ? handleRect : fillRect;
    if (!part || !Accepts(event)) return;
    const float fraction = Track::FractionAt(*part, MainAxis(), event.position - grabOffset);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value that was set as a plain field within the limits, without an event.
    SetValueWithoutNotify(value);
}

Axis Slider::MainAxis() const {
    const bool isFlat = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    return isFlat ? Axis::Horizontal : Axis::Vertical;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    const float end = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (handleRect) Track::Span(*handleRect, MainAxis(), end, end);
    if (!fillRect) return;

    const Ref<Image> image = fillRect->GetComponent<Image>();
    if (image && image->GetImageType() == ImageType::Filled) {
        image->SetFillAmount(NormalizedValue());
    } else {
        // A reversed fill grows from the far end: a normalized value of 0.3 gives an `end` of 0.7
        // and a fill from 0.7 to 1.
        Track::Span(*fillRect, MainAxis(), IsReversed() ? end : 0, IsReversed() ? 1 : end);
    }
}

}  // namespace engine
