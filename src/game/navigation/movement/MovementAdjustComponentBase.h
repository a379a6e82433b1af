#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class NavMeshGraph;
}

namespace hollowmere {

class IMovable;

// Sits on a view whose record is walked by the mover, and puts the view onto the navigation mesh, or else onto the
// ground, where path points and terrain disagree.
class MovementAdjustComponentBase : public Behaviour {
public:
    static constexpr float HIT_POINT_TO_CAST = 1.0f;
    static constexpr float HIT_MAX_DISTANCE = 10.0f;
    static constexpr float NAVMESH_SNAP_SEARCH_DISTANCE = 0.1f;
    static constexpr float NAVMESH_SNAP_DISTANCE = 0.01f;

    virtual void Init(Ref<IMovable> movable) {}
    virtual void DeInit() {}
    virtual void SetAdjustmentActive(bool active) {}
    virtual Ref<NavMeshGraph> GetRecastGraph();
    virtual void UpdatePosIfMoving(Vector3 newPos) {}

    void UpdatePos(Vector3 newPos);
    // Where UpdatePos puts the view.
    Vector3 AdjustedPosition(Vector3 newPos);

private:
    REFLECTED(MovementAdjustComponentBase);
};

}  // namespace hollowmere
