#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class AgentsGroupBehaviourController;
class EnemySpawnZone;
class FightingCapturePoint;
class FightingLine;
class ICombatEntity;
class Wgo;

// What a sector's settings asset holds; sectors have none of their own yet.
class FightingSectorData : public Asset {
    REFLECTED(FightingSectorData);
};

// One stretch of a line, with the point that whoever holds it has taken.
class FightingSector : public Behaviour, public ITriggerListener {
public:
    Weak<FightingCapturePoint> point;
    Weak<Collider> sectorTrigger;    // the sector's own volume when not set
    bool keepActiveOnAwake = false;  // the sector is not hidden when it is made
    Weak<FightingLine> fightingLine;
    int sectorIdx = -1;

    bool IsFirst() const { return sectorIdx == 0; }

    void Init(const Ref<FightingLine>& line);
    void DeInit();
    void SetActiveState(bool isActive);
    // The position lies in the sector's trigger, seen from above, or on its capture point.
    bool Contains(Vector3 worldPos) const;
    void HandleCapturePointCaptured(Ref<FightingCapturePoint> capturePoint);

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

protected:
    void OnCreate() override;

private:
    REFLECTED(FightingSector);

    Ref<Collider> Trigger() const;
    void RegisterOccupants();

    bool beingShown = false;  // set while the sector's object is being switched on
};

// A lane along which one group of enemies advances, from its last sector towards the player's base.
class FightingLine : public Behaviour, public ITriggerListener {
public:
    using TeamType = MireConsts::Fighting::TeamType;
    using NearestTargetFunc = std::function<Ref<ICombatEntity>(const List<Ref<ICombatEntity>>&)>;

    List<Weak<EnemySpawnZone>> spawnZones;
    List<Weak<FightingSector>> sectors;                     // the first is nearest the player's base
    Weak<AgentsGroupBehaviourController> agentsController;  // the line's enemies
    int lineIdx = -1;
    int currentSectorToCaptureIdx = -1;  // the next sector of the side that took one last
    // Every sector fell to the enemies and they went on towards the base; cleared when the player takes one back.
    bool isLineBreached = false;

    void Init();
    void Deinit();
    void SetActive(bool isActive);
    void CustomUpdate(float dt);
    void AddSpawnedEnemy(const Ref<Wgo>& enemy);

    // True when no spawn zone of the line is switched on, also for a line without zones.
    bool AreAllSpawnZonesDisabled() const;
    // The next sector that team has to take: for the player counted from the base, for the enemies from their end.
    Ref<FightingSector> FindNearestEnemySectorBy(TeamType teamType) const;
    int FindNearestEnemySectorIdxBy(TeamType teamType) const;
    // Opens exactly the points whose owner differs from their neighbour's towards the base.
    void UpdateSectorsCapturability();
    void HandleSectorWasCaptured(const Ref<FightingSector>& sector, TeamType team);
    void HandleAllSectorsCapturedByPlayer();
    void HandleLineBreachedByEnemies();
    void UpdateAgentTargets();
    // The target of that team on this line nearest to `from` seen from above, or the custom choice among them.
    Ref<ICombatEntity> FindNearestTargetOnLine(Vector3 from, TeamType targetTeamType,
                                               const NearestTargetFunc& customNearestFunc = {}) const;

    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    void OnCreate() override;

private:
    REFLECTED(FightingLine);

    Ref<FightingCapturePoint> PointAt(int index) const;
    void MoveBreachingEnemiesToBaseDefense();
};

}  // namespace hollowmere
