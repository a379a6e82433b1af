#include "game/player/body/PlayerObstacleSidestep.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/definitions/MireConstsLayers.h"

namespace hollowmere {
namespace {

// The middle of the keeper's capsule above his feet, and a probe a little thinner than it, so that a wall he already
// slides along is not taken for one in his way.
const Vector3 BODY_CENTRE{0, 0.3f, 0.05f};
constexpr float PROBE_RADIUS = 0.13f;
// How far ahead a thing counts as in the way, and how far past a sidestep the way must be free.
constexpr float LOOK_AHEAD = 0.08f;
constexpr float CLEAR_AHEAD = 0.3f;
constexpr float SIDESTEP_INCREMENT = 0.05f;
// A face met closer than this to square gives the body nothing to slide with (cos 30 degrees).
constexpr float HEAD_ON_COSINE = 0.866f;

const QueryFilter OBSTACLES(MireConsts::Layers::OBSTACLES_MASK, Triggers::Ignore);

bool IsFree(Vector3 from, Vector3 direction, float distance) {
    return !Physics::SphereCast(from, PROBE_RADIUS, direction, distance, OBSTACLES);
}

}  // namespace

Vector3 PlayerObstacleSidestep::Direction(Vector3 feet, Vector3 walk, const Ref<Transform>& keptThing) {
    const Vector3 flat = Vector3(walk.x, 0, walk.z);
    if (flat.SqrMagnitude() < 1e-8f) return Vector3::ZERO;
    const Vector3 ahead = flat.Normalized();
    const Vector3 centre = feet + BODY_CENTRE;
    if (!IsBlockedHeadOn(centre, ahead, keptThing)) return Vector3::ZERO;

    const Vector3 right{ahead.z, 0, -ahead.x};
    const float toRight = ClearingOffset(centre, ahead, right);
    const float toLeft = ClearingOffset(centre, ahead, -right);
    if (toRight < 0 && toLeft < 0) return Vector3::ZERO;
    if (toLeft < 0) return right;
    if (toRight < 0) return -right;
    return toLeft < toRight ? -right : right;
}

bool PlayerObstacleSidestep::IsBlockedHeadOn(Vector3 centre, Vector3 walk, const Ref<Transform>& keptThing) {
    const Physics::Hit hit = Physics::SphereCast(centre, PROBE_RADIUS, walk, LOOK_AHEAD, OBSTACLES);
    if (!hit || Vector3::Dot(hit->normal, -walk) <= HEAD_ON_COSINE) return false;
    return !keptThing || !hit->collider->GetTransform()->IsChildOf(keptThing);
}

float PlayerObstacleSidestep::ClearingOffset(Vector3 centre, Vector3 walk, Vector3 side) {
    for (float offset = SIDESTEP_INCREMENT; offset <= MAX_SIDESTEP + 1e-4f; offset += SIDESTEP_INCREMENT) {
        if (!IsFree(centre, side, offset)) return -1;
        if (IsFree(centre + side * offset, walk, CLEAR_AHEAD)) return offset;
    }
    return -1;
}

}  // namespace hollowmere
