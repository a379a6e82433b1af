#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/MireConsts.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class ICombatEntity;

// A point of a fighting line that the teams take from each other.
class FightingCapturePoint : public Behaviour {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    // Raised after every change of owner.
    Event<Ref<FightingCapturePoint>> OnCapturedByTeam;

    bool isBasePoint = false;  // the level's own point, next to the player's base; it belongs to no line
    TeamType ownedByTeam = TeamType::WildZombie;  // as placed in the level
    TeamType ownedByTeamInGame = TeamType::WildZombie;
    float currentProgress = 0;  // 0 to 1: the current owner's hold
    float radius = 1;
    bool lockedForCapture = false;
    List<Weak<ICombatEntity>> enemies;  // the enemy combat entities standing on the point

    // The position lies in the capture volume: nearer than the radius to the centre, on the ground.
    bool IsOnCapturePoint(Vector3 position) const;
    // A place on the point for the agent: the one it holds, else a free one inside, else, when allowed, one in the
    // ring just outside to wait at.
    bool TryReserveSlot(SGuid agentId, Vector3& position, bool& isWaitingSlot, bool allowWaitingSlot);
    void ReleaseSlot(SGuid agentId);

private:
    REFLECTED(FightingCapturePoint);
};

}  // namespace hollowmere
