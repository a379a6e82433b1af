#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/OrderedMap.h"
#include "engine/physics/Collider.h"

namespace engine {

// content/config/PhysicsSettings.yaml, applied when the program starts.
class PhysicsSettings : public Asset {
public:
    Vector3 gravity{0, -9.81f, 0};
    OrderedMap<int, List<int>> ignoredLayers;  // layer: the layers it neither hits nor triggers
};

enum class Triggers { Collide, Ignore };

// What a query looks for. A layer mask alone converts to it.
struct QueryFilter {
    static constexpr int ALL_LAYERS = ~0;

    QueryFilter(int layerMask = ALL_LAYERS, Triggers triggers = Triggers::Collide,
                int maxHits = std::numeric_limits<int>::max())
        : layerMask(layerMask), triggers(triggers), maxHits(maxHits) {}

    int layerMask;
    Triggers triggers;
    int maxHits;
    bool backFaces = false;        // of meshes
    bool manyHitsPerMesh = false;  // one for each triangle instead of the nearest
    // Colliders for which it answers true are left out before any shape is tested against them.
    std::function<bool(const Ref<Collider>&)> passesOver;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// Overlaps come in the order the colliders were made; casts nearest first. A ray does not hit a solid that it starts
// in. A swept shape does, at distance 0 with the normal against its direction.
namespace Physics {

using Hit = std::optional<RaycastHit>;

Hit Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter = {});
Hit Linecast(Vector3 from, Vector3 to, const QueryFilter& filter = {});
Hit SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const QueryFilter& filter = {});

List<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter = {});
// Writes the nearest hits into the buffer, at most as many as it holds, and answers how many it wrote.
int RaycastNonAlloc(Vector3 origin, Vector3 direction, float maxDistance, std::span<RaycastHit> results,
                    const QueryFilter& filter = {});
List<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                               const QueryFilter& filter = {});
List<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Quaternion rotation, Vector3 direction,
                            float maxDistance, const QueryFilter& filter = {});
// A capsule is given by the centres of its two ends.
List<RaycastHit> CapsuleCastAll(Vector3 start, Vector3 end, float radius, Vector3 direction, float maxDistance,
                                const QueryFilter& filter = {});

List<Ref<Collider>> OverlapSphere(Vector3 center, float radius, const QueryFilter& filter = {});
List<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                               const QueryFilter& filter = {});
List<Ref<Collider>> OverlapCapsule(Vector3 start, Vector3 end, float radius, const QueryFilter& filter = {});

// Answers many overlaps of one box along the axes, each as OverlapBox would and in the same order, with a single
// search of the world for all of them. The world must not change while one is in use.
class BoxOverlaps {
public:
    // `centres` holds every centre that will be asked about; others are answered by a search of their own.
    BoxOverlaps(const Bounds& centres, Vector3 halfExtents, const QueryFilter& filter = {});
    ~BoxOverlaps();
    BoxOverlaps(const BoxOverlaps&) = delete;
    BoxOverlaps& operator=(const BoxOverlaps&) = delete;

    List<Ref<Collider>> At(Vector3 center) const;

private:
    struct Index;
    std::unique_ptr<Index> index;
};

// Whether the two would overlap with their objects at these poses, and how `a` has to move to get clear. Disabled
// colliders answer too.
bool ComputePenetration(const Ref<Collider>& a, Vector3 positionA, Quaternion rotationA, const Ref<Collider>& b,
                        Vector3 positionB, Quaternion rotationB, Vector3& direction, float& distance);

Vector3 Gravity();
bool LayersInteract(int a, int b);
void IgnoreLayerCollision(int a, int b, bool ignore = true);

// Queries do this by themselves; calling it only moves the cost.
void SyncTransforms();

// For the main loop.
void LoadSettings();
void Step(float seconds);
// Once a frame, after the steps.
void Interpolate();

}  // namespace Physics

}  // namespace engine
