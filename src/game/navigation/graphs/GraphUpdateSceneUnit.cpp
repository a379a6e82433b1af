/*
 * Puts one box of changed walkability and penalty onto the navigation graphs and takes it back
 * later. UpdateParameters copies the baked box into the unit, places the transform and sizes the
 * collider, then ApplyGraphUpdate hands that region to the GraphUpdateBox and forces the update.
 * Release ends the change and empties the holder, after which the unit can be given another box.
 */
#include "game/navigation/graphs/GraphUpdateSceneUnit.h"

#include "engine/navigation/GraphUpdateBox.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace hollowmere {

REFLECT(GraphUpdateSceneUnit, Behaviour) {
    FIELD(graphUpdateBoxCollider);
    FIELD(graphUpdate);
}

// Looks on the object before adding anything, so a unit that already carries a component does not
// get a second one.
bool GraphUpdateSceneUnit::EnsureComponents() {
    if (!graphUpdateBoxCollider) graphUpdateBoxCollider = GetComponent<BoxCollider>();
    if (!graphUpdateBoxCollider) graphUpdateBoxCollider = GetSceneObject()->AddComponent<BoxCollider>();
    if (!graphUpdate) graphUpdate = GetComponent<GraphUpdateBox>();
    if (!graphUpdate) graphUpdate = GetSceneObject()->AddComponent<GraphUpdateBox>();
    return graphUpdateBoxCollider && graphUpdate;
}

void GraphUpdateSceneUnit::UpdateParameters(GraphMask graphMask, Vector3 center,
                                            const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box) {
    // Stored before the box is checked, so the mask changes even when the box is null and nothing
    // is applied.
    graphUpdateMask = graphMask;
    UpdateParameters(center, box);
}

void GraphUpdateSceneUnit::UpdateParameters(Vector3 center, const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box) {
    if (!box || !EnsureComponents()) return;

    graphUpdateApplied = true;
    graphUpdateSetWalkability = box->setWalkability;
    graphUpdateUpdatePhysics = box->updatePhysics;
    graphUpdatePenaltyDelta = box->penaltyDelta;

    // The transform carries the whole offset, which is why the collider's centre is zero. It has
    // to be in place before the update is forced below.
    GetTransform()->SetPosition(center + box->localCenter);
    // A flat box keeps some thickness on each axis: a size of (2, 0, 3) becomes (2, 0.01, 3).
    const Vector3 size = Vector3::Max(box->size, Vector3(MIN_BOX_AXIS, MIN_BOX_AXIS, MIN_BOX_AXIS));
    graphUpdateBoxCollider->SetCenter(Vector3::ZERO);
    graphUpdateBoxCollider->SetSize(size);
    // The collider only gives the update its region; it must neither block nor trigger anything.
    graphUpdateBoxCollider->SetEnabled(false);
    ApplyGraphUpdate(graphUpdateMask, graphUpdateSetWalkability, graphUpdateUpdatePhysics, graphUpdatePenaltyDelta);
}

void GraphUpdateSceneUnit::ApplyGraphUpdate(GraphMask mask, bool setWalkability, bool updatePhysics, int penaltyDelta) {
    if (!graphUpdate || !Pathfinder::Active()) return;
    graphUpdate->graphMask = mask;
    if (graphUpdateBoxCollider) {
        graphUpdate->center = graphUpdateBoxCollider->Center();
        graphUpdate->size = graphUpdateBoxCollider->Size();
    }
    // On for both values of setWalkability, so a box can close ground as well as open it.
    graphUpdate->modifyWalkability = true;
    graphUpdate->setWalkability = setWalkability;
    graphUpdate->updatePhysics = updatePhysics;
    graphUpdate->penaltyDelta = penaltyDelta;
    graphUpdate->SetEnabled(true);
    graphUpdate->ForceUpdate();
}

void GraphUpdateSceneUnit::Release() {
    // The box is in force while it is enabled, and after every scan too; switching it off takes the change back
    // exactly, where writing the opposite would leave walkable ground where there was none.
    if (std::exchange(graphUpdateApplied, false) && graphUpdate) {
        graphUpdate->SetEnabled(false);
        graphUpdate->ForceUpdate();
    }
    holder = SGuid::Empty();
}

}  // namespace hollowmere
