#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class Scrollbar;

enum class ScrollMovement { Unrestricted, Clamped };

// Moves its content behind a viewport, by dragging and by the wheel. Clipping is the job of a `RectMask`.
class ScrollRect : public UIBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Raised with the normalised position before the next drawing, when the content has moved or either size changed.
    Event<Vector2> onValueChanged;

    Ref<RectTransform> Content() const { return content; }
    void SetContent(const Ref<RectTransform>& value) { content = value; }
    // An ancestor of the content: its own rectangle unless another is set.
    Ref<RectTransform> Viewport() const;
    void SetViewport(const Ref<RectTransform>& value) { viewport = value; }

    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    ScrollMovement MovementType() const { return movementType; }
    void SetMovementType(ScrollMovement value) { movementType = value; }
    void SetInertia(bool value) { inertia = value; }
    // Canvas units for one notch of the wheel.
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }

    // 0 shows the left or the bottom end, 1 the right end or the top. Setting it stops the movement on that axis.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float value);
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition(Axis::Horizontal); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Horizontal, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(Axis::Vertical); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Vertical, value); }

    // The share of the content that the viewport shows, up to 1.
    float VisibleShare(Axis axis) const;

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    // For the main loop: lets every enabled scroll view glide, clamps it and reports its changes.
    static void SettleAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(ScrollRect);

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    Rect ContentArea() const;
    Vector2 MoveContent(Vector2 step);
    void Settle();
    void Glide(float seconds);
    void ReportChanges();

    Weak<RectTransform> content;
    Weak<RectTransform> viewport;
    Weak<Scrollbar> scrollbar;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed that is left after a second
    float scrollSensitivity = 24;

    Vector2 velocity;
    bool isDragging = false;
    Vector2 dragStart;  // the pointer, in the viewport's space
    Vector2 contentAtDragStart;
    Vector2 lastContentPosition;
    Rect reportedContent;
    Rect reportedView;
};

// A track whose handle shows and moves the visible part of the scroll view that names it. It runs along its longer
// side, and its object is inactive while all the content fits.
class Scrollbar : public Selectable, public IDragHandler {
public:
    void Follow(const Ref<ScrollRect>& scrollRect);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    REFLECTED(Scrollbar);

    Axis MainAxis() const;

    Weak<RectTransform> handleRect;
    Weak<ScrollRect> owner;
    Vector2 grabOffset;  // from the middle of the handle to the pointer, in pixels
};

}  // namespace engine
