/*
 * Tries the collider of the last enabled tester at another spot by asking the physics engine how
 * deep it would sink into each obstacle nearby. Nothing is moved: the pose is only passed to the
 * query.
 */
#include "game/player/body/PlayerColliderTester.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {
namespace {

constexpr int OBSTACLE_MASK = 256;  // layer 8
constexpr int NEIGHBOURS_LIMIT = 10;
constexpr float NEIGHBOURHOOD_RADIUS = 0.5f;

}  // namespace

REFLECT(PlayerColliderTester, Behaviour) {}

void PlayerColliderTester::OnEnable() {
    thisCollider = GetComponent<Collider>();
    if (!thisCollider) Log::Warning("PlayerColliderTester requires a Collider component.");
}

bool PlayerColliderTester::IsPositionReachable(Vector3 position) {
    const Ref<Collider> tester = thisCollider.Get();
    if (!tester) return false;
    const Ref<Transform> pose = tester->GetTransform();
    // The caller's height is ignored: the test runs at the collider's own present height.
    const Vector3 testPoint{position.x, pose->Position().y, position.z};
    const QueryFilter filter{OBSTACLE_MASK, Triggers::Collide, NEIGHBOURS_LIMIT};
    for (const Ref<Collider>& neighbour : Physics::OverlapSphere(testPoint, NEIGHBOURHOOD_RADIUS, filter)) {
        if (!neighbour || neighbour == tester) continue;
        const Ref<Transform> other = neighbour->GetTransform();
        Vector3 direction;
        float distance = 0;
        const bool overlaps = Physics::ComputePenetration(tester, testPoint, pose->Rotation(), neighbour,
                                                          other->Position(), other->Rotation(), direction, distance);
        // Touching, or sinking in by up to 0.05, is allowed, so a spot flush against an obstacle
        // still counts as reachable.
        if (overlaps && distance > MAX_PENETRATION_DISTANCE) return false;
    }
    return true;
}

}  // namespace hollowmere
