/*
 * Moves content behind a viewport and keeps a scrollbar in step with it. Drags, the wheel and set
 * positions all end in `MoveContent`, which drops the axes that don't scroll and clamps the others
 * if the movement type asks for it. `SettleAll` runs `Settle` on the enabled views, which glides
 * or measures the drag speed and then reports changes. A report moves the bar through `Follow`,
 * and dragging the bar comes back through `SetNormalizedPosition` on the owner that `Follow`
 * stored.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Track.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float MIN_GLIDE_SPEED = 1;
constexpr float VELOCITY_SMOOTHING = 10;  // per second
constexpr float MIN_RANGE = 0.01f;
constexpr float MIN_HANDLE_SHARE = 0.12f;

List<Weak<ScrollRect>> enabledViews;

// The step that brings content back over the view. Content that is too small for that is held by its pivot.
float StepBack(const Rect& content, const Rect& view, Vector2 pivot, Axis axis) {
    // `spare` is negative when the content is the larger one, and its start may then lie between
    // `spare` and 0. With a view of 100 and content of 300, a start of 20 is clamped to 0, a step
    // of -20. Content of 40 with a pivot of 1 is held at 60.
    const float spare = Along(view.Size() - content.Size(), axis);
    const float start = Along(content.Min() - view.Min(), axis);
    return (spare > 0 ? spare * Along(pivot, axis) : Math::Clamp(start, spare, 0)) - start;
}

}  // namespace

REFLECT_ENUM(ScrollMovement);

REFLECT(ScrollRect, UIBehaviour) {
    FIELD(content);
    FIELD(viewport);
    FIELD(scrollbar);
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(movementType);
    FIELD(inertia);
    FIELD(decelerationRate);
    FIELD(scrollSensitivity);
}

Ref<RectTransform> ScrollRect::Viewport() const { return viewport ? Ref<RectTransform>(viewport) : GetRectTransform(); }

// Content that fits shows its top and its left end.
float ScrollRect::NormalizedPosition(Axis axis) const {
    const Rect area = ContentArea();
    const Rect view = Viewport()->GetRect();
    const float range = Along(area.Size() - view.Size(), axis);
    if (range < MIN_RANGE) return axis == Axis::Vertical ? 1 : 0;
    return Along(view.Min() - area.Min(), axis) / range;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    if (!content || !std::isfinite(value)) return;
    Layout::RebuildMarked();  // the position is a share of the size that the content is about to have
    const float range = Along(ContentArea().Size() - Viewport()->Size(), axis);
    Vector2 step;
    // A higher value moves the content the other way: with a range of 200, going from 0.25 to 1 is
    // a step of -150.
    if (range >= MIN_RANGE) Along(step, axis) = (NormalizedPosition(axis) - value) * range;
    MoveContent(step);
    // A glide still under way would carry the content off the position just set.
    Along(velocity, axis) = 0;
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

float ScrollRect::VisibleShare(Axis axis) const {
    const float whole = Along(ContentArea().Size(), axis);
    const float visible = Along(Viewport()->Size(), axis);
    return whole - visible < MIN_RANGE ? 1 : visible / whole;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !content) return;
    isDragging = true;
    // Takes the pointer from before this event's movement, so that the first drag step includes
    // it.
    dragStart = Viewport()->ScreenToLocal(event.position - event.delta);
    contentAtDragStart = content->AnchoredPosition();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !isDragging || !content) return;
    // Measured from the start of the drag, not from the last event, so a pointer that overshot a
    // clamped end has to come back as far before the content moves again.
    const Vector2 target = contentAtDragStart + Viewport()->ScreenToLocal(event.position) - dragStart;
    MoveContent(target - content->AnchoredPosition());
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Left) isDragging = false;
}

// A view that scrolls along one axis follows whichever way the wheel turned more.
void ScrollRect::OnScroll(const PointerEvent& event) {
    const Vector2 wheel = event.scrollDelta;
    Vector2 notches = -wheel;
    if (!horizontal && Math::Abs(wheel.x) > Math::Abs(wheel.y)) notches.y = wheel.x;
    if (!vertical && Math::Abs(wheel.y) > Math::Abs(wheel.x)) notches.x = wheel.y;
    if (content) MoveContent(notches * scrollSensitivity);
}

void ScrollRect::SettleAll() {
    // Goes through a snapshot, because a handler called from `Settle` may enable or disable views
    // and so change the list.
    for (const Weak<ScrollRect>& view : enabledViews.Snapshot()) {
        if (view && view->content) Guarded([&] { view->Settle(); });
    }
}

void ScrollRect::OnEnable() {
    enabledViews.Add(this);
    // Forgetting the view makes the next `Settle` report a viewport that isn't empty, even if
    // nothing moved.
    reportedView = {};
}

void ScrollRect::OnDisable() {
    enabledViews.Remove(this);
    isDragging = false;
    StopMovement();
}

// In the space of the viewport. It goes by local poses, so it stays true while a window opens from a scale of 0.
Rect ScrollRect::ContentArea() const {
    if (!content) return {};
    const Ref<Transform> view = Viewport();
    Rect area = content->GetRect();
    for (Ref<Transform> link = content; link && link != view; link = link->Parent()) {
        const Vector2 scale = link->LocalScale().XY();
        // Each link scales first and then shifts: a minimum of -300 under a scale of 0.5 and a
        // position of 10 becomes -140. Rotation is not taken into account.
        area = {area.Min() * scale + link->LocalPosition().XY(), area.Size() * scale};
    }
    return area;
}

// Gives the step that was taken.
Vector2 ScrollRect::MoveContent(Vector2 step) {
    // Needs content, which the callers check. Even a step of zero is worth passing, since clamping
    // then corrects content whose size or viewport has changed.
    const Rect area = ContentArea();
    const Rect moved(area.Min() + step, area.Size());
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (!Scrolls(axis)) {
            Along(step, axis) = 0;
        } else if (movementType == ScrollMovement::Clamped) {
            Along(step, axis) += StepBack(moved, Viewport()->GetRect(), content->Pivot(), axis);
        }
    }
    if (step.SqrMagnitude() > MIN_RANGE * MIN_RANGE) content->SetAnchoredPosition(content->AnchoredPosition() + step);
    return step;
}

void ScrollRect::Settle() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!isDragging) {
        Glide(seconds);
    } else if (inertia && seconds > 0) {
        // Holding the pointer still gives a speed of 0 and wears the velocity down, so a pause
        // before letting go leaves little or no glide.
        const Vector2 speed = (content->AnchoredPosition() - lastContentPosition) / seconds;
        velocity = Vector2::Lerp(velocity, speed, seconds * VELOCITY_SMOOTHING);
    }
    lastContentPosition = content->AnchoredPosition();
    ReportChanges();
}

void ScrollRect::Glide(float seconds) {
    // The power makes the slowdown independent of the frame rate: at 0.135, half a second leaves
    // about 0.37 of the speed.
    velocity *= inertia ? Math::Pow(decelerationRate, seconds) : 0;
    const Vector2 wanted = velocity * seconds;
    const Vector2 taken = MoveContent(wanted);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // The step comes back changed when the content was clamped or the axis doesn't scroll, and
        // the speed on that axis is then dropped.
        const bool hitTheEnd = Math::Abs(Along(taken - wanted, axis)) > MIN_RANGE;
        if (hitTheEnd || Math::Abs(Along(velocity, axis)) < MIN_GLIDE_SPEED) Along(velocity, axis) = 0;
    }
}

void ScrollRect::ReportChanges() {
    // Both comparisons run before the test, so both records are up to date and one change isn't
    // reported twice.
    const bool hasMoved = Change(reportedContent, ContentArea());
    const bool wasResized = Change(reportedView, Viewport()->GetRect());
    if (!hasMoved && !wasResized) return;
    if (scrollbar) scrollbar->Follow(this);
    onValueChanged(NormalizedPosition());
}

REFLECT(Scrollbar, Selectable) { FIELD(handleRect); }

void Scrollbar::Follow(const Ref<ScrollRect>& scrollRect) {
    owner = scrollRect;
    const float visible = owner->VisibleShare(MainAxis());
    // The view makes this call, so a bar that has become inactive can return when the content
    // grows.
    GetSceneObject()->SetActive(visible < 1);
    if (!handleRect) return;
    // A visible share of 0.05 still gets a handle of 0.12, which at position 0.5 spans 0.44 to
    // 0.56.
    const float length = Math::Max(visible, MIN_HANDLE_SHARE);
    const float start = Math::Clamp01(owner->NormalizedPosition(MainAxis())) * (1 - length);
    Track::Span(*handleRect, MainAxis(), start, start + length);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grabOffset = Track::GrabOffset(handleRect, event.position);
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!owner || !handleRect || !Accepts(event)) return;
    const Axis axis = MainAxis();
    // The middle of a handle of length 0.2 can only travel from 0.1 to 0.9, so a middle at 0.3
    // means position 0.25.
    const float halfHandle = Along(handleRect->AnchorMax() - handleRect->AnchorMin(), axis) / 2;
    const float middle = Track::FractionAt(*handleRect, axis, event.position - grabOffset);
    owner->SetNormalizedPosition(axis, Math::InverseLerp(halfHandle, 1 - halfHandle, middle));
}

Axis Scrollbar::MainAxis() const {
    const Vector2 size = GetRectTransform()->Size();
    return size.x > size.y ? Axis::Horizontal : Axis::Vertical;
}

}  // namespace engine
