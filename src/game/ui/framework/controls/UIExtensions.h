#pragma once

#include "engine/ui/Geometry.h"
#include "game/Prelude.h"

namespace engine {
class LayoutGroup;
class RectTransform;
class ScrollRect;
class Transform;
class Tween;
}  // namespace engine

namespace MirelightTechnology::UIExtensions {

void RecalculateLayout(LayoutGroup& group);
// Lays a subtree out at once, children first. Nothing happens for none, or for an object that is switched off.
void RefreshContentFitter(const Ref<Transform>& transform);
void EnableLayoutGroupsAndRefreshContentFitter(const Ref<Transform>& transform);
// Leaves the layout frozen.
void RefreshContentFitterAndDisable(const Ref<Transform>& transform);

void ResetPosition(const Ref<ScrollRect>& scrollRect);
// These two centre the target.
Ref<Tween> ScrollToTarget(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, Axis axis,
                          float autoScrollTime, bool isIndependentUpdate = false);
void ScrollToTargetInstant(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, Axis axis);
// Scrolls just enough; gives none when the target is in view already.
Ref<Tween> ScrollToVisiblePosition(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, Axis axis,
                                   float borderOffset, float autoScrollTime, bool isIndependentUpdate = false);
// 0 when all the content fits.
float NormalizeScrollDistance(const Ref<ScrollRect>& scrollRect, Axis axis, float distance);

Bounds TransformBoundsTo(const Ref<RectTransform>& source, const Ref<Transform>& target);
Rect GetWorldRect(const Ref<RectTransform>& rectTransform);
// Touching is not overlapping.
bool IsRectTransformOverlapsOtherRectTransform(const Ref<RectTransform>& first, const Ref<RectTransform>& second);
bool IsRectTransformFullyInsideOtherRectTransform(const Ref<RectTransform>& outer, const Ref<RectTransform>& inner);
// Whether the pointer rests on the control or on a part of it: the keys' light going out of a control leaves the
// pointer's hover on it alone.
bool IsUnderThePointer(const Ref<Transform>& control);

// Tags for labels: an icon inside the text, and a run that stays on one line.
std::string FontIcon(std::string_view iconName);
std::string NOBR(std::string_view text);

}  // namespace MirelightTechnology::UIExtensions
