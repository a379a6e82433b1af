#pragma once

#include "engine/core/List.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// Contacts are delivered after each physics step to the objects of both colliders and of their bodies, also to
// disabled behaviours. Every enter is followed by an exit, even when a collider was switched off or destroyed; the
// other collider then tests as none.

// For overlaps in which at least one collider is a trigger and at least one has a body, kinematic or not.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(const Ref<Collider>& other) {}
    // In each later step of the overlap.
    virtual void OnTriggerStay(const Ref<Collider>& other) {}
    virtual void OnTriggerExit(const Ref<Collider>& other) {}
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points at the listener's own collider
    float separation = 0;
};

struct Collision {
    Ref<Collider> ownCollider;
    Ref<Collider> collider;       // the other one
    List<ContactPoint> contacts;  // none on exit
};

// For solid colliders that touch, of which at least one belongs to a dynamic body.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
};

}  // namespace engine
