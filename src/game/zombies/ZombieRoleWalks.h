#pragma once

#include "game/Prelude.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPointData.h"

namespace hollowmere::ZombieRoleHelpers {

using WalkStart = MovementComponent::StartPathResult;

// A walk to the destination over the masked graphs, ending on the dock's approach where the walk has a dock.
WalkStart StartWalk(const Ref<MovementComponent>& mover, Vector3 destination, const Ref<DockPointData>& endDock,
                    GraphMask mask, const std::string& worldId, float speed);

[[noreturn]] void ThrowUnknownWalkStart(WalkStart start);

// What a role does with the answer to a walk it asked for: note where it walks, arrive at once, or give up for now.
template <class Started, class Arrived, class Failed>
void FollowWalkStart(WalkStart start, Started started, Arrived arrived, Failed failed) {
    switch (start) {
        case WalkStart::Started: return started();
        case WalkStart::AlreadyAtDestinationPoint: return arrived();
        case WalkStart::IncorrectMovementType:
        case WalkStart::FailedToFindPath: return failed();
    }
    ThrowUnknownWalkStart(start);
}

}  // namespace hollowmere::ZombieRoleHelpers
