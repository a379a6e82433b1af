/*
 * Registers four small scene behaviours for reflection, with bounceForce as the single listed
 * field, and implements the two that act: one destroys itself on creation, the other replaces a
 * colliding body's velocity.
 */
#include "game/world/objects/WorldObjectMarkers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(InteractingItemPoint, Behaviour) {}

REFLECT(ClippedColliderMarkerComponent, Behaviour) {}

REFLECT(IgnoreBakeCollision, Behaviour) {}

REFLECT(Trampoline, Behaviour) { FIELD(bounceForce); }

void ClippedColliderMarkerComponent::OnCreate() { Destroy(this); }

void Trampoline::OnCollisionEnter(const Collision& collision) {
    // A collider whose own object has no Rigidbody is ignored.
    const Ref<Rigidbody> body = collision.collider ? collision.collider->GetComponent<Rigidbody>() : nullptr;
    if (body) body->SetVelocity(GetTransform()->Up() * bounceForce);  // whatever it moved at before is gone
}

}  // namespace hollowmere
