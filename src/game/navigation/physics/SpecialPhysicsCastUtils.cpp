/*
 * Wraps physics queries for movement, sight and placement. The line and box sweeps share a
 * pattern: reset the output, give up when the move is shorter than MIN_SWEEP, then cast from the
 * previous position to the current one. The landing search tries rings of candidates outward from
 * a centre and takes the first that passes its ground, space and sight checks. The buff overlap
 * pairs workbenches with extensions through definition ids and two collider layers. Nothing is
 * kept between calls; results come back through the caller's arguments.
 */
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/VisualConsts.h"
#include "game/definitions/WGODef.h"
#include "game/environment/WaterComponentTag.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

// Line of sight, sweeps, landing spots and the workbench buff overlap. The batches of the physics engine's job system
// become plain loops here: queries hand out handles, which worker threads must not touch, and every caller waits for
// the whole batch anyway.

namespace hollowmere {

namespace {

// Shorter moves count as no move, which keeps the divisions by length away from zero. A radius up
// to this value is cast as a plain ray.
constexpr float MIN_SWEEP = 0.001f;
constexpr int SWEEP_OVERLAP_LIMIT = 32;
constexpr int BUFF_OVERLAP_LIMIT = 20;
constexpr int LAND_RAY_MASK = 7424;    // obstacles, the player, ground and steps
constexpr int LAND_SIGHT_MASK = 1281;  // default, obstacles and the player
constexpr int GROUND_LAYER = 11;
constexpr int STEP_LAYER = 12;
constexpr int PARENT_BUFF_LAYER = 19;
constexpr int EXTENSION_LAYER = 28;

int LayerOf(const Ref<Collider>& collider) { return collider->GetSceneObject()->Layer(); }

bool IsGroundCollider(const Ref<Collider>& collider) {
    const int layer = LayerOf(collider);
    return layer == GROUND_LAYER || layer == STEP_LAYER;
}

void SortNearestFirst(List<RaycastHit>& hits) { std::ranges::sort(hits.Items(), {}, &RaycastHit::distance); }

// Half size along the box's own axes: size (2, 2, 2) with world scale (1, 3, 1) gives (1, 3, 1).
// The rotation has to come from the caller.
Vector3 BoxHalfExtents(const Ref<BoxCollider>& box) {
    return Vector3::Scale(box->Size() * 0.5f, box->GetTransform()->WorldScale());
}

template <class T>
void RequireList(const T* list, const char* name) {
    if (!list) throw ArgumentNullException(name);
}

// The directions of a search turned about the vertical axis: 0, -step, +step, -2 step, +2 step and so on.
float AlternatingAngle(int index, float step) {
    // Integer division pairs the indices: 3 and 4 both give ring 2, so a step of 15 turns them
    // into -30 and +30.
    const int ring = (index + 1) / 2;
    return index % 2 == 1 ? -step * ring : step * ring;
}

}  // namespace

// Adds one entry per destination in the same order, so the two lists can be read by the same
// index. A destination is visible when the segment to it hits nothing in obstacleLayerMask.
void SpecialPhysicsCastUtils::GetLinecastVisibility(Vector3 origin, const List<Vector3>* destinations,
                                                    int obstacleLayerMask, List<bool>* visibilityResults,
                                                    int maxHitsPerCommand) {
    RequireList(destinations, "destinations");
    RequireList(visibilityResults, "visibilityResults");
    if (maxHitsPerCommand < 1) {
        throw ArgumentOutOfRangeException("maxHitsPerCommand must be greater than zero.");
    }
    visibilityResults->Clear();

    QueryFilter filter(obstacleLayerMask, Triggers::Ignore, maxHitsPerCommand);
    filter.manyHitsPerMesh = true;
    for (Vector3 destination : *destinations) {
        const Vector3 offset = destination - origin;
        const float distance = offset.Magnitude();
        // A destination at the origin gives no direction to cast along, so it counts as visible
        // before the division by distance.
        if (distance <= std::numeric_limits<float>::denorm_min()) {
            visibilityResults->Add(true);
            continue;
        }
        visibilityResults->Add(Physics::RaycastAll(origin, offset / distance, distance, filter).IsEmpty());
    }
}

// A thing at rest gives false and an empty list even while it touches something, because a move
// below MIN_SWEEP is not cast at all.
bool SpecialPhysicsCastUtils::GetLineSweepHits(Vector3 previousPosition, Vector3 currentPosition, float radius,
                                               int layerMask, List<RaycastHit>* results, Triggers triggers) {
    RequireList(results, "results");
    results->Clear();
    const Vector3 offset = currentPosition - previousPosition;
    const float length = offset.Magnitude();
    if (length < MIN_SWEEP) return false;

    const Vector3 direction = offset / length;
    const QueryFilter filter(layerMask, triggers);
    *results = radius > MIN_SWEEP ? Physics::SphereCastAll(previousPosition, radius, direction, length, filter)
                                  : Physics::RaycastAll(previousPosition, direction, length, filter);
    SortNearestFirst(*results);
    return !results->IsEmpty();
}

// Sweeps the collider's scaled box with one fixed orientation. The collider supplies only its size
// and scale, so previousPosition must be the centre of the box in the world, and a turn during the
// move is not covered.
bool SpecialPhysicsCastUtils::GetBoxLineSweepHits(const Ref<BoxCollider>& boxCollider, Vector3 previousPosition,
                                                  Vector3 currentPosition, Quaternion orientation, int layerMask,
                                                  List<RaycastHit>* results, Triggers triggers,
                                                  std::function<bool(const Ref<Collider>&)> passesOver) {
    if (!boxCollider) throw ArgumentNullException("boxCollider");
    RequireList(results, "results");
    results->Clear();
    const Vector3 offset = currentPosition - previousPosition;
    const float length = offset.Magnitude();
    if (length < MIN_SWEEP) return false;

    QueryFilter filter(layerMask, triggers);
    filter.passesOver = std::move(passesOver);
    *results = Physics::BoxCastAll(previousPosition, BoxHalfExtents(boxCollider), orientation, offset / length, length,
                                   filter);
    SortNearestFirst(*results);
    return !results->IsEmpty();
}

bool SpecialPhysicsCastUtils::GetLineSweepFirstHit(Vector3 previousPosition, Vector3 currentPosition, float radius,
                                                   int layerMask, RaycastHit& hit, Triggers triggers) {
    // Reset before the early return, so after false the caller sees a default hit and no leftover
    // from an earlier call.
    hit = {};
    const Vector3 offset = currentPosition - previousPosition;
    const float length = offset.Magnitude();
    if (length < MIN_SWEEP) return false;

    const Vector3 direction = offset / length;
    const QueryFilter filter(layerMask, triggers);
    const Physics::Hit found = radius > MIN_SWEEP
                                   ? Physics::SphereCast(previousPosition, radius, direction, length, filter)
                                   : Physics::Raycast(previousPosition, direction, length, filter);
    if (found) hit = *found;
    return found.has_value();
}

// Approximates the area covered by a swung box with three overlap tests: the box at its current
// pose, the box at its previous pose, and a slab along the path of the end point, which catches
// what the tip passed between the two. SWEEP_OVERLAP_LIMIT holds for a single test, so the list
// can grow beyond 32.
void SpecialPhysicsCastUtils::GetSweepTriangleOverlap(const Ref<BoxCollider>& boxCollider, Vector3 currentPosition,
                                                      Quaternion currentRotation, Vector3 previousPosition,
                                                      Quaternion previousRotation, Vector3 currentEndPoint,
                                                      Vector3 previousEndPoint, int layerMask,
                                                      List<Ref<Collider>>* results, Triggers triggers) {
    if (!boxCollider) throw ArgumentNullException("boxCollider");
    RequireList(results, "results");
    results->Clear();

    const Vector3 halfExtents = BoxHalfExtents(boxCollider);
    const QueryFilter filter(layerMask, triggers, SWEEP_OVERLAP_LIMIT);
    const auto addOverlaps = [&](Vector3 center, Vector3 extents, Quaternion rotation) {
        for (const Ref<Collider>& found : Physics::OverlapBox(center, extents, rotation, filter)) {
            // A collider touched by two tests is listed once, and the swung box is kept out of its
            // own results.
            if (found != Ref<Collider>(boxCollider)) results->AddUnique(found);
        }
    };
    addOverlaps(currentPosition, halfExtents, currentRotation);
    addOverlaps(previousPosition, halfExtents, previousRotation);

    const Vector3 tipMove = currentEndPoint - previousEndPoint;
    const float tipDistance = tipMove.Magnitude();
    if (tipDistance > MIN_SWEEP) {
        const Vector3 middle = (currentEndPoint + previousEndPoint) * 0.5f;
        // The slab's Z axis is turned along the tip's path and takes half the distance: a move of
        // 4 gives 2.
        const Vector3 extents(halfExtents.x, halfExtents.y, tipDistance * 0.5f);
        addOverlaps(middle, extents, Quaternion::LookRotation(tipMove / tipDistance, Vector3::UP));
    }
}

// Reads the current pose from the live transforms, so call it after the box and its end point have
// moved; the previous pose must have been remembered by the caller.
void SpecialPhysicsCastUtils::GetSweepTriangleOverlap(const Ref<BoxCollider>& boxCollider,
                                                      const Ref<Transform>& endPointTransform,
                                                      Vector3 previousBoxPosition, Quaternion previousBoxRotation,
                                                      Vector3 previousEndPoint, int layerMask,
                                                      List<Ref<Collider>>* results, Triggers triggers) {
    if (!boxCollider) throw ArgumentNullException("boxCollider");
    const Ref<Transform> box = boxCollider->GetTransform();
    GetSweepTriangleOverlap(boxCollider, box->TransformPoint(boxCollider->Center()), box->Rotation(),
                            previousBoxPosition, previousBoxRotation, endPointTransform->Position(), previousEndPoint,
                            layerMask, results, triggers);
}

// The mask holds neither ground nor steps, so a box resting on the floor is not reported for that.
bool SpecialPhysicsCastUtils::IsOverlappingSomething(Vector3 pos, Vector3 halfExtents, Quaternion orientation) {
    return !Physics::OverlapBox(pos, halfExtents, orientation, QueryFilter(POSSIBLE_MASK)).IsEmpty();
}

// Goes ring by ring from the nearest distance, and within a ring from the preferred direction to
// both sides. With lookDistance 3 and the default steps the rings lie at 1, 2 and 3 with 24
// directions each, so at most 72 candidates are tried. After false foundDropPos is zero.
bool SpecialPhysicsCastUtils::GetLandPositionByCapsule(Vector3 centerPos, Vector2 preferredDir, float lookDistance,
                                                       float capsuleRadius, float capsuleHeight, Vector3& foundDropPos,
                                                       float angleStep, int radialSteps) {
    foundDropPos = Vector3::ZERO;
    lookDistance = Math::Max(lookDistance, 0.1f);
    capsuleRadius = Math::Max(capsuleRadius, 0.05f);
    angleStep = Math::Clamp(angleStep, 5.0f, 90.0f);
    radialSteps = std::clamp(radialSteps, 1, 12);
    // Depends on the clamped radius and must come after it; a capsule needs more height than its
    // two round ends.
    capsuleHeight = Math::Max(capsuleHeight, 2 * capsuleRadius + 0.05f);

    Vector3 forward(preferredDir.x, 0, preferredDir.y);
    forward = forward.SqrMagnitude() < 1e-4f ? Vector3::FORWARD : forward.Normalized();
    const int directions = static_cast<int>(Math::Ceil(360 / angleStep));
    // Distance between the centres of the two round ends: height 2 and radius 0.5 give 1, so the
    // capsule spans from the landing point to 2 above it.
    const float rise = Math::Max(capsuleHeight / 2 - capsuleRadius, 0.01f) * 2;

    for (int ring = 0; ring < radialSteps; ++ring) {
        const float distance = lookDistance * static_cast<float>(ring + 1) / static_cast<float>(radialSteps);
        for (int index = 0; index < directions; ++index) {
            const Vector3 direction = Quaternion::Euler(0, AlternatingAngle(index, angleStep), 0) * forward;
            const Vector3 candidate = centerPos + direction * distance;

            // Starts 2 above the centre's height and ends 4 below it. Obstacles and the player are
            // in the mask as well, so a candidate fails when one of them is met before the ground.
            const Physics::Hit ground =
                Physics::Raycast(candidate + Vector3(0, 2, 0), Vector3::DOWN, 6, QueryFilter(LAND_RAY_MASK));
            if (!ground || !IsGroundCollider(ground->collider) || WaterComponentTag::IsWater(ground->collider))
                continue;
            const Vector3 landing = candidate.WithY(ground->point.y);

            const Vector3 bottom = landing + Vector3(0, capsuleRadius, 0);
            const bool blocked = !Physics::OverlapCapsule(bottom, bottom + Vector3(0, rise, 0), capsuleRadius,
                                                          QueryFilter(POSSIBLE_MASK))
                                      .IsEmpty();
            if (blocked) continue;

            // Sight is tested half a unit above both ends, so things lower than that line do not
            // hide the spot.
            const Vector3 eye = centerPos + Vector3(0, 0.5f, 0);
            const Vector3 target = landing + Vector3(0, 0.5f, 0);
            const bool hidden = Vector3::Distance(eye, target) > MIN_SWEEP &&
                                Physics::Linecast(eye, target, QueryFilter(LAND_SIGHT_MASK));
            if (hidden) continue;

            foundDropPos = landing;
            return true;
        }
    }
    return false;
}

// Works from either side: a workbench looks for its attached extensions, an extension for its
// parent workbenches. A match needs both an overlap of buff colliders and an id from the wanted
// list. A null wgo, or one without data, gives false and an empty set.
bool SpecialPhysicsCastUtils::TryGetWgosIntersectedByBuffCollider(const Ref<Wgo>& wgo, bool isParentWorkbench,
                                                                  OrderedSet<Ref<Wgo>>& intersectedWgos) {
    intersectedWgos = {};
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<WgoData> data = wgo ? wgo->Data() : nullptr;
    if (!balance || !data) return false;

    List<Ref<WGODef>> wanted;
    if (isParentWorkbench) {
        if (const Ref<WGODef> logic = balance->GetWorkbenchExtensionLogicDef(data->id)) {
            for (const std::string& extensionId : logic->attachedWorkbenchExtensionIds) {
                if (const Ref<WGODef> extension = balance->GetData<WGODef>(extensionId)) wanted.Add(extension);
            }
        }
    } else {
        balance->TryGetParentWorkbenchDefsForExtension(data->id, wanted);
    }

    // The query asks for the opposite layer, so colliders of the same role do not find each other.
    const int ownLayer = isParentWorkbench ? PARENT_BUFF_LAYER : EXTENSION_LAYER;
    const int otherLayer = isParentWorkbench ? EXTENSION_LAYER : PARENT_BUFF_LAYER;
    const List<Ref<Collider>> own = wgo->GetComponentsInChildren<Collider>().FindAll(
        [ownLayer](const Ref<Collider>& collider) { return LayerOf(collider) == ownLayer; });
    if (own.IsEmpty()) return false;

    const QueryFilter filter(1 << otherLayer, Triggers::Collide, BUFF_OVERLAP_LIMIT);
    for (const Ref<Collider>& collider : own) {
        const Bounds bounds = collider->GetBounds();
        // The query takes the world bounds, so a turned collider is tested by the upright box
        // around it. Half a unit is added above and below before XYZ_STEP is taken off.
        const Vector3 extents = bounds.extents + Vector3(0, 0.5f, 0) - VisualConsts::XYZ_STEP;
        for (const Ref<Collider>& other : Physics::OverlapBox(bounds.center, extents, {}, filter)) {
            if (other == collider) continue;
            const Ref<Wgo> otherView = other->GetComponentInParent<Wgo>();
            const Ref<WgoData> otherData = otherView ? otherView->Data() : nullptr;
            const bool isWanted =
                otherData && wanted.Any([&](const Ref<WGODef>& def) { return def->id == otherData->id; });
            // Several colliders of one object lead to the same view, which the set keeps once.
            if (isWanted) intersectedWgos.Add(otherView);
        }
    }
    return !intersectedWgos.IsEmpty();
}

}  // namespace hollowmere
