/*
 * Geometry helpers for mirrored colliders, hit positions and rectangles. The two mirroring
 * functions share `MirroringOf`, which reads the sign of the world scale; one reports a mirroring
 * and the other moves it into a box. The overlap tests take `y` as a rectangle's top edge, while
 * the screen test asks the rectangle for its own minimum and maximum.
 */
#include "game/foundation/GeometryExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"

namespace hollowmere {
namespace {

// -1 on each mirrored axis, else 1.
Vector3 MirroringOf(const Collider& collider) {
    const Vector3 scale = collider.GetTransform()->WorldScale();
    return {Math::Sign(scale.x), Math::Sign(scale.y), Math::Sign(scale.z)};
}

}  // namespace

bool ColliderExtension::IsLossyScaleNegative(const Ref<Collider>& collider) {
    // One mirrored axis is enough: (-1, 1, 1) already differs from all ones.
    return MirroringOf(*collider) != Vector3::ONE;
}

void ColliderExtension::FixBoxColliderLossyScale(const Ref<BoxCollider>& box) {
    // Read before the scale is changed, because the same signs must go into scale, size and
    // center. With a scale of -2 and a center of 0.5 on one axis, the result is 2 and -0.5, so the
    // center keeps its offset of -1.
    const Vector3 mirroring = MirroringOf(*box);
    const Ref<Transform> transform = box->GetTransform();
    transform->SetLocalScale(Vector3::Scale(transform->LocalScale(), mirroring));
    box->SetSize(Vector3::Scale(box->Size(), mirroring));
    box->SetCenter(Vector3::Scale(box->Center(), mirroring));
}

Vector3 ColliderExtensions::GetContactPosition(const Ref<Collider>& collider, Vector3 otherPos, float lerpT) {
    const Vector3 surface = collider->ClosestPoint(otherPos);
    const Vector3 between = Vector3::Lerp(surface, collider->GetTransform()->Position(), lerpT);
    // `lerpT` moves the point only in x and z. The height is the larger of the two: 2 for an
    // `otherPos` at 2 and a surface at 1.
    return between.WithY(Math::Max(otherPos.y, surface.y));
}

bool RectExtension::LCS_Overlaps(const Rect& rect, const Rect& other) {
    // A rectangle covers `y - height` to `y`. One with y 10 and height 4 ends at 6, so another
    // whose y is 6 only touches it, and the strict comparison gives false.
    return rect.x < other.XMax() && other.x < rect.XMax() && other.y - other.height < rect.y &&
           rect.y - rect.height < other.y;
}

bool RectExtension::LCS_IsOverlapsWithAnyOthers(const Rect& rect, const List<Rect>& others) {
    // `rect` should not be in the list itself, since a rectangle with a positive size overlaps
    // itself.
    return others.Any([&rect](const Rect& other) { return LCS_Overlaps(rect, other); });
}

bool UIElementRectExtension::IsRectOutOfScreen(const Ref<RectTransform>& element, const Bounds& screenBounds) {
    const Rect rect = element->WorldRect();
    const Vector3 min = screenBounds.Min();
    const Vector3 max = screenBounds.Max();
    return rect.XMax() < min.x || rect.XMin() > max.x || rect.YMin() > max.y || rect.YMax() < min.y;
}

}  // namespace hollowmere
