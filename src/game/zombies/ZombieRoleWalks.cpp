/*
 * Starts a mover's walk, passing the dock's baked data along when there is any, and throws for an
 * answer that FollowWalkStart has no case for.
 */
#include "game/zombies/ZombieRoleWalks.h"

namespace hollowmere::ZombieRoleHelpers {

WalkStart StartWalk(const Ref<MovementComponent>& mover, Vector3 destination, const Ref<DockPointData>& endDock,
                    GraphMask mask, const std::string& worldId, float speed) {
    // A null dock and a dock without baked data both lead to the plain walk.
    const Ref<DockPointData::Baked> baked = endDock ? endDock->BakedData() : nullptr;
    if (baked) return mover->StartPath(destination, baked, mask, worldId, speed);
    return mover->StartPath(destination, mask, worldId, speed);
}

void ThrowUnknownWalkStart(WalkStart start) {
    throw ArgumentOutOfRangeException(Format("StartPathResult {0}", static_cast<int>(start)));
}

}  // namespace hollowmere::ZombieRoleHelpers
