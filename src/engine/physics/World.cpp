#include "engine/physics/World.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/DynamicBody.h"

namespace engine::physics {

namespace {

constexpr float CONTACT_DISTANCE = 0.01f;
constexpr float RESTING_DEPTH = 0.001f;
constexpr float SECONDS_UNTIL_SLEEP = 0.4f;
// Past this many changed leaves in one pass, looking each up again is cheaper than checking them all.
constexpr size_t MOST_CHANGED_LEAVES_CHECKED = 64;

btDbvtVolume Volume(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

// Most colliders with a body rest where nothing changed, and the pass over them only asks whether what they found near
// them still stands; they lie scattered in memory, so each is asked for a few places ahead.
constexpr int PROXIES_READ_AHEAD = 8;
// Room kept from the start for the contact manifolds and pair algorithms of touching shapes; beyond it they come from
// the heap. The library's default of 4,096 of each holds 4 MB whether or not anything touches.
constexpr int POOLED_MANIFOLDS = 256;
constexpr int POOLED_ALGORITHMS = 256;

void PrefetchNearbyState(const Proxy& proxy) {
    __builtin_prefetch(&proxy.bounds);
    __builtin_prefetch(&proxy.leafBounds);
    __builtin_prefetch(&proxy.nearbyRegion);
}

// Every dynamic body is a compound, so all pairs of solids pass through here.
bool ShapesInteract(const btCollisionShape* a, const btCollisionShape* b) {
    return !Proxy::Of(*a) || !Proxy::Of(*b) || Proxy::Of(*a)->InteractsWith(*Proxy::Of(*b));
}

btScalar MeanRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) / 2;
}

Proxy* ProxyBehind(const btCollisionObject& object, int partIndex) {
    const auto* body = static_cast<const DynamicBody*>(object.getUserPointer());
    return body ? body->Part(partIndex) : Proxy::Of(*object.getCollisionShape());
}

}  // namespace

// Never destroyed: colliders held by statics leave it while the program exits.
World& World::Get() {
    static World& world = *new World;
    return world;
}

btDefaultCollisionConstructionInfo World::PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = POOLED_MANIFOLDS;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_ALGORITHMS;
    return sizes;
}

World::World() {
    gCompoundChildShapePairCallback = ShapesInteract;
    gCompoundCompoundChildShapePairCallback = ShapesInteract;
    gCalculateCombinedRestitutionCallback = MeanRestitution;
    gDeactivationTime = SECONDS_UNTIL_SLEEP;
    simulation.setGravity({0, 0, 0});
    simulation.setForceUpdateAllAabbs(false);
    // Overlaps are pushed apart without adding speed, so a body never springs out of a wall.
    simulation.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    simulation.getSolverInfo().m_erp2 = 0.5f;
    // A body that rested exactly on a surface would lose and find its contact in turns.
    simulation.getSolverInfo().m_linearSlop = RESTING_DEPTH;
}

void World::MarkStale(Proxy& proxy) {
    if (!std::exchange(proxy.isStale, true)) stale.emplace_back(&proxy.collider);
}

void World::Remove(Proxy& proxy) {
    if (proxy.leaf) {
        NoteChangedLeaf(proxy.leaf->volume);
        tree.remove(std::exchange(proxy.leaf, nullptr));
    }
    PlaceObstacle(proxy, false);
    carried.Remove(&proxy);
}

void World::UpdateBody(Rigidbody& body, bool isDynamic) {
    if (isDynamic && !body.dynamic) {
        body.dynamic = std::make_unique<DynamicBody>(body, simulation);
        dynamicBodies.Add(&body);
    } else if (!isDynamic) {
        body.dynamic.reset();
        dynamicBodies.Remove(&body);
    }
    body.WakeUp();
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
        Proxy& proxy = collider->PhysicsProxy();
        proxy.needsBody = true;
        MarkStale(proxy);
    }
}

void World::Sync() {
    while (!stale.empty()) {
        for (const Weak<Collider>& collider : std::exchange(stale, {})) {
            if (!collider) continue;
            Proxy& proxy = collider->PhysicsProxy();
            proxy.isStale = false;
            if (collider->IsActiveAndEnabled()) Place(proxy);
        }
    }
}

std::vector<Proxy*> World::Near(const Bounds& region) {
    std::vector<Proxy*> found;
    Near(region, found, false);
    return found;
}

void World::Near(const Bounds& region, std::vector<Proxy*>& found, bool triggersOnly) {
    struct Collector final : btDbvt::ICollide {
        Collector(std::vector<Proxy*>& found, bool triggersOnly) : found(found), triggersOnly(triggersOnly) {}
        void Process(const btDbvtNode* leaf) override {
            auto* proxy = static_cast<Proxy*>(leaf->data);
            if (!triggersOnly || proxy->collider.IsTrigger()) found.push_back(proxy);
        }
        std::vector<Proxy*>& found;
        bool triggersOnly;
    } collector(found, triggersOnly);

    Sync();
    found.clear();
    tree.collideTVNoStackAlloc(tree.m_root, Volume(region), treeStack, collector);
    std::ranges::sort(found, {}, [](const Proxy* proxy) { return proxy->collider.InstanceId(); });
}

void World::Step(float seconds) {
    PrepareBodies(seconds);
    simulation.stepSimulation(seconds, 0);
    CollectContacts();
    for (const Weak<Rigidbody>& body : dynamicBodies) body->dynamic->EndStep();
    CollectOverlaps();
    contacts.Deliver();
}

void World::Interpolate(float share) {
    for (const Weak<Rigidbody>& body : dynamicBodies) body->dynamic->Interpolate(share);
}

void World::Place(Proxy& proxy) {
    const std::shared_ptr<Shape> formerShape = proxy.shape;  // the obstacle points at it until it is placed anew
    if (!proxy.Refresh()) return Remove(proxy);

    // A body put back where its leaf already stands, as each step does after the frames have shown it between two
    // steps, changes nothing that a neighbour found. A new shape may have made it a trigger or a solid, so it counts.
    const bool isWhereItsLeafIs = proxy.leaf && proxy.shape == formerShape && proxy.leafBounds == proxy.bounds;
    if (!isWhereItsLeafIs) PlaceLeaf(proxy);

    if (std::exchange(proxy.needsBody, false)) proxy.body = proxy.collider.AttachedBody();
    if (proxy.body) {
        carried.Add(&proxy);
    } else {
        carried.Remove(&proxy);
    }
    PlaceObstacle(proxy, !proxy.collider.IsTrigger() && !(proxy.body && proxy.body->dynamic));
}

void World::PlaceLeaf(Proxy& proxy) {
    btDbvtVolume volume = Volume(proxy.bounds);
    NoteChangedLeaf(volume);
    if (proxy.leaf) {
        NoteChangedLeaf(proxy.leaf->volume);
        tree.update(proxy.leaf, volume);
    } else {
        proxy.leaf = tree.insert(volume, &proxy);
        tree.optimizeIncremental(1);
    }
    proxy.leafBounds = proxy.bounds;
}

void World::PlaceObstacle(Proxy& proxy, bool isWanted) {
    if (proxy.obstacle && (!isWanted || proxy.obstacle->getCollisionShape() != &proxy.shape->Get())) {
        simulation.removeCollisionObject(proxy.obstacle.get());
        proxy.obstacle.reset();
    }
    if (!isWanted) return;

    if (proxy.obstacle) {
        proxy.obstacle->setWorldTransform(proxy.pose);
        return simulation.updateSingleAabb(proxy.obstacle.get());
    }
    proxy.obstacle = std::make_unique<btCollisionObject>();
    proxy.obstacle->setCollisionShape(&proxy.shape->Get());
    proxy.obstacle->setWorldTransform(proxy.pose);
    proxy.obstacle->setActivationState(ISLAND_SLEEPING);
    proxy.ApplyMaterial(*proxy.obstacle);
    simulation.addCollisionObject(proxy.obstacle.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::DefaultFilter);
}

void World::PrepareBodies(float seconds) {
    for (const Weak<Rigidbody>& body : dynamicBodies) body->dynamic->TakePose();
    Sync();

    // Each body gathers its solids in the order the world carries them.
    for (Proxy* proxy : carried) {
        const bool isMoved = !proxy->obstacle && !proxy->collider.IsTrigger() && proxy->shape->Get().isConvex();
        if (isMoved && proxy->body && proxy->body->dynamic) proxy->body->dynamic->AddSolid(*proxy);
    }
    for (const Weak<Rigidbody>& body : dynamicBodies) body->dynamic->BeginStep(seconds);
}

void World::CollectContacts() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            Proxy* a = ProxyBehind(*manifold.getBody0(), point.m_index0);
            Proxy* b = ProxyBehind(*manifold.getBody1(), point.m_index1);
            if (!a || !b || point.getDistance() > CONTACT_DISTANCE) continue;
            contacts.AddContact(
                a->collider, b->collider,
                {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB), point.getDistance()});
        }
    }
}

void World::NoteChangedLeaf(const btDbvtVolume& volume) {
    if (areTooManyLeavesChanged) return;
    changedLeaves.push_back(volume);
    areTooManyLeavesChanged = changedLeaves.size() > MOST_CHANGED_LEAVES_CHECKED;
}

// Each changed volume asks the tree which leaves it touches, rather than each collider with a body checking every
// changed volume: a yard of a thousand drops and a few hundred walkers changes dozens of leaves at every step.
void World::MarkLeavesNearChanges() {
    struct Marker final : btDbvt::ICollide {
        void Process(const btDbvtNode* leaf) override { static_cast<Proxy*>(leaf->data)->nearChangePass = pass; }
        uint64_t pass = 0;
    } marker;

    marker.pass = overlapPass;
    markedChangedLeaves = areTooManyLeavesChanged ? 0 : changedLeaves.size();
    for (size_t i = 0; i < markedChangedLeaves; ++i) {
        tree.collideTVNoStackAlloc(tree.m_root, changedLeaves[i], treeStack, marker);
    }
}

bool World::IsNearbyUnchanged(const Proxy& proxy) const {
    if (areTooManyLeavesChanged || proxy.nearbyPass + 1 != overlapPass || proxy.nearbyRegion != proxy.bounds) {
        return false;
    }
    const btDbvtVolume region = Volume(proxy.bounds);
    const auto touches = [&](const btDbvtVolume& changed) { return Intersect(region, changed); };
    // The marks speak for the leaf's volume, which a collider asked for its shape's bounds may have left behind.
    const bool isMarkedByItsLeaf = proxy.leaf && proxy.leafBounds == proxy.bounds;
    if (!isMarkedByItsLeaf) return std::ranges::none_of(changedLeaves, touches);
    if (proxy.nearChangePass == overlapPass) return false;
    return std::ranges::none_of(changedLeaves.begin() + static_cast<std::ptrdiff_t>(markedChangedLeaves),
                                changedLeaves.end(), touches);
}

// The colliders that `Near` gives, in its order, but for a solid only the triggers: two solids never overlap here.
// Whether a collider is a trigger changes only with a reshape, which places it anew, and so renews the lists around it.
const std::vector<Proxy*>& World::FindNearby(Proxy& proxy) {
    if (!IsNearbyUnchanged(proxy)) {
        Near(proxy.bounds, proxy.nearby, !proxy.collider.IsTrigger());
        proxy.nearbyRegion = proxy.bounds;
    }
    proxy.nearbyPass = overlapPass;
    return proxy.nearby;
}

// Most overlaps go on from step to step between colliders at rest, and testing the shapes is the dearest part of the
// pass: two that overlapped in the pass before, where neither has changed shape or pose since that pass began, still
// do.
bool World::Overlaps(const Proxy& a, const Proxy& b) const {
    const bool isUnchanged = a.Placing() <= placingAtLastPass && b.Placing() <= placingAtLastPass;
    if (isUnchanged && contacts.HasOverlap(a.collider, b.collider)) return true;
    return Overlap(a.Placed(), b.Placed());
}

void World::CollectOverlaps() {
    Sync();
    ++overlapPass;
    placingAtLastPass = std::exchange(placingAtThisPass, Proxy::LastPlacing());
    MarkLeavesNearChanges();
    for (int index = 0; index < carried.Count(); ++index) {
        if (index + PROXIES_READ_AHEAD < carried.Count()) PrefetchNearbyState(*carried.At(index + PROXIES_READ_AHEAD));
        Proxy* proxy = carried.At(index);
        for (Proxy* other : FindNearby(*proxy)) {
            const bool isTestedFromOtherSide =
                other->body && other->collider.InstanceId() < proxy->collider.InstanceId();
            const bool involvesTrigger = proxy->collider.IsTrigger() || other->collider.IsTrigger();
            if (isTestedFromOtherSide || !involvesTrigger || other->body == proxy->body) continue;
            if (proxy->InteractsWith(*other) && Overlaps(*proxy, *other)) {
                contacts.AddOverlap(proxy->collider, other->collider);
            }
        }
    }
    changedLeaves.clear();
    markedChangedLeaves = 0;
    areTooManyLeavesChanged = false;
}

}  // namespace engine::physics
