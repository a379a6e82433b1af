/*
 * Turns a drop view into one carried by the river and undoes the change to its hierarchy.
 * PrepareAsRiverDump stops physics and interaction and slips an extra root between the drop and
 * its meshes; SetWaterBobEnabled then switches the floating on that root, while
 * SetRiverWorldPosition moves the drop itself. RestoreWaterBobHierarchy returns the meshes and
 * removes the root.
 */
#include "game/environment/WaterFloatingObject.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropInteractionHandlers.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomMesh.h"

namespace hollowmere {

void DropView::PrepareAsRiverDump() {
    isRiverDump = true;
    if (const Ref<DropViewAtomMesh> big = As<DropViewAtomMesh>(bigItem.Get())) big->PoseDisplayedLook();
    SetNonPhysicState(true);
    interactionHandler = New<DisabledDropInteractionHandler>();
    MakeWaterBobRoot();
    SetWaterBobEnabled(false);
    SetNestedCollidersEnabled(false);
}

// The meshes bob on a root of their own, so that the drop's own position stays on the spline.
void DropView::MakeWaterBobRoot() {
    const Ref<Transform> meshes = bigItemMeshesTransform.Get();
    // Does nothing if the root already exists, so callers may repeat the call, or if there are no
    // meshes, as for a small drop.
    if (waterBobRoot.Get() || !meshes) return;
    const Ref<SceneObject> root = New<SceneObject>("RiverWaterBob");
    const Ref<Transform> rootTransform = root->GetTransform();
    rootTransform->SetParent(GetTransform(), Keep::Local);
    rootTransform->SetLocalPosition(Vector3::ZERO);
    rootTransform->SetLocalRotation(Quaternion::IDENTITY);
    rootTransform->SetLocalScale(Vector3::ONE);
    // The root sits exactly on the drop at this point, and keeping the world pose means the meshes
    // do not jump when they change parent.
    meshes->SetParent(rootTransform, Keep::World);
    const Ref<WaterFloatingObject> floating = root->AddComponent<WaterFloatingObject>();
    floating->SetEnabled(false);
    waterBobRoot = rootTransform;
    waterFloatingObject = floating;
}

void DropView::SetWaterBobEnabled(bool enabled) {
    // Builds the root even when the call is meant to switch bobbing off.
    MakeWaterBobRoot();
    if (const Ref<WaterFloatingObject> floating = waterFloatingObject.Get()) floating->SetEnabled(enabled);
}

void DropView::SetRiverWorldPosition(Vector3 position) {
    // The data moves together with the view, so the stored position follows the drop downstream.
    if (data) data->SetPosition(position);
    SetWorldPosition(position);
}

void DropView::RestoreWaterBobHierarchy() {
    const Ref<Transform> root = waterBobRoot.Get();
    if (!root) return;
    if (const Ref<Transform> meshes = bigItemMeshesTransform.Get()) {
        const Ref<DropViewAtomBase> big = bigItem.Get();
        // The meshes must leave the root before it is destroyed, or they would go with it. Keeping
        // the world pose preserves rotation and scale; the next line then drops the offset gained
        // by bobbing.
        meshes->SetParent(big ? big->GetTransform() : GetTransform(), Keep::World);
        meshes->SetLocalPosition(bigItemMeshesStartLocalPosition);
    }
    if (const Ref<WaterFloatingObject> floating = waterFloatingObject.Get()) floating->SetEnabled(false);
    Destroy(root->GetSceneObject());
    // Cleared so that a later MakeWaterBobRoot builds a fresh root instead of taking the old one
    // as present.
    waterBobRoot = nullptr;
    waterFloatingObject = nullptr;
}

}  // namespace hollowmere
