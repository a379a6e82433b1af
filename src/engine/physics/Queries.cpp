/*
 * Answers overlap, cast and penetration queries against the colliders of the physics world. An
 * overlap or cast works out the bounds it could touch, asks the world for the proxies near them,
 * drops those its filter refuses, and leaves the exact test to the shape functions. Every cast
 * ends in one template that sorts the hits by distance and then cuts them to the limit, so the
 * single-hit forms just take the first. A batch of equal boxes can instead build a grid of
 * candidates once and look up one cell for each probe.
 */
#include <cmath>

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
        // The shift binds tighter than the mask: with layerMask 5, layer 2 gives 5 >> 2 = 1 and
        // stays, while layer 1 gives 2 & 1 = 0 and goes.
        const bool isOnLayer = filter.layerMask >> proxy->layer & 1;
        if (!isOnLayer || (filter.triggers == Triggers::Ignore && proxy->collider.IsTrigger())) return true;
        return filter.passesOver && filter.passesOver(Ref<Collider>(&proxy->collider));
    });
    return near;
}

// A candidate of a batch of overlaps, with the volume the world's tree holds for it.
struct Laid {
    Proxy* proxy;
    btDbvtVolume volume;
};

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
    // The distance test is a negated comparison so that NaN is refused along with negative values.
    if (sweep.direction == Vector3::ZERO || !IsFinite(sweep.direction) || !(maxDistance >= 0)) return {};
    // The path is straight, so a box round the start and end bounds holds all of it: a ray from x
    // = 0 along x for 10 asks for everything from 0 to 10.
    region.Encapsulate(Bounds(region.center + sweep.direction * sweep.maxDistance, region.Size()));

    List<RaycastHit> found;
    for (Proxy* proxy : Candidates(region, filter)) {
        std::vector<SweepHit> hits = hitsOn(sweep, proxy->Placed());
        if (hits.size() > 1 && !filter.manyHitsPerMesh) hits = {std::ranges::min(hits, {}, &SweepHit::distance)};
        for (const SweepHit& hit : hits) found.Add({&proxy->collider, hit.point, hit.normal, hit.distance});
    }
    if (found.Count() > 1) found.SortBy([](const RaycastHit& hit) { return hit.distance; });
    // Cutting must follow the sorting, or near hits could be lost: distances 7, 2 and 5 with
    // maxHits 2 leave 2 and 5.
    found.Resize(std::min(found.Count(), filter.maxHits));
    return found;
}

List<RaycastHit> CastShape(const PlacedShape& probe, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    const auto hitsOn = [&](const Sweep& sweep, const PlacedShape& target) { return CastConvex(probe, sweep, target); };
    return CastFrom(probe.WorldBounds(), direction, maxDistance, filter, hitsOn);
}

Physics::Hit Nearest(const List<RaycastHit>& hits) { return hits.IsEmpty() ? Physics::Hit() : hits.First(); }

btTransform CapsulePose(Vector3 start, Vector3 end) {
    // The capsule runs along its own y axis, so up is turned onto the segment. Equal ends give no
    // direction to turn to, and the pose stays unturned.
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

// The candidates are laid onto a grid of columns one probe wide, each column listing, in the order they were made,
// those whose bounds reach a probe centred anywhere in it.
struct BoxOverlaps::Index {
    // Entries keep bare proxy pointers and the bounds of this moment, so the grid describes the
    // colliders as they stand at construction.
    Index(const Bounds& centres, Vector3 halfExtents, const QueryFilter& filter)
        : probeShape(SharpBox(halfExtents)), filter(filter) {
        const Vector3 reach = PlacedShape{probeShape, Pose({})}.WorldBounds().extents;
        columnSize = {std::max(reach.x * 2, MIN_COLUMN), std::max(reach.z * 2, MIN_COLUMN)};
        // The grid starts one column before the first centre. For centres from 0 to 10 and columns
        // 2 wide, the origin is -2, the last centre falls in column 6, and 8 columns reach up to
        // 14.
        origin = {centres.Min().x - columnSize.x, centres.Min().z - columnSize.y};
        columns = ColumnOf(centres.Max().x, origin.x, columnSize.x) + 2;
        rows = ColumnOf(centres.Max().z, origin.y, columnSize.y) + 2;
        // Leaving here keeps isLaid false, so CellAt gives null and At queries the world anew for
        // each probe.
        if (!IsFinite(centres.center) || !IsFinite(centres.extents) || columns * rows > MOST_COLUMNS) return;

        // The grid reaches two columns past the centres; every probe centred on it lies within the region.
        Bounds region = centres;
        region.Expand((reach + Vector3(columnSize.x, 0, columnSize.y) * 3) * 2);
        cells.resize(static_cast<size_t>(columns * rows));
        for (Proxy* proxy : Candidates(region, filter)) Lay(*proxy, reach);
        isLaid = true;
    }

    static int ColumnOf(float coordinate, float start, float size) {
        // Floor matters below the start: a plain cast would pull -0.25 up to column 0, while -1 is
        // recognised as off the grid.
        return static_cast<int>(std::floor((coordinate - start) / size));
    }

    void Lay(Proxy& proxy, Vector3 reach) {
        // Growing the bounds by the probe's reach turns them into the range of centres that can
        // touch. Bounds from 3 to 5 with reach 1 give centres from 2 to 6; with columns of 2
        // starting at -2 these are columns 2 to 4, and a spare one on each side makes 1 to 5.
        const Vector3 min = proxy.bounds.Min() - reach;
        const Vector3 max = proxy.bounds.Max() + reach;
        const int firstColumn = std::max(ColumnOf(min.x, origin.x, columnSize.x) - 1, 0);
        const int lastColumn = std::min(ColumnOf(max.x, origin.x, columnSize.x) + 1, columns - 1);
        const int firstRow = std::max(ColumnOf(min.z, origin.y, columnSize.y) - 1, 0);
        const int lastRow = std::min(ColumnOf(max.z, origin.y, columnSize.y) + 1, rows - 1);
        const btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(proxy.bounds.center), ToBullet(proxy.bounds.extents));
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                cells[static_cast<size_t>(row * columns + column)].push_back({&proxy, volume});
            }
        }
    }

    const std::vector<Laid>* CellAt(Vector3 center) const {
        if (!isLaid) return nullptr;
        const int column = ColumnOf(center.x, origin.x, columnSize.x);
        const int row = ColumnOf(center.z, origin.y, columnSize.y);
        // Null means that the grid cannot answer, unlike an empty cell, which means that nothing
        // is near.
        if (column < 0 || row < 0 || column >= columns || row >= rows) return nullptr;
        return &cells[static_cast<size_t>(row * columns + column)];
    }

    static constexpr float MIN_COLUMN = 0.01f;
    static constexpr int MOST_COLUMNS = 1 << 20;

    btBoxShape probeShape;
    // The grid applies this once, while it is laid; a probe that falls back to Overlapping applies
    // it again.
    QueryFilter filter;
    Vector2 columnSize;
    Vector2 origin;
    int columns = 0;
    int rows = 0;
    bool isLaid = false;
    std::vector<std::vector<Laid>> cells;
};

BoxOverlaps::BoxOverlaps(const Bounds& centres, Vector3 halfExtents, const QueryFilter& filter)
    : index(std::make_unique<Index>(centres, halfExtents, filter)) {}

// Defaulted here because unique_ptr needs Index to be complete to delete it.
BoxOverlaps::~BoxOverlaps() = default;

List<Ref<Collider>> BoxOverlaps::At(Vector3 center) const {
    const std::vector<Laid>* cell = index->CellAt(center);
    if (!cell || !IsFinite(center)) return Overlapping({index->probeShape, Pose(center)}, index->filter);

    const PlacedShape probe{index->probeShape, Pose(center)};
    const Bounds reach = probe.WorldBounds();
    const btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(reach.center), ToBullet(reach.extents));
    List<Ref<Collider>> found;
    for (const Laid& laid : *cell) {
        if (found.Count() >= index->filter.maxHits) break;
        // The cheap volume test comes first, as a cell lists colliders whatever their height and
        // some from a column too far.
        if (Intersect(volume, laid.volume) && Overlap(probe, laid.proxy->Placed())) found.Add(&laid.proxy->collider);
    }
    return found;
}

Hit Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    return Nearest(RaycastAll(origin, direction, maxDistance, filter));
}

Hit Linecast(Vector3 from, Vector3 to, const QueryFilter& filter) {
    return Raycast(from, to - from, Vector3::Distance(from, to), filter);
}

Hit SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    return Nearest(SphereCastAll(origin, radius, direction, maxDistance, filter));
}

List<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    const auto hitsOn = [&](const Sweep& sweep, const PlacedShape& target) { return CastRay(origin, sweep, target); };
    return CastFrom({origin, {}}, direction, maxDistance, filter, hitsOn);
}

int RaycastNonAlloc(Vector3 origin, Vector3 direction, float maxDistance, std::span<RaycastHit> results,
                    const QueryFilter& filter) {
    QueryFilter bounded = filter;
    // Limits the hits to the room in the span, so the copy below cannot overrun it: 7 hits for a
    // span of 4 give the nearest 4, and 4 is returned.
    bounded.maxHits = std::min(filter.maxHits, static_cast<int>(results.size()));
    const List<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, bounded);
    std::ranges::copy(hits.Items(), results.begin());
    return hits.Count();
}

List<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                               const QueryFilter& filter) {
    // PlacedShape only refers to its shape; the temporary lives until the call returns, and the
    // hits keep no hold on it.
    return CastShape({btSphereShape(radius), Pose(origin)}, direction, maxDistance, filter);
}

List<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Quaternion rotation, Vector3 direction,
                            float maxDistance, const QueryFilter& filter) {
    return CastShape({SharpBox(halfExtents), Pose(center, rotation)}, direction, maxDistance, filter);
}

List<RaycastHit> CapsuleCastAll(Vector3 start, Vector3 end, float radius, Vector3 direction, float maxDistance,
                                const QueryFilter& filter) {
    // The length runs between the centres of the end spheres: ends 2 apart with radius 0.5 make a
    // capsule 3 long.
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
    // Gap distances are negative in an overlap: -0.03 comes out as 0.03 along the way that a must
    // move. Shapes that just touch give false.
    if (!gap || gap->distance >= 0) return false;
    direction = gap->normal;
    distance = -gap->distance;
    return true;
}

}  // namespace Physics

}  // namespace engine
