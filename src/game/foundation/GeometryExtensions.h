#pragma once

#include "game/Prelude.h"

namespace engine {
class BoxCollider;
class Collider;
class RectTransform;
}  // namespace engine

namespace hollowmere {

namespace ColliderExtension {

bool IsLossyScaleNegative(const Ref<Collider>& collider);
// Moves a mirroring from the transform into the box.
void FixBoxColliderLossyScale(const Ref<BoxCollider>& box);

}  // namespace ColliderExtension

namespace ColliderExtensions {

// Where a hit from `otherPos` is shown: between the collider's surface (0) and its pivot (1).
Vector3 GetContactPosition(const Ref<Collider>& collider, Vector3 otherPos, float lerpT = 0.5f);

}  // namespace ColliderExtensions

// For rectangles that hang down from their y. Touching is not overlapping.
namespace RectExtension {

bool LCS_Overlaps(const Rect& rect, const Rect& other);
bool LCS_IsOverlapsWithAnyOthers(const Rect& rect, const List<Rect>& others);

}  // namespace RectExtension

namespace UIElementRectExtension {

// Only when nothing of it is inside.
bool IsRectOutOfScreen(const Ref<RectTransform>& element, const Bounds& screenBounds);

}  // namespace UIElementRectExtension
}  // namespace hollowmere
