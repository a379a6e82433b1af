/*
 * Lets animator states play texture clips on models and then put the models' own textures back.
 * Entering an animated state finds the models once and turns their mesh animations on, and leaving
 * it turns them off. While on, a mesh animation copies the clip's texture into its slot after the
 * frame and remembers the texture it first replaced. Entering the static state restores that
 * texture, but only for animations already turned off.
 */
#include "game/world/objects/Object3DMeshAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Object3DSubMesh.h"

namespace hollowmere {

REFLECT(Object3DMeshAnimation, Behaviour) {
    FIELD(targetMesh);
    FIELD(submeshIndex);
    FIELD(texture);
}

REFLECT(MultiObject3DAnimatable, Behaviour) { FIELD(object3Ds); }

REFLECT(Object3DAnimSMB, StateBehaviour) {}

REFLECT(Object3DStaticSMB, StateBehaviour) {}

// The flag and the enabled state change together; turning off leaves the last clip texture in the
// slot until `ReturnToStaticState`.
void Object3DMeshAnimation::SetAnimatableState(bool value) {
    isAnimatable = value;
    SetEnabled(value);
}

void Object3DMeshAnimation::ReturnToStaticState() {
    // Without a remembered texture nothing was replaced, so a second call in a row does nothing.
    if (!cachedStaticTexture) return;
    const Ref<Object3DMesh> mesh = targetMesh;
    const Ref<Object3DSubMesh> slot = mesh ? mesh->GetSubMesh(submeshIndex) : nullptr;
    if (slot) slot->SetTextureOnly(cachedStaticTexture);
    cachedStaticTexture = nullptr;
    // Forgotten so that the next run writes its first texture even if it equals the last one
    // shown.
    prevTexture = nullptr;
    SetEnabled(false);
}

// The clip sets `texture`; a frame is written only when it changed.
void Object3DMeshAnimation::OnAfterFrame() {
    if (!isAnimatable || !texture || texture == prevTexture) return;
    prevTexture = texture;
    const Ref<Object3DMesh> mesh = targetMesh;
    const Ref<Object3DSubMesh> slot = mesh ? mesh->GetSubMesh(submeshIndex) : nullptr;
    if (!slot) return;
    // Taken before the first write and kept through later ones; otherwise a clip's frame would be
    // remembered as the static texture.
    if (!cachedStaticTexture) cachedStaticTexture = slot->GetTexture();
    slot->SetTextureOnly(texture);
}

void Object3DAnimSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    if (!searched) FindModels(animator->GetSceneObject());
    SetModelsAnimatable(true);
}

// Relies on the models that `OnStateEnter` found; before any search there are none to switch.
void Object3DAnimSMB::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&, int) { SetModelsAnimatable(false); }

// Once: the model beside the animator, or else the models that it drives; later changes of that list are not seen.
void Object3DAnimSMB::FindModels(const Ref<SceneObject>& animatorObject) {
    searched = true;
    object3D = animatorObject->GetComponent<Object3D>();
    if (object3D) return;
    multiObject3DAnimatable = animatorObject->GetComponent<MultiObject3DAnimatable>();
    if (const Ref<MultiObject3DAnimatable> several = multiObject3DAnimatable) {
        for (const Weak<Object3D>& model : several->Object3Ds()) {
            // A model listed twice is kept once, so it is switched once for each change.
            if (!object3Ds.Contains(model)) object3Ds.Add(model);
        }
    }
}

// Only one of the two holders is filled, since the search stops at a model beside the animator.
void Object3DAnimSMB::SetModelsAnimatable(bool isAnimatable) {
    if (const Ref<Object3D> model = object3D) model->SetAnimatableState(isAnimatable);
    for (const Ref<Object3D>& model : object3Ds) {
        if (model) model->SetAnimatableState(isAnimatable);
    }
}

void Object3DStaticSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    if (!searched) {
        // Set even if no model is found, so the lookup is not repeated on later entries.
        searched = true;
        object3D = animator->GetSceneObject()->GetComponent<Object3D>();
    }
    if (const Ref<Object3D> model = object3D) model->ResetToStaticState();
}

}  // namespace hollowmere
