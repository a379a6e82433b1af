/*
 * Helpers for laying out interface subtrees at once, scrolling to a target and comparing
 * rectangles. The scrolling functions measure the target in the viewport's own space, turn that
 * distance into a share of the hidden content, and end in a normalized position between 0 and 1.
 * The layout functions build on one another: refreshing works on active objects, the enabling
 * version switches the layout components on first, and the freezing version switches them off
 * again afterwards.
 */
#include "game/ui/framework/controls/UIExtensions.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace MirelightTechnology::UIExtensions {

namespace {

bool IsSwitchedOn(const Ref<Transform>& transform) { return transform && transform->GetSceneObject()->IsActiveSelf(); }

template <class T>
void EnableAll(const Transform& root, bool enabled) {
    // Inactive objects are included, so a part that is switched on later has its layout components
    // in the same state as the rest.
    for (const Ref<T>& component : root.GetComponentsInChildren<T>(Inactive::Include)) component->SetEnabled(enabled);
}

void EnableLayout(const Transform& root, bool enabled) {
    EnableAll<LayoutGroup>(root, enabled);
    EnableAll<ContentSizeFitter>(root, enabled);
    EnableAll<LayoutElement>(root, enabled);
}

Rect AreaInView(const ScrollRect& scrollRect, const Ref<RectTransform>& rect) {
    const Bounds bounds = TransformBoundsTo(rect, scrollRect.Viewport());
    return {bounds.Min().x, bounds.Min().y, bounds.Size().x, bounds.Size().y};
}

float DistanceToCenter(const ScrollRect& scrollRect, const Ref<RectTransform>& target, Axis axis) {
    return Along(scrollRect.Viewport()->GetRect().Center() - AreaInView(scrollRect, target).Center(), axis);
}

// The distance is how far the content has to move, and the normalized position runs the other way,
// hence the minus. With 600 units hidden, a target 150 beyond the centre gives a distance of -150,
// or -0.25, so 0.2 becomes 0.45. Near an end the clamp wins, and the target stops short of the
// centre.
float PositionAfter(const Ref<ScrollRect>& scrollRect, Axis axis, float distance) {
    return Math::Clamp01(scrollRect->NormalizedPosition(axis) - NormalizeScrollDistance(scrollRect, axis, distance));
}

// The end position is worked out once, at the start, so content that changes size during the
// scroll does not correct it.
Ref<Tween> ScrollBy(const Ref<ScrollRect>& scrollRect, Axis axis, float distance, float seconds, bool unscaled) {
    const auto scroll = axis == Axis::Horizontal ? Tweens::ScrollHorizontally : Tweens::ScrollVertically;
    return scroll(scrollRect, PositionAfter(scrollRect, axis, distance), seconds)->SetUnscaled(unscaled);
}

}  // namespace

void RecalculateLayout(LayoutGroup& group) {
    // The inputs for both axes are gathered before anything is placed, because the two Set steps
    // work from them.
    group.CalculateLayoutInputHorizontal();
    group.CalculateLayoutInputVertical();
    group.SetLayoutHorizontal();
    group.SetLayoutVertical();
}

void RefreshContentFitter(const Ref<Transform>& transform) {
    if (!IsSwitchedOn(transform)) return;
    // A parent's size follows from its children's, so they must be finished first. The check above
    // also ends the descent at an inactive child and leaves its whole subtree as it is.
    for (const Ref<Transform>& child : transform->Children()) RefreshContentFitter(RectTransform::Of(child));
    if (const Ref<LayoutGroup> group = transform->GetComponent<LayoutGroup>()) RecalculateLayout(*group);
    if (transform->GetComponent<ContentSizeFitter>()) Layout::RebuildNow(RectTransform::Of(transform));
}

void EnableLayoutGroupsAndRefreshContentFitter(const Ref<Transform>& transform) {
    if (!IsSwitchedOn(transform)) return;
    EnableLayout(*transform, true);
    RefreshContentFitter(transform);
}

void RefreshContentFitterAndDisable(const Ref<Transform>& transform) {
    if (!IsSwitchedOn(transform)) return;
    EnableLayoutGroupsAndRefreshContentFitter(transform);
    Layout::RebuildMarked();  // what enabling has left for later must be done before the freeze
    EnableLayout(*transform, false);
}

void ResetPosition(const Ref<ScrollRect>& scrollRect) {
    scrollRect->SetVerticalNormalizedPosition(1);
    scrollRect->SetHorizontalNormalizedPosition(1);
}

Ref<Tween> ScrollToTarget(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, Axis axis,
                          float autoScrollTime, bool isIndependentUpdate) {
    return ScrollBy(scrollRect, axis, DistanceToCenter(*scrollRect, target, axis), autoScrollTime, isIndependentUpdate);
}

void ScrollToTargetInstant(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, Axis axis) {
    const float distance = DistanceToCenter(*scrollRect, target, axis);
    scrollRect->SetNormalizedPosition(axis, PositionAfter(scrollRect, axis, distance));
}

// The border offset is the gap to leave at the edge. In a view from 0 to 400 with an offset of 10,
// a target from 380 to 440 has -370 to the low edge and -50 to the high one; the shorter, -50,
// brings it to 330 to 390. A target whose gap is exactly the offset does not count as in view and
// gets a scroll of distance 0.
Ref<Tween> ScrollToVisiblePosition(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, Axis axis,
                                   float borderOffset, float autoScrollTime, bool isIndependentUpdate) {
    const Rect view = scrollRect->Viewport()->GetRect();
    const Rect area = AreaInView(*scrollRect, target);
    const float toLowEdge = Along(view.Min() - area.Min(), axis) + borderOffset;
    const float toHighEdge = Along(view.Max() - area.Max(), axis) - borderOffset;
    if (toLowEdge < 0 && toHighEdge > 0) return {};

    const float distance = Math::Abs(toHighEdge) < Math::Abs(toLowEdge) ? toHighEdge : toLowEdge;
    return ScrollBy(scrollRect, axis, distance, autoScrollTime, isIndependentUpdate);
}

float NormalizeScrollDistance(const Ref<ScrollRect>& scrollRect, Axis axis, float distance) {
    if (!scrollRect->Content()) return 0;
    // The content is measured in the viewport's space, so its scale is counted. Content of 1000 in
    // a viewport of 400 hides 600, and a distance of 150 becomes 0.25. Content that fits would
    // otherwise lead to a division by zero or a reversed sign.
    const float hidden =
        Along(AreaInView(*scrollRect, scrollRect->Content()).Size() - scrollRect->Viewport()->Size(), axis);
    return hidden > 0 ? distance / hidden : 0;
}

Bounds TransformBoundsTo(const Ref<RectTransform>& source, const Ref<Transform>& target) {
    const auto corners = source->WorldCorners();
    // Starting from a real corner matters: bounds started at the origin would stretch to take it
    // in.
    Bounds bounds(target->InverseTransformPoint(corners[0]), {});
    for (const Vector3& corner : corners) bounds.Encapsulate(target->InverseTransformPoint(corner));
    return bounds;
}

Rect GetWorldRect(const Ref<RectTransform>& rectTransform) {
    const auto corners = rectTransform->WorldCorners();
    // Two opposite corners are enough only while the rectangle is not rotated.
    return Rect::FromMinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

bool IsRectTransformOverlapsOtherRectTransform(const Ref<RectTransform>& first, const Ref<RectTransform>& second) {
    return GetWorldRect(first).Overlaps(GetWorldRect(second));
}

bool IsRectTransformFullyInsideOtherRectTransform(const Ref<RectTransform>& outer, const Ref<RectTransform>& inner) {
    const Rect frame = GetWorldRect(outer);
    const Rect area = GetWorldRect(inner);
    // Shared edges count as inside, so a rectangle lies fully inside one equal to it.
    return area.x >= frame.x && area.y >= frame.y && area.XMax() <= frame.XMax() && area.YMax() <= frame.YMax();
}

std::string FontIcon(std::string_view iconName) { return Format("<sprite name=\"{}\">", iconName); }

std::string NOBR(std::string_view text) { return Format("<nobr>{}</nobr>", text); }

bool IsUnderThePointer(const Ref<Transform>& control) {
    const Ref<SceneObject> hovered = EventSystem::HoveredObject();
    return control && hovered && hovered->GetTransform()->IsChildOf(control);
}

}  // namespace MirelightTechnology::UIExtensions
