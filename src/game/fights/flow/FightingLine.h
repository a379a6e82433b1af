#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/MireConsts.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class FightingLine;
class FightingCapturePoint;
class AgentsGroupBehaviourController;
class Wgo;

// One stretch of a line, with the point that whoever holds it has taken.
class FightingSector : public Behaviour {
public:
    Weak<FightingCapturePoint> point;
    Weak<FightingLine> fightingLine;
    Weak<Collider> sectorTrigger;  // the sector's own volume when not set
    int sectorIdx = -1;

    // The position lies in the sector's trigger, seen from above, or on its capture point.
    bool Contains(Vector3 worldPos) const;

private:
    REFLECTED(FightingSector);
};

// A lane along which one group of enemies advances, from its last sector towards the player's base.
class FightingLine : public Behaviour {
public:
    List<Weak<FightingSector>> sectors;  // the first is nearest the player's base
    int lineIdx = -1;
    Weak<AgentsGroupBehaviourController> agentsController;  // the line's enemies
    bool isLineBreached = false;                            // enemies have broken through in this fight

    void CustomUpdate(float dt);
    void AddSpawnedEnemy(const Ref<Wgo>& enemy);

    // True when no spawn zone of the line is switched on, also for a line without zones.
    bool AreAllSpawnZonesDisabled() const;
    // The next sector that team has to take: for the player counted from the base, for the enemies from their end.
    Ref<FightingSector> FindNearestEnemySectorBy(MireConsts::Fighting::TeamType teamType) const;

private:
    REFLECTED(FightingLine);
};

}  // namespace hollowmere
