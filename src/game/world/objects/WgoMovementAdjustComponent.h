#pragma once

#include "engine/tasks/Task.h"
#include "game/navigation/movement/MovementAdjustComponentBase.h"

namespace hollowmere {

class WgoData;
class ZombieWgoData;

// Keeps a moving world object on the walkable ground of its own scene, and lifts a zombie that waits with its item
// onto the step it stands at.
class WgoMovementAdjustComponent : public MovementAdjustComponentBase {
public:
    static constexpr float WAITING_STEP_CAST_UP = 1.0f;
    static constexpr float WAITING_STEP_LIFT_MAX = 2.0f;
    static constexpr float WAITING_STEP_XZ_TOLERANCE = 0.2f;

    void Init(Ref<IMovable> movable) override;
    void DeInit() override;
    void SetAdjustmentActive(bool active) override;
    // None when the object's scene has no walkable graph; the object then snaps to the ground.
    Ref<NavMeshGraph> GetRecastGraph() override;
    void UpdatePosIfMoving(Vector3 newPos) override;
    // The record has made its movement part only now, after this component was given the record.
    void HandleMovementComponentMade();

    static bool IsWaitingForInventorySpace(const Ref<ZombieWgoData>& zombie);
    // True when there is nothing (more) to do.
    bool AlignWaitingZombieToStep();
    bool TryGetStepSurfaceY(Vector3 position, float& surfaceY);
    bool IsAlignmentPending() const { return alignWaitingZombieOnEnable; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(WgoMovementAdjustComponent);

    Routine AlignWaitingZombie();
    void StopAlignment();
    void ListenForMoves(bool wanted);

    Ref<WgoData> wgoData;
    std::string cachedGraphWorldId;
    int cachedGraphIndex = -1;
    RoutineHandle alignWaitingZombieRoutine;
    bool alignWaitingZombieOnEnable = false;
    bool aligningHeight = false;
    bool wantsMoves = false;
    bool isListeningForMoves = false;
};

}  // namespace hollowmere
