#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

class IMovable;
class NavGraph;
class WgoData;
class ZombieWgoData;

// Keeps a moving world object standing on the walkable ground of its own scene, and lifts a zombie that waits with
// its item onto the step it stands at.
class WgoMovementAdjustComponent : public Behaviour {
public:
    static constexpr float WAITING_STEP_CAST_UP = 1.0f;
    static constexpr float WAITING_STEP_LIFT_MAX = 2.0f;
    static constexpr float WAITING_STEP_XZ_TOLERANCE = 0.2f;

    void Init(IMovable* movable);
    void DeInit();
    void SetAdjustmentActive(bool active);
    void UpdatePosIfMoving(Vector3 newPos);
    // None when the object's scene has no walkable graph; the object then snaps to the ground.
    Ref<NavGraph> GetRecastGraph();

    static bool IsWaitingForInventorySpace(const Ref<ZombieWgoData>& zombie);
    // True when there is nothing (more) to do.
    bool AlignWaitingZombieToStep();
    bool TryGetStepSurfaceY(Vector3 position, float& surfaceY);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(WgoMovementAdjustComponent);

    Task<> AlignWaitingZombie();
    void SnapToGround(Vector3 position);

    Ref<WgoData> wgoData;
    std::string cachedGraphWorldId;
    int cachedGraphIndex = -1;
    RoutineHandle alignWaitingZombieRoutine;
    bool alignWaitingZombieOnEnable = false;
    bool aligningHeight = false;
};

}  // namespace hollowmere
