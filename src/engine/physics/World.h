#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/OrderedSet.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Proxy.h"

namespace engine::physics {

// All colliders and bodies. One tree of every enabled collider serves queries and triggers; the simulation holds only
// what is solid.
class World {
public:
    static World& Get();

    void MarkStale(Proxy& proxy);
    void Remove(Proxy& proxy);
    void UpdateBody(Rigidbody& body, bool isDynamic);
    // Takes in the colliders that have changed.
    void Sync();

    // The colliders whose bounds touch the region, in the order they were made.
    std::vector<Proxy*> Near(const Bounds& region);
    // The same into `found`, which keeps its room; with `triggersOnly`, only the triggers among them.
    void Near(const Bounds& region, std::vector<Proxy*>& found, bool triggersOnly);

    void Step(float seconds);
    void Interpolate(float share);

private:
    World();

    void Place(Proxy& proxy);
    void PlaceLeaf(Proxy& proxy);
    void PlaceObstacle(Proxy& proxy, bool isWanted);
    void PrepareBodies(float seconds);
    void CollectContacts();
    void CollectOverlaps();
    const std::vector<Proxy*>& FindNearby(Proxy& proxy);
    void MarkLeavesNearChanges();
    bool IsNearbyUnchanged(const Proxy& proxy) const;
    bool Overlaps(const Proxy& a, const Proxy& b) const;
    void NoteChangedLeaf(const btDbvtVolume& volume);

    static btDefaultCollisionConstructionInfo PoolSizes();

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};

    btDbvt tree;
    btNodeStack treeStack;
    std::vector<Weak<Collider>> stale;
    OrderedSet<Proxy*> carried;  // the colliders that have a body
    // The volumes that leaves left or took since the last pass that collected overlaps. Bodies at rest keep what
    // they found near them, unless one of these touches it.
    std::vector<btDbvtVolume> changedLeaves;
    bool areTooManyLeavesChanged = false;
    size_t markedChangedLeaves = 0;  // the first of `changedLeaves`, whose leaves carry the pass in `nearChangePass`
    uint64_t overlapPass = 0;
    // The last change of shape or pose that the pass before and this one saw as they began.
    uint64_t placingAtLastPass = 0;
    uint64_t placingAtThisPass = 0;
    OrderedSet<Weak<Rigidbody>> dynamicBodies;
    ContactTracker contacts;
};

}  // namespace engine::physics
