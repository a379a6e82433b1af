#include "engine/physics/Physics.h"
#include "engine/tasks/Waits.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"

namespace hollowmere {
namespace {

constexpr int OBSTACLE_MASK = 257;  // layers 0 and 8
constexpr int FREE_PLACE_TRIES = 16;

Routine NudgeOutOfColliders(Ref<PlayerController> player, float searchRadius, float randomization, float radius) {
    co_await NextPhysicsStep();
    const Vector3 start = player->GetPlayerData()->Position();
    if (!PlayerController::IsOverlappingSomething(start, Vector3::ZERO, radius)) co_return;
    for (int attempt = 0; attempt < FREE_PLACE_TRIES; attempt++) {
        const Vector3 offset{Random::Range(-searchRadius, searchRadius) * randomization, 0,
                             Random::Range(-searchRadius, searchRadius) * randomization};
        if (PlayerController::IsOverlappingSomething(start + offset, Vector3::ZERO, radius)) continue;
        player->SetPosition(start + offset, true, false);
        co_return;
    }
}

}  // namespace

// Station handlers call this when the player stands on a station's dock point.
void PlayerController::TryTeleportPlayerToAnyFreePlace() {
    StartRoutine(NudgeOutOfColliders(this, randPosRadiusForOverlapSearch, positionRandomizationForOverlapSearch,
                                     overlapRadiusForSearch));
}

bool PlayerController::IsOverlappingSomething(Vector3 position, Vector3 direction, float radius) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position + direction * 0.5f, radius, {OBSTACLE_MASK})) {
        if (collider && !collider->IsTrigger()) return true;
    }
    return false;
}

}  // namespace hollowmere
