/*
 * Keeps each collider's physics proxy in step with its fields, transform and parent, and builds
 * the scaled shape for each kind of collider. Changes do no geometry work themselves: they set
 * flags on the proxy and, while the collider is active, mark it stale in the World. The bounds and
 * closest-point queries call Sync first, so they see changes made just before.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Proxy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"

namespace engine {

using physics::Shape;
using physics::World;

REFLECT(PhysicsMaterial, Asset) {
    FIELD(friction);
    FIELD(bounciness);
}

REFLECT(Collider, Behaviour) {
    FIELD(center);
    FIELD(isTrigger);
    FIELD(excludedLayers);
    FIELD(material);
    AFTER_FIELD_SET(Reshape);
}

REFLECT(BoxCollider, Collider) { FIELD(size); }

REFLECT(SphereCollider, Collider) { FIELD(radius); }

REFLECT(CapsuleCollider, Collider) {
    FIELD(radius);
    FIELD(height);
    FIELD(direction);
}

REFLECT(MeshCollider, Collider) {
    FIELD(mesh);
    FIELD(convex);
}

Collider::Collider() = default;

Collider::~Collider() {
    if (proxy) World::Get().Remove(*proxy);
}

physics::Proxy& Collider::PhysicsProxy() const {
    if (!proxy) proxy = std::make_unique<physics::Proxy>(const_cast<Collider&>(*this));
    return *proxy;
}

Ref<Rigidbody> Collider::AttachedBody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::GetBounds() const {
    World::Get().Sync();
    // Makes no proxy, unlike GetShapeBounds: a collider without a proxy or leaf gets empty bounds.
    return proxy && proxy->leaf ? proxy->bounds : Bounds(GetTransform()->Position(), {});
}

Bounds Collider::GetShapeBounds() const {
    World::Get().Sync();
    physics::Proxy& placed = PhysicsProxy();
    return placed.Refresh() ? placed.bounds : Bounds(GetTransform()->Position(), {});
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    World::Get().Sync();
    physics::Proxy& placed = PhysicsProxy();
    if (!physics::IsFinite(point) || !placed.Refresh()) return point;
    const btSphereShape tip(0);
    // No point within the bounds lies farther off than this: 10 from the centre with extents (1,
    // 2, 2) gives 10 + 3 = 13.
    const float reach = Vector3::Distance(point, placed.bounds.center) + placed.bounds.extents.Magnitude();
    const std::optional<physics::Gap> gap = MeasureGap({tip, physics::Pose(point)}, placed.Placed(), reach);
    return gap && gap->distance > 0 ? gap->point : point;
}

// A new size or kind keeps the body the collider moves with: a drop that grows its collider a little every step looks
// for none.
void Collider::Reshape() {
    // A proxy not made yet will make its shape and body when it is.
    if (!proxy) return;
    proxy->needsShape = true;
    // While disabled only the flag is kept; OnEnable marks the proxy stale later.
    if (IsActiveAndEnabled()) World::Get().MarkStale(*proxy);
}

void Collider::OnParentChanged() {
    // A proxy not made yet finds its body when it is.
    if (!proxy) return;
    // Reshape alone keeps the current body, but a new parent can change which Rigidbody is
    // nearest.
    proxy->needsBody = true;
    Reshape();
}

void Collider::OnEnable() {
    WatchTransform();
    // This call makes the proxy if there is none, so the next line can dereference it.
    PhysicsProxy().needsBody = true;
    World::Get().MarkStale(*proxy);
}

void Collider::OnDisable() {
    if (proxy) World::Get().Remove(*proxy);
}

void Collider::OnTransformChanged() {
    if (IsActiveAndEnabled()) World::Get().MarkStale(PhysicsProxy());
}

std::shared_ptr<Shape> BoxCollider::MakeShape(Vector3 scale) const {
    return Shape::Box(Vector3::Scale(size, scale) / 2);
}

std::shared_ptr<Shape> SphereCollider::MakeShape(Vector3 scale) const {
    // A capsule of length 0 is a sphere, whatever its axis. Radius 0.5 at scale (1, -3, 2) gives
    // 1.5.
    return Shape::Capsule(std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), 0, 1);
}

std::shared_ptr<Shape> CapsuleCollider::MakeShape(Vector3 scale) const {
    const int axis = std::clamp(direction, 0, 2);
    const float width = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    const float scaledRadius = std::abs(radius) * width;
    // The shape takes the straight part without its caps: radius 0.5, height 2 along y at scale
    // (1, 3, 2) gives radius 1 and length 6 - 2 = 4.
    return Shape::Capsule(scaledRadius, std::abs(height * scale[axis]) - 2 * scaledRadius, axis);
}

void MeshCollider::SetSharedMesh(const Ref<Mesh>& value) {
    mesh = value;
    Reshape();
}

std::shared_ptr<Shape> MeshCollider::MakeShape(Vector3 scale) const {
    if (!mesh) return {};
    std::vector<Vector3> corners;
    for (const int index : mesh->Data().Triangles())
        corners.push_back(Vector3::Scale(mesh->Data().positions[index], scale));

    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    // Mirroring flips the winding of the triangles. Reversing the whole list turns each one back
    // and still keeps its three corners together.
    if (isMirrored) std::ranges::reverse(corners);
    return Shape::Triangles(corners, convex);
}

}  // namespace engine
