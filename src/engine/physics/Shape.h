#pragma once

#include <btBulletCollisionCommon.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"

// The geometry under colliders and queries. Nothing here knows of scenes.
namespace engine::physics {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform Pose(Vector3 position, Quaternion rotation = {});
bool IsFinite(Vector3 v);
bool IsFinite(const btTransform& pose);

// A box with edges sharp enough for game rules. A flat one gets a little thickness.
btBoxShape SharpBox(Vector3 halfExtents);

// A shape of the physics library, with the memory that it points into.
class Shape {
public:
    // Each gives null for a size that is zero or not finite.
    static std::shared_ptr<Shape> Box(Vector3 halfExtents);
    static std::shared_ptr<Shape> Capsule(float radius, float distanceBetweenEnds, int axis);
    // Three corners for each triangle, clockwise from the front.
    static std::shared_ptr<Shape> Triangles(const std::vector<Vector3>& corners, bool convex);

    btCollisionShape& Get() const { return *shape; }

private:
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

struct PlacedShape {
    const btCollisionShape& shape;
    btTransform pose;

    Bounds WorldBounds() const;
};

// How two shapes lie to each other.
struct Gap {
    float distance = 0;  // negative when they overlap
    Vector3 normal;      // the way the first has to move to widen the gap
    Vector3 point;       // on the second
};

struct SweepHit {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

struct Sweep {
    Vector3 direction;  // of length 1
    float maxDistance = 0;
    bool backFaces = false;
};

bool Overlap(const PlacedShape& a, const PlacedShape& b);
// The narrowest gap. A mesh is searched only within `reach` of the other shape, and two meshes never meet.
std::optional<Gap> MeasureGap(const PlacedShape& a, const PlacedShape& b, float reach = 0);

// A mesh gives one hit for each triangle, in no order.
std::vector<SweepHit> CastRay(Vector3 origin, const Sweep& sweep, const PlacedShape& target);
std::vector<SweepHit> CastConvex(const PlacedShape& moving, const Sweep& sweep, const PlacedShape& target);

// The surface in world space, three corners for each triangle; round shapes are approximated.
std::vector<Vector3> Triangulate(const PlacedShape& placed);

}  // namespace engine::physics
