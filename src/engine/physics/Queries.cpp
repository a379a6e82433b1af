#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/World.h"

namespace engine {

using namespace physics;

namespace {

// Stands in for an endless cast.
constexpr float FARTHEST = 100'000;

std::vector<Proxy*> Candidates(const Bounds& region, const QueryFilter& filter) {
    if (!IsFinite(region.center) || !IsFinite(region.extents)) return {};
    std::vector<Proxy*> near = World::Get().Near(region);
    std::erase_if(near, [&](const Proxy* proxy) {
        const bool isOnLayer = filter.layerMask >> proxy->layer & 1;
        if (!isOnLayer || (filter.triggers == Triggers::Ignore && proxy->collider.IsTrigger())) return true;
        return filter.passesOver && filter.passesOver(Ref<Collider>(&proxy->collider));
    });
    return near;
}

List<Ref<Collider>> Overlapping(const PlacedShape& probe, const QueryFilter& filter) {
    List<Ref<Collider>> found;
    for (Proxy* proxy : Candidates(probe.WorldBounds(), filter)) {
        if (found.Count() < filter.maxHits && Overlap(probe, proxy->Placed())) found.Add(&proxy->collider);
    }
    return found;
}

// `hitsOn(sweep, target)` tests one collider.
template <class Test>
List<RaycastHit> CastFrom(Bounds region, Vector3 direction, float maxDistance, const QueryFilter& filter,
                          const Test& hitsOn) {
    const Sweep sweep{direction.Normalized(), std::min(maxDistance, FARTHEST), filter.backFaces};
    if (sweep.direction == Vector3::ZERO || !IsFinite(sweep.direction) || !(maxDistance >= 0)) return {};
    region.Encapsulate(Bounds(region.center + sweep.direction * sweep.maxDistance, region.Size()));

    List<RaycastHit> found;
    for (Proxy* proxy : Candidates(region, filter)) {
        std::vector<SweepHit> hits = hitsOn(sweep, proxy->Placed());
        if (hits.size() > 1 && !filter.manyHitsPerMesh) hits = {std::ranges::min(hits, {}, &SweepHit::distance)};
        for (const SweepHit& hit : hits) found.Add({&proxy->collider, hit.point, hit.normal, hit.distance});
    }
    if (found.Count() > 1) found.SortBy([](const RaycastHit& hit) { return hit.distance; });
    found.Resize(std::min(found.Count(), filter.maxHits));
    return found;
}

List<RaycastHit> CastShape(const PlacedShape& probe, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    const auto hitsOn = [&](const Sweep& sweep, const PlacedShape& target) { return CastConvex(probe, sweep, target); };
    return CastFrom(probe.WorldBounds(), direction, maxDistance, filter, hitsOn);
}

Physics::Hit Nearest(const List<RaycastHit>& hits) { return hits.IsEmpty() ? Physics::Hit() : hits.First(); }

btTransform CapsulePose(Vector3 start, Vector3 end) {
    return Pose((start + end) / 2, start == end ? Quaternion() : Quaternion::FromToRotation(Vector3::UP, end - start));
}

}  // namespace

std::vector<ColliderGeometry> CollectColliderGeometry(const Bounds& bounds, int layerMask) {
    std::vector<ColliderGeometry> surfaces;
    for (const Proxy* proxy : Candidates(bounds, {layerMask, Triggers::Ignore})) {
        surfaces.push_back({Triangulate(proxy->Placed()), proxy->shape->Get().isConvex()});
    }
    return surfaces;
}

namespace Physics {

Hit Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    return Nearest(RaycastAll(origin, direction, maxDistance, filter));
}

Hit Linecast(Vector3 from, Vector3 to, const QueryFilter& filter) {
    return Raycast(from, to - from, Vector3::Distance(from, to), filter);
}

Hit SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    return Nearest(SphereCastAll(origin, radius, direction, maxDistance, filter));
}

Hit BoxCast(Vector3 center, Vector3 halfExtents, Quaternion rotation, Vector3 direction, float maxDistance,
            const QueryFilter& filter) {
    return Nearest(BoxCastAll(center, halfExtents, rotation, direction, maxDistance, filter));
}

List<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    const auto hitsOn = [&](const Sweep& sweep, const PlacedShape& target) { return CastRay(origin, sweep, target); };
    return CastFrom({origin, {}}, direction, maxDistance, filter, hitsOn);
}

int RaycastNonAlloc(Vector3 origin, Vector3 direction, float maxDistance, std::span<RaycastHit> results,
                    const QueryFilter& filter) {
    QueryFilter bounded = filter;
    bounded.maxHits = std::min(filter.maxHits, static_cast<int>(results.size()));
    const List<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, bounded);
    std::ranges::copy(hits.Items(), results.begin());
    return hits.Count();
}

List<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                               const QueryFilter& filter) {
    return CastShape({btSphereShape(radius), Pose(origin)}, direction, maxDistance, filter);
}

List<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Quaternion rotation, Vector3 direction,
                            float maxDistance, const QueryFilter& filter) {
    return CastShape({SharpBox(halfExtents), Pose(center, rotation)}, direction, maxDistance, filter);
}

List<RaycastHit> CapsuleCastAll(Vector3 start, Vector3 end, float radius, Vector3 direction, float maxDistance,
                                const QueryFilter& filter) {
    const btCapsuleShape capsule(radius, Vector3::Distance(start, end));
    return CastShape({capsule, CapsulePose(start, end)}, direction, maxDistance, filter);
}

List<Ref<Collider>> OverlapSphere(Vector3 center, float radius, const QueryFilter& filter) {
    return Overlapping({btSphereShape(radius), Pose(center)}, filter);
}

List<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, const QueryFilter& filter) {
    return Overlapping({SharpBox(halfExtents), Pose(center, rotation)}, filter);
}

List<Ref<Collider>> OverlapCapsule(Vector3 start, Vector3 end, float radius, const QueryFilter& filter) {
    return Overlapping({btCapsuleShape(radius, Vector3::Distance(start, end)), CapsulePose(start, end)}, filter);
}

bool ComputePenetration(const Ref<Collider>& a, Vector3 positionA, Quaternion rotationA, const Ref<Collider>& b,
                        Vector3 positionB, Quaternion rotationB, Vector3& direction, float& distance) {
    direction = {};
    distance = 0;
    SyncTransforms();
    if (!Proxy::Of(*a).Refresh() || !Proxy::Of(*b).Refresh() || !IsFinite(positionA - positionB)) return false;

    const std::optional<Gap> gap =
        MeasureGap(Proxy::Of(*a).PlacedAt(positionA, rotationA), Proxy::Of(*b).PlacedAt(positionB, rotationB));
    if (!gap || gap->distance >= 0) return false;
    direction = gap->normal;
    distance = -gap->distance;
    return true;
}

}  // namespace Physics

}  // namespace engine
