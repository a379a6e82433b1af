/*
 * Builds Bullet shapes and answers overlap, gap, sweep and triangulation questions about shapes
 * placed in the world. Two convex shapes are compared by their cores, which are the shapes without
 * their margins, and the margins are taken off the distance afterwards; a sweep repeats that
 * measurement until the gap closes. A mesh is first reduced to the triangles near the other shape,
 * and each is then tested as a convex shape or directly against a ray. Boxes take shorter paths
 * where they can.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

// The library rounds convex shapes off by a margin; the default of 4 cm would show in game rules.
constexpr float MARGIN = 0.002f;
constexpr float MIN_SIZE = 1e-6f;
// Serves twice: as the gap at which a sweep counts as arrived, and as how far outside a triangle's
// edge a ray may still hit.
constexpr float TOUCH_DISTANCE = 1e-4f;
constexpr int MAX_SWEEP_STEPS = 32;

// Measures the whole vector, so a flat box such as (1, 0, 1) passes and only one that is tiny on
// every axis fails.
bool IsUsableSize(Vector3 size) { return IsFinite(size) && size.Magnitude() > MIN_SIZE; }

const btConvexShape& Convex(const PlacedShape& placed) { return static_cast<const btConvexShape&>(placed.shape); }

bool IsBox(const PlacedShape& placed) { return placed.shape.getShapeType() == BOX_SHAPE_PROXYTYPE; }

bool IsUnturnedBox(const PlacedShape& placed) {
    return IsBox(placed) && placed.pose.getBasis() == btMatrix3x3::getIdentity();
}

// A triangle of a mesh, in the world.
struct Triangle {
    Vector3 a, b, c;

    // Corners (0, 0, 0), (0, 0, 1) and (1, 0, 0) give (0, 1, 0). The safe form avoids dividing by
    // zero for a triangle without area.
    Vector3 Normal() const { return FromBullet(ToBullet(Vector3::Cross(b - a, c - a)).safeNormalize()); }

    // Calls visit(PlacedShape) with the triangle as a convex shape.
    template <class Visit>
    auto AsShape(const Visit& visit) const {
        // The corners are kept relative to a, and the pose puts them back. The shape lives on the
        // stack, so visit must not keep a reference to it.
        btTriangleShape shape({0, 0, 0}, ToBullet(b - a), ToBullet(c - a));
        shape.setMargin(0);
        return visit(PlacedShape{shape, Pose(a)});
    }
};

std::vector<Triangle> TrianglesNear(const PlacedShape& mesh, const Bounds& region) {
    struct Collector final : btTriangleCallback {
        void processTriangle(btVector3* corners, int, int) override {
            found.push_back(
                {FromBullet(pose * corners[0]), FromBullet(pose * corners[1]), FromBullet(pose * corners[2])});
        }
        btTransform pose;
        std::vector<Triangle> found;
    } collector;
    collector.pose = mesh.pose;

    btVector3 min, max;
    // The region is carried into the mesh's own space and boxed again there, so a turned mesh may
    // yield triangles that lie outside the region.
    btTransformAabb(ToBullet(region.Min()), ToBullet(region.Max()), MARGIN, mesh.pose.inverse(), min, max);
    static_cast<const btConcaveShape&>(mesh.shape).processAllTriangles(&collector, min, max);
    return std::move(collector.found);
}

Bounds Swept(Bounds bounds, const Sweep& sweep) {
    bounds.Encapsulate(Bounds(bounds.center + sweep.direction * sweep.maxDistance, bounds.Size()));
    return bounds;
}

// Empty when the shapes overlap by more than their margins.
std::optional<Gap> GapBetweenCores(const PlacedShape& a, const PlacedShape& b) {
    // Measured about the first shape, since far from the origin a float is too coarse for the normal.
    const btTransform poseA(a.pose.getBasis());
    const btTransform poseB(b.pose.getBasis(), b.pose.getOrigin() - a.pose.getOrigin());
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&Convex(a), poseA, &Convex(b), poseB, {1, 0, 0}, result)) return {};

    // The solver gives the normal in the first shape's own axes but the points in the space of the
    // poses. So the normal is turned, while the point is shifted back by the first origin and then
    // moved from the second core out to its surface.
    const btVector3 normal = poseA.getBasis() * result.normal;
    const btVector3 point = a.pose.getOrigin() + result.witnesses[1] + normal * b.shape.getMargin();
    // Cores 0.003 apart with margins of 0.002 each give -0.001, which is an overlap.
    return Gap{result.distance - a.shape.getMargin() - b.shape.getMargin(), FromBullet(normal), FromBullet(point)};
}

Gap GapBetweenConvex(const PlacedShape& a, const PlacedShape& b) {
    if (const std::optional<Gap> gap = GapBetweenCores(a, b)) return *gap;

    btGjkEpaSolver2::sResults result;
    // Reached when the cores overlap. This call counts the margins itself, so none are subtracted
    // from its distance. If it fails, the depth already certain is reported, which is the two
    // margins together, with up as a stand-by direction.
    if (!btGjkEpaSolver2::Penetration(&Convex(a), a.pose, &Convex(b), b.pose, {1, 0, 0}, result)) {
        return {-a.shape.getMargin() - b.shape.getMargin(), Vector3::UP, FromBullet(a.pose.getOrigin())};
    }
    return {result.distance, FromBullet(a.pose.getBasis() * result.normal), FromBullet(result.witnesses[1])};
}

bool ConvexOverlap(const PlacedShape& a, const PlacedShape& b) {
    const std::optional<Gap> gap = GapBetweenCores(a, b);
    return !gap || gap->distance <= 0;
}

// Moves by the gap again and again; each move is safe because a plane lies between two convex shapes.
std::optional<SweepHit> Advance(const PlacedShape& moving, const Sweep& sweep, const PlacedShape& target) {
    // A sweep that starts with the cores overlapping returns this as it stands: distance 0, the
    // mover's own origin and a normal against the sweep.
    SweepHit hit{0, FromBullet(moving.pose.getOrigin()), -sweep.direction};
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const btVector3 position = moving.pose.getOrigin() + ToBullet(sweep.direction * hit.distance);
        const std::optional<Gap> gap =
            GapBetweenCores({moving.shape, btTransform(moving.pose.getBasis(), position)}, target);
        if (!gap) return hit;
        hit.point = gap->point;
        if (step > 0) hit.normal = gap->normal;
        if (gap->distance < TOUCH_DISTANCE) return hit;

        // The normal points from the target to the mover, so a value of zero or less means that
        // they slide past each other or part. With a gap of 1 and a closing speed of 0.5 the mover
        // goes 2 further.
        const float closingSpeed = -Vector3::Dot(gap->normal, sweep.direction);
        if (closingSpeed <= 0) return {};
        hit.distance += gap->distance / closingSpeed;
        if (hit.distance > sweep.maxDistance) return {};
    }
    return {};
}

std::optional<SweepHit> RayOnBox(Vector3 origin, const Sweep& sweep, const PlacedShape& box) {
    const Vector3 half = FromBullet(static_cast<const btBoxShape&>(box.shape).getHalfExtentsWithMargin());
    const Vector3 start = FromBullet(box.pose.invXform(ToBullet(origin)));
    // A vector times a matrix is turned by the transpose, here the inverse rotation, so the ray is
    // followed in the box's own axes.
    const Vector3 way = FromBullet(ToBullet(sweep.direction) * box.pose.getBasis());

    float entry = -INFINITY;
    float exit = INFINITY;
    Vector3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return {};
            continue;
        }
        const float side = std::copysign(1.0f, way[axis]);
        exit = std::min(exit, (side * half[axis] - start[axis]) / way[axis]);
        const float nearFace = (-side * half[axis] - start[axis]) / way[axis];
        // The box is entered at the last of its near faces and left at the first of its far ones.
        // From x = -3 along x, a half size of 1 gives entry 2 and exit 4.
        if (nearFace <= entry) continue;
        entry = nearFace;
        normal = {};
        normal[axis] = -side;
    }
    // A negative entry means that the ray starts inside the box or beyond it, which is no hit.
    if (entry < 0 || entry > exit || entry > sweep.maxDistance) return {};
    return SweepHit{entry, origin + sweep.direction * entry, FromBullet(box.pose.getBasis() * ToBullet(normal))};
}

std::optional<SweepHit> RayOnTriangle(Vector3 origin, const Sweep& sweep, const Triangle& triangle) {
    const Vector3 normal = triangle.Normal();
    const float distance = Vector3::Dot(triangle.a - origin, normal) / Vector3::Dot(sweep.direction, normal);
    // A ray along the plane divides by zero; the negated test refuses the infinity or NaN that
    // results.
    if (!(distance >= 0 && distance <= sweep.maxDistance)) return {};

    // The tolerance keeps a ray from slipping between two triangles.
    const Vector3 point = origin + sweep.direction * distance;
    const auto isInside = [&](Vector3 from, Vector3 to) {
        return Vector3::Dot(Vector3::Cross((to - from).Normalized(), point - from), normal) >= -TOUCH_DISTANCE;
    };
    const auto& [a, b, c] = triangle;
    if (!isInside(a, b) || !isInside(b, c) || !isInside(c, a)) return {};
    return SweepHit{distance, point, normal};
}

template <class Test>
std::vector<SweepHit> HitsOnMesh(const PlacedShape& mesh, const Bounds& start, const Sweep& sweep, const Test& test) {
    std::vector<SweepHit> hits;
    for (const Triangle& triangle : TrianglesNear(mesh, Swept(start, sweep))) {
        if (!sweep.backFaces && Vector3::Dot(triangle.Normal(), sweep.direction) > 0) continue;
        if (const std::optional<SweepHit> hit = test(triangle)) hits.push_back(*hit);
    }
    return hits;
}

std::vector<SweepHit> AsList(const std::optional<SweepHit>& hit) {
    return hit ? std::vector{*hit} : std::vector<SweepHit>();
}

// Gives twelve triangles, wound so that Triangle::Normal would point outward. Corner 5, binary
// 101, is negative in x and z.
std::vector<Vector3> BoxTriangles(const PlacedShape& box) {
    // The bits of a corner's number say which of its coordinates are negative.
    constexpr int CORNERS[] = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                               2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
    std::vector<Vector3> corners;
    for (const int index : CORNERS) {
        btVector3 corner;
        static_cast<const btBoxShape&>(box.shape).getVertex(index, corner);
        corners.push_back(FromBullet(box.pose * corner));
    }
    return corners;
}

}  // namespace

btTransform Pose(Vector3 position, Quaternion rotation) {
    // The matrix has to be exactly the identity, since IsUnturnedBox compares without a tolerance.
    if (rotation.Equals(Quaternion::IDENTITY)) return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
    const Quaternion unit = rotation.Normalized();
    return btTransform(btQuaternion(unit.x, unit.y, unit.z, unit.w), ToBullet(position));
}

// The square can overflow, so a component of 1e20 counts as not finite too.
bool IsFinite(Vector3 v) { return std::isfinite(v.SqrMagnitude()); }

// The point (1, 1, 1) draws on every entry of the matrix and on the origin, so a bad value in any
// of them shows.
bool IsFinite(const btTransform& pose) { return IsFinite(FromBullet(pose * btVector3(1, 1, 1))); }

btBoxShape SharpBox(Vector3 halfExtents) {
    btVector3 half = ToBullet(halfExtents).absolute();
    // Half extents of (1, 0, 1) become (1, 0.001, 1), and the margin is then 0.0005, half of the
    // thinnest side.
    half.setMax({MARGIN / 2, MARGIN / 2, MARGIN / 2});
    btBoxShape box(half);
    box.setMargin(std::min(MARGIN, half[half.minAxis()] / 2));
    return box;
}

std::shared_ptr<Shape> Shape::Box(Vector3 halfExtents) {
    if (!IsUsableSize(halfExtents)) return {};
    auto box = std::make_shared<Shape>();
    box->shape.reset(new btBoxShape(SharpBox(halfExtents)));
    return box;
}

std::shared_ptr<Shape> Shape::Capsule(float radius, float distanceBetweenEnds, int axis) {
    if (!IsUsableSize({radius, 0, 0}) || !std::isfinite(distanceBetweenEnds)) return {};
    auto capsule = std::make_shared<Shape>();
    if (distanceBetweenEnds <= 0) {
        capsule->shape = std::make_unique<btSphereShape>(radius);
    } else if (axis == 0) {
        capsule->shape = std::make_unique<btCapsuleShapeX>(radius, distanceBetweenEnds);
    } else if (axis == 2) {
        capsule->shape = std::make_unique<btCapsuleShapeZ>(radius, distanceBetweenEnds);
    } else {
        capsule->shape = std::make_unique<btCapsuleShape>(radius, distanceBetweenEnds);
    }
    return capsule;
}

std::shared_ptr<Shape> Shape::Triangles(const std::vector<Vector3>& corners, bool convex) {
    const bool allFinite = std::ranges::all_of(corners, [](Vector3 corner) { return IsFinite(corner); });
    // An empty list is refused as well, because none_of is true for it, so corners[0] exists
    // below.
    if (!allFinite || std::ranges::none_of(corners, IsUsableSize)) return {};

    auto mesh = std::make_shared<Shape>();
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>(&corners[0].x, corners.size(), sizeof(Vector3));
        hull->optimizeConvexHull();
        hull->setMargin(MARGIN);
        hull->recalcLocalAabb();
        mesh->shape = std::move(hull);
        return mesh;
    }
    mesh->triangles = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        mesh->triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    // The shape points into triangles, which Shape declares first and therefore destroys last.
    mesh->shape = std::make_unique<btBvhTriangleMeshShape>(mesh->triangles.get(), true);
    return mesh;
}

Bounds PlacedShape::WorldBounds() const {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    // The bounds of an unturned box are the box itself, so no finer test is needed.
    if (IsUnturnedBox(a) && IsUnturnedBox(b)) return a.WorldBounds().Intersects(b.WorldBounds());
    // Swaps the two so that a mesh comes second; two meshes give false.
    if (!a.shape.isConvex()) return b.shape.isConvex() && Overlap(b, a);
    if (b.shape.isConvex()) return ConvexOverlap(a, b);
    return std::ranges::any_of(TrianglesNear(b, a.WorldBounds()), [&](const Triangle& triangle) {
        return triangle.AsShape([&](const PlacedShape& face) { return ConvexOverlap(a, face); });
    });
}

std::optional<Gap> MeasureGap(const PlacedShape& a, const PlacedShape& b, float reach) {
    if (a.shape.isConvex() && b.shape.isConvex()) return GapBetweenConvex(a, b);
    if (!a.shape.isConvex()) {
        const std::optional<Gap> gap = b.shape.isConvex() ? MeasureGap(b, a, reach) : std::nullopt;
        if (!gap) return {};
        // Undoes the swap. The point lay on a, and moving it along the normal by the distance puts
        // it on b: with b 2 above a, a point at height 0 becomes one at height 2.
        return Gap{gap->distance, -gap->normal, gap->point + gap->normal * gap->distance};
    }

    Bounds region = a.WorldBounds();
    region.Expand(2 * reach);
    std::optional<Gap> narrowest;
    for (const Triangle& triangle : TrianglesNear(b, region)) {
        const Gap gap = triangle.AsShape([&](const PlacedShape& face) { return GapBetweenConvex(a, face); });
        if (!narrowest || gap.distance < narrowest->distance) narrowest = gap;
    }
    return narrowest;
}

std::vector<SweepHit> CastRay(Vector3 origin, const Sweep& sweep, const PlacedShape& target) {
    if (IsBox(target)) return AsList(RayOnBox(origin, sweep, target));
    if (!target.shape.isConvex()) {
        const auto test = [&](const Triangle& triangle) { return RayOnTriangle(origin, sweep, triangle); };
        return HitsOnMesh(target, {origin, {}}, sweep, test);
    }
    const btSphereShape tip(0);
    const std::optional<SweepHit> hit = Advance({tip, Pose(origin)}, sweep, target);
    // A distance of 0 means that the ray starts inside or touching, which is dropped, much as
    // RayOnBox drops a start inside.
    return hit && hit->distance > 0 ? AsList(hit) : AsList({});
}

std::vector<SweepHit> CastConvex(const PlacedShape& moving, const Sweep& sweep, const PlacedShape& target) {
    if (target.shape.isConvex()) return AsList(Advance(moving, sweep, target));
    return HitsOnMesh(target, moving.WorldBounds(), sweep, [&](const Triangle& triangle) {
        return triangle.AsShape([&](const PlacedShape& face) { return Advance(moving, sweep, face); });
    });
}

std::vector<Vector3> Triangulate(const PlacedShape& placed) {
    if (IsBox(placed)) return BoxTriangles(placed);

    std::vector<Vector3> corners;
    if (!placed.shape.isConvex()) {
        for (const auto& [a, b, c] : TrianglesNear(placed, placed.WorldBounds()))
            corners.insert(corners.end(), {a, b, c});
        return corners;
    }
    btShapeHull hull(&Convex(placed));
    hull.buildHull(0);
    for (int i = 0; i < hull.numIndices(); ++i) {
        // The indices come in threes, one triangle after another, and the vertices are in the
        // shape's own space until the pose is applied.
        corners.push_back(FromBullet(placed.pose * hull.getVertexPointer()[hull.getIndexPointer()[i]]));
    }
    return corners;
}

}  // namespace engine::physics
