/*
 * Draws random spawn points from a zone's colliders and remembers whether the zone's object was
 * active at first, so that a reset can restore that state. GetRandomPosFromZone chooses one live
 * collider and GetInsidePoint samples it: boxes and spheres directly, other shapes by trial and
 * error. The active state is recorded once, on creation or on the first request for it, and
 * ResetActiveState applies it.
 */
#include "game/fights/flow/EnemySpawnZone.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(EnemySpawnZone, Behaviour) {
    FIELD(id);
    FIELD(useYFromGO);
    FIELD(colliders);
    FIELD(setWalkPenaltyTag);
    FIELD(pathfindingPenalties);
    FIELD(hasCustomEnemyDataSet);
    FIELD(customEnemyData);
}

namespace {

constexpr float INSIDE_TOLERANCE = 1e-5f;

// Drawn x first, then y, then z, so that a seeded source gives the same points everywhere.
Vector3 RandomInBox(Vector3 min, Vector3 max) {
    const float x = Random::Range(min.x, max.x);
    const float y = Random::Range(min.y, max.y);
    const float z = Random::Range(min.z, max.z);
    return {x, y, z};
}

float LargestComponent(Vector3 value) { return std::max({value.x, value.y, value.z}); }

// Sampling happens in the box's own space, so its transform's rotation and scale shape the result.
// A size of (4, 2, 6) gives offsets of up to 2, 1 and 3 from the centre.
Vector3 PointInBox(const BoxCollider& box) {
    const Vector3 half = box.Size() * 0.5f;
    const Vector3 local = RandomInBox(-half, half) + box.Center();
    return box.GetTransform()->TransformPoint(local);
}

Vector3 PointInSphere(const SphereCollider& sphere) {
    const Ref<Transform> transform = sphere.GetTransform();
    const Vector3 centre = transform->TransformPoint(sphere.Center());
    // One radius serves for all axes, taken from the largest scale: radius 0.5 under scale (1, 2,
    // 1) gives 1.
    const float radius = sphere.Radius() * LargestComponent(transform->WorldScale());
    return centre + Random::InsideUnitSphere() * radius;
}

Vector3 PointInVolume(const Collider& volume, int maxAttempts) {
    const Bounds bounds = volume.GetShapeBounds();
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const Vector3 candidate = RandomInBox(bounds.Min(), bounds.Max());
        // A point inside a collider is its own closest point, so a distance near zero means a hit.
        // Once the attempts run out, the centre of the bounds is returned untested.
        if (Vector3::Distance(volume.ClosestPoint(candidate), candidate) < INSIDE_TOLERANCE) return candidate;
    }
    return bounds.center;
}

}  // namespace

void EnemySpawnZone::OnCreate() { RecordInitialActiveState(); }

// An inactive zone is not created before something switches it on, so its line's first reset records it too.
void EnemySpawnZone::RecordInitialActiveState() {
    // The first record stays, so later switching does not alter what a reset restores.
    if (!initialActiveState) initialActiveState = GetSceneObject()->IsActiveSelf();
}

bool EnemySpawnZone::InitialActiveState() {
    RecordInitialActiveState();
    return *initialActiveState;
}

Vector3 EnemySpawnZone::GetRandomPosFromZone(List<PathfindingPenalty>& penalties) const {
    penalties = setWalkPenaltyTag ? pathfindingPenalties : List<PathfindingPenalty>();
    List<Ref<Collider>> volumes;
    for (const Weak<Collider>& volume : colliders) {
        if (volume) volumes.Add(volume);
    }
    if (volumes.IsEmpty()) return GetTransform()->Position();
    return GetInsidePoint(volumes[Random::Range(0, volumes.Count())], INSIDE_POINT_ATTEMPTS);
}

Vector3 EnemySpawnZone::GetInsidePoint(const Ref<Collider>& volume, int maxAttempts) const {
    Vector3 point;
    if (const Ref<BoxCollider> box = As<BoxCollider>(volume)) {
        point = PointInBox(*box);
    } else if (const Ref<SphereCollider> sphere = As<SphereCollider>(volume)) {
        point = PointInSphere(*sphere);
    } else {
        point = PointInVolume(*volume, maxAttempts);
    }
    // Replaces the sampled height, so only x and z come from the collider.
    if (useYFromGO) point.y = GetTransform()->Position().y;
    return point;
}

void EnemySpawnZone::ResetActiveState() { GetSceneObject()->SetActive(InitialActiveState()); }

Ref<EnemySpawnZone> EnemySpawnZone::Create() {
    return New<SceneObject>("EnemySpawnZone")->AddComponent<EnemySpawnZone>();
}

}  // namespace hollowmere
