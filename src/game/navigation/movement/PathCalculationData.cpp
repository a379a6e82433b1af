/*
 * Holds who asked for a path and where to, either a combat entity or a fixed point.
 */
#include "game/navigation/movement/PathCalculationData.h"

#include "game/fights/agents/ICombatEntity.h"
#include "game/navigation/movement/PathFollower_Custom.h"

namespace hollowmere {

void PathCalculationData::Construct(SGuid agent, Ref<PathFollower_Custom> follower, Ref<ICombatEntity> target) {
    agentGuid = agent;
    pathFollower = follower;
    entity = target;
}

void PathCalculationData::Construct(SGuid agent, Ref<PathFollower_Custom> follower, Vector3 target) {
    agentGuid = agent;
    pathFollower = follower;
    targetPos = target;
}

// Worked out on each call, so a path to an entity aims at its position now, not when the request
// was queued.
Vector3 PathCalculationData::Destination() const { return entity ? entity->CombatEntityPosition() : targetPos; }

}  // namespace hollowmere
