#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Proxy.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

// The simulated side of a Rigidbody that is active and not kinematic.
class DynamicBody {
public:
    DynamicBody(Rigidbody& owner, btDynamicsWorld& simulation);
    ~DynamicBody();

    Vector3 Position() const { return WasMovedByHand() ? owner.GetTransform()->Position() : position; }
    Quaternion Rotation() const { return WasTurnedByHand() ? owner.GetTransform()->Rotation() : rotation; }

    // Takes over a pose that code has set, and puts the object where the simulation has it.
    void TakePose();
    // The solid colliders that make up the body in the coming step, in the order the world carries them.
    void AddSolid(Proxy& solid) { solidsOfStep.push_back(&solid); }
    void BeginStep(float seconds);
    void EndStep();
    // Shows the object between the last two steps.
    void Interpolate(float share);

    // The collider behind a part of the body's shape.
    Proxy* Part(int index) const;

private:
    struct Piece {
        std::shared_ptr<Shape> shape;
        btTransform offset;
    };

    bool WasMovedByHand() const { return !owner.GetTransform()->Position().Equals(shownPosition); }
    bool WasTurnedByHand() const { return !owner.GetTransform()->Rotation().Equals(shownRotation); }
    bool IsMadeOfSolidsOfStep(const btTransform& pose) const;
    void RebuildFromSolidsOfStep(const btTransform& pose);
    void Rebuild(std::vector<Piece> wanted);
    void Accelerate(float seconds);
    void StopAtThinColliders(Vector3 previousCenter);
    void Show(Vector3 newPosition, Quaternion newRotation);

    Rigidbody& owner;
    btDynamicsWorld& simulation;
    std::vector<Piece> pieces;
    std::vector<Proxy*> solidsOfStep;  // gathered anew before each step
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    Vector3 centerOfMass;

    Vector3 position;
    Quaternion rotation;
    Vector3 previousPosition;
    Quaternion previousRotation;
    Vector3 shownPosition;  // what the transform held after we last wrote it
    Quaternion shownRotation;
};

}  // namespace engine::physics
