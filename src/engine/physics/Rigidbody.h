#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {

namespace physics {
class DynamicBody;
class World;
}  // namespace physics

enum class ForceMode {
    Force,           // over the next step, against the mass
    Acceleration,    // over the next step
    Impulse,         // at once, against the mass
    VelocityChange,  // at once
};

// Moves its object with all the colliders at and below it. A kinematic body is moved only by code.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return isKinematic; }
    // Becoming kinematic ends all motion.
    void SetKinematic(bool value);

    // The simulated pose, which an interpolated transform lags behind. Setting it, or the transform's, teleports.
    Vector3 Position() const;
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);

    // A kinematic body ignores these. Values that are not finite are refused with a warning.
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    Vector3 AngularVelocity() const { return angularVelocity; }  // in radians a second
    void SetAngularVelocity(Vector3 value);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return asleep; }
    void WakeUp() { asleep = false; }

    float mass = 1;
    float linearDamping = 0;  // the share of the velocity lost in a second
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
    bool interpolate = false;  // shows the object between the last two steps
    bool continuous = false;   // keeps a fast body from passing through thin colliders
    bool canSleep = true;

private:
    REFLECTED(Rigidbody);
    friend class physics::DynamicBody;
    friend class physics::World;

    void OnActiveChanged(bool active) override;
    void ChangeMotion(Vector3& motion, Vector3 value);

    bool isKinematic = false;
    bool asleep = false;
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 acceleration;                           // gathered for the next step
    std::unique_ptr<physics::DynamicBody> dynamic;  // only while active and not kinematic
};

}  // namespace engine
