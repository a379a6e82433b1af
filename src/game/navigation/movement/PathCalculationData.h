#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class ICombatEntity;
class PathFollower_Custom;

// A fighting agent's path request while it waits in its group's queue.
class PathCalculationData : public Object {
public:
    SGuid agentGuid;
    Weak<PathFollower_Custom> pathFollower;
    bool isOutDated = false;     // stale: its user drops it
    Weak<ICombatEntity> entity;  // followed when set
    Vector3 targetPos;

    void Construct(SGuid agent, Ref<PathFollower_Custom> follower, Ref<ICombatEntity> target);
    void Construct(SGuid agent, Ref<PathFollower_Custom> follower, Vector3 target);

    Vector3 Destination() const;
};

}  // namespace hollowmere
