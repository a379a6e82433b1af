#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/navigation/movement/PathfindingPenalty.h"

namespace engine {
class Collider;
}

namespace hollowmere {

// A place on a fighting level where the enemies of one line come in, with the path penalties they walk with.
class EnemySpawnZone : public Behaviour {
public:
    static constexpr int INSIDE_POINT_ATTEMPTS = 32;

    std::string id;  // scripts switch the zone on and off within its line by this name
    bool useYFromGO = true;
    List<Weak<Collider>> colliders;  // sampled for spawn points; the zone's own position without any
    bool setWalkPenaltyTag = false;
    List<PathfindingPenalty> pathfindingPenalties;
    bool hasCustomEnemyDataSet = false;
    List<EnemyData> customEnemyData;  // what the controller's custom spawner brings here

    // The zone object's own active state as it was authored.
    bool InitialActiveState();

    // A spawn point in the world, and the penalties of the enemy spawned there (none unless the zone hands them out).
    Vector3 GetRandomPosFromZone(List<PathfindingPenalty>& penalties) const;
    Vector3 GetInsidePoint(const Ref<Collider>& volume, int maxAttempts) const;
    void ResetActiveState();
    // A new empty object carrying a zone, for laying out levels.
    static Ref<EnemySpawnZone> Create();

protected:
    void OnCreate() override;

private:
    REFLECTED(EnemySpawnZone);

    void RecordInitialActiveState();

    std::optional<bool> initialActiveState;
};

}  // namespace hollowmere
