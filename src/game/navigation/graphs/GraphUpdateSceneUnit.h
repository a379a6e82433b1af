/*
 * Keeps the state of one graph change: who holds the unit, what was last asked for and whether it
 * was applied. Assign names the holder, UpdateParameters applies a box, and Release undoes both.
 */
#pragma once

#include "engine/navigation/GraphMask.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace engine {
class BoxCollider;
class GraphUpdateBox;
}  // namespace engine

namespace hollowmere {

// One pooled change of walkability and penalty in a box. Releasing the unit takes the change back.
class GraphUpdateSceneUnit : public Behaviour {
public:
    static constexpr float MIN_BOX_AXIS = 0.01f;

    void Assign(SGuid value) { holder = value; }
    SGuid Holder() const { return holder; }

    void UpdateParameters(GraphMask graphMask, Vector3 center,
                          const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box);
    void UpdateParameters(Vector3 center, const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box);
    void ApplyGraphUpdate(GraphMask mask, bool setWalkability, bool updatePhysics, int penaltyDelta);
    bool EnsureComponents();
    void Release();

private:
    REFLECTED(GraphUpdateSceneUnit);

    Weak<BoxCollider> graphUpdateBoxCollider;
    Weak<GraphUpdateBox> graphUpdate;
    // Read by the UpdateParameters overload that takes no mask. Release does not reset it.
    GraphMask graphUpdateMask = ALL_GRAPHS;
    // Set by UpdateParameters and cleared by Release, so a second Release in a row does not force
    // another update.
    bool graphUpdateApplied = false;
    bool graphUpdateSetWalkability = false;
    bool graphUpdateUpdatePhysics = false;
    int graphUpdatePenaltyDelta = 0;
    SGuid holder;
};

}  // namespace hollowmere
