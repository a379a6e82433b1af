/*
 * Keeps the physics view of a collider in line with its transform and answers which others it may
 * touch. Refresh remakes the shape only on request or after a change of scale, and gives each
 * change of shape or pose a new number.
 */
#include "engine/physics/Proxy.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace engine::physics {

bool Proxy::Refresh() {
    const Ref<Transform> transform = collider.GetTransform();
    const std::shared_ptr<Shape> formerShape = shape;
    const btTransform formerPose = pose;
    if (needsShape || transform->WorldScale() != scale) {
        scale = transform->WorldScale();
        shape = collider.MakeShape(scale);
        if (shape) shape->Get().setUserPointer(this);
        needsShape = false;
    }
    pose = Pose(transform->TransformPoint(collider.center), transform->Rotation());
    layer = collider.Layer();
    if (shape != formerShape || !(pose == formerPose)) placing = ++lastPlacing;

    const bool isUsable = shape && IsFinite(pose);
    if (isUsable) {
        bounds = Placed().WorldBounds();
        // A refused collider warns once, and again only after it has been usable in between.
        wasRefused = false;
    } else if (!wasRefused && !IsShrunkToNothing()) {
        Log::Warning("The collider of [{0}] has no size or no finite pose and is left out.",
                     collider.GetSceneObject()->Path());
        wasRefused = true;
    }
    return isUsable;
}

// Things that grow in or shrink away are scaled to nothing on purpose; they are left out without a word.
bool Proxy::IsShrunkToNothing() const { return scale.x == 0 || scale.y == 0 || scale.z == 0; }

PlacedShape Proxy::PlacedAt(Vector3 position, Quaternion rotation) const {
    // The centre is scaled, then turned, then moved: centre y 1 at scale 2 and position y 5 lands
    // at y 7 when unturned.
    return {shape->Get(), Pose(position + rotation * Vector3::Scale(collider.center, scale), rotation)};
}

bool Proxy::InteractsWith(const Proxy& other) const {
    const bool isExcluded =
        (collider.excludedLayers >> other.layer & 1) || (other.collider.excludedLayers >> layer & 1);
    return !isExcluded && Physics::LayersInteract(layer, other.layer);
}

void Proxy::ApplyMaterial(btCollisionObject& object) const {
    // The library multiplies the frictions of two objects.
    const Ref<PhysicsMaterial> material = collider.material;
    // With square roots, two surfaces of friction 0.36 multiply 0.6 by 0.6 and get 0.36 again. A
    // negative friction counts as 0, which keeps the root defined.
    object.setFriction(std::sqrt(std::max(material ? material->friction : PhysicsMaterial::DEFAULT_FRICTION, 0.0f)));
    object.setRestitution(material ? material->bounciness : 0);
}

}  // namespace engine::physics
