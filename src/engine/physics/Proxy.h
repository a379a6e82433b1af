#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

namespace engine::physics {

// A collider as the physics world holds it.
class Proxy {
public:
    explicit Proxy(Collider& collider) : collider(collider) {}

    static Proxy& Of(const Collider& collider) { return collider.PhysicsProxy(); }
    // Null for the compound shape of a body.
    static Proxy* Of(const btCollisionShape& shape) { return static_cast<Proxy*>(shape.getUserPointer()); }

    // Brings shape, pose and bounds up to date. False, with one warning, for a collider that cannot be used.
    bool Refresh();
    // Counts the changes of shape or pose of all proxies: each change takes the next number, which the proxy keeps.
    static uint64_t LastPlacing() { return lastPlacing; }
    uint64_t Placing() const { return placing; }
    PlacedShape Placed() const { return {shape->Get(), pose}; }
    // As it would be with its object at another pose.
    PlacedShape PlacedAt(Vector3 position, Quaternion rotation) const;

    bool InteractsWith(const Proxy& other) const;
    void ApplyMaterial(btCollisionObject& object) const;

    Collider& collider;
    std::shared_ptr<Shape> shape;  // shared with the body that is made of it, until that is rebuilt
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;
    int layer = 0;
    bool needsShape = true;

    // Kept by the world.
    bool isStale = false;
    btDbvtNode* leaf = nullptr;
    Bounds leafBounds;                            // what the leaf was placed with
    std::unique_ptr<btCollisionObject> obstacle;  // for a solid that no dynamic body moves
    Weak<Rigidbody> body;
    // The body is looked up again only after the collider was enabled or got another parent, or a body in its
    // hierarchy came, went or changed: a collider that merely moves keeps the one it has.
    bool needsBody = true;
    // What touched `nearbyRegion` when overlaps were last collected, and in which pass that was. It stands for as
    // long as the proxy keeps its bounds and no leaf in that region changes.
    std::vector<Proxy*> nearby;
    Bounds nearbyRegion;
    uint64_t nearbyPass = 0;
    uint64_t nearChangePass = 0;  // the last pass in which a changed leaf touched this one's leaf

private:
    bool IsShrunkToNothing() const;

    static inline uint64_t lastPlacing = 0;

    Vector3 scale;
    uint64_t placing = 0;  // the number of its last change of shape or pose
    bool wasRefused = false;
};

}  // namespace engine::physics
