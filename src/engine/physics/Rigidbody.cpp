/*
 * Holds the motion of a body and tells the physics world when it starts or stops being simulated.
 * The velocity setters and forces all go through one check that refuses values that are not
 * finite, skips kinematic bodies and wakes the body. The pose is read from the dynamic body while
 * there is one, and from the transform otherwise.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/DynamicBody.h"
#include "engine/physics/World.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(Rigidbody, Component) {
    FIELD(isKinematic);
    FIELD(mass);
    FIELD(linearDamping);
    FIELD(angularDamping);
    FIELD(useGravity);
    FIELD(freezeRotation);
    FIELD(interpolate);
    FIELD(continuous);
    FIELD(canSleep);
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool value) {
    if (isKinematic == value) return;
    if (dynamic) dynamic->TakePose();
    isKinematic = value;
    velocity = angularVelocity = acceleration = {};
    // Must follow the change of the flag, since UpdateBody is told whether the body is active and
    // not kinematic.
    OnActiveChanged(GetSceneObject()->IsActiveInHierarchy());
}

Vector3 Rigidbody::Position() const { return dynamic ? dynamic->Position() : GetTransform()->Position(); }

void Rigidbody::SetPosition(Vector3 value) {
    GetTransform()->SetPosition(value);
    if (dynamic) dynamic->TakePose();
}

Quaternion Rigidbody::Rotation() const { return dynamic ? dynamic->Rotation() : GetTransform()->Rotation(); }

void Rigidbody::SetRotation(Quaternion value) { GetTransform()->SetRotation(value); }

void Rigidbody::SetVelocity(Vector3 value) { ChangeMotion(velocity, value); }

void Rigidbody::SetAngularVelocity(Vector3 value) { ChangeMotion(angularVelocity, value); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    const bool actsAtOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    const bool meetsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    Vector3& motion = actsAtOnce ? velocity : acceleration;
    // An impulse of 10 on a mass of 2 adds 5 to the velocity. On a mass of 0 the result is not
    // finite, and ChangeMotion refuses it.
    ChangeMotion(motion, motion + (meetsMass ? force / mass : force));
}

void Rigidbody::OnActiveChanged(bool active) { physics::World::Get().UpdateBody(*this, active && !isKinematic); }

void Rigidbody::ChangeMotion(Vector3& motion, Vector3 value) {
    if (!physics::IsFinite(value)) return Log::Warning("The body of [{0}] was given no finite motion.", Name());
    // An unchanged value returns before WakeUp, so a force of zero leaves a sleeping body asleep.
    if (isKinematic || motion.Equals(value)) return;
    motion = value;
    WakeUp();
}

}  // namespace engine
