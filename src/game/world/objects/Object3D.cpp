/*
 * Prepares a world model when it is created and passes later changes of its look on to its parts.
 * Fading, tint and tree height go to the meshes, which rebuild their own materials where needed;
 * texture animation goes to the mesh animations. The lists hold weak references, so each loop
 * skips parts that are gone.
 */
#include "game/world/objects/Object3D.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/fights/FightPerfDebug.h"
#include "game/foundation/GeometryExtensions.h"
#include "game/rendering/HorizontalSprite.h"
#include "game/rendering/VerticalSprite.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Object3DMeshAnimation.h"

namespace hollowmere {

REFLECT(TexturesData) {
    FIELD(texture);
    FIELD(normalMap);
    FIELD(lut);
}

REFLECT(Object3DSpriteData) {
    FIELD(obj);
    FIELD(sprite);
}

REFLECT(Object3D, Behaviour) {
    FIELD(modelsData);
    FIELD(spritesData);
    FIELD(object3DMeshes);
    FIELD(horizontalSprites);
    FIELD(verticalSprites);
    FIELD(cachedColliders);
    FIELD(spriteAtlas);
    FIELD(meshAnimations);
    FIELD(animator);
    FIELD(isConstructorPart);
    FIELD(isVisible);
    FIELD(transparencyValue);
}

// A model starts with its texture animations off; an animation state turns them on later.
void Object3D::OnCreate() {
    FixCollidersLossyScale();
    HideWaterfallParticlesIfSwitchedOff();
    SetAnimatableState(false);
}

// Remembers the value on the model as well, whereas `SetTransparency` alone changes the meshes and
// leaves `TransparencyValue()` as it was.
void Object3D::SetTransparencyValue(float value) {
    transparencyValue = value;
    SetTransparency(value);
}

// One mesh with a tree crown is enough to make the whole model a tree.
bool Object3D::IsATree() const {
    return object3DMeshes.Any([](const Weak<Object3DMesh>& mesh) { return mesh && mesh->IsATree(); });
}

void Object3D::SetTransparency(float value) {
    for (const Ref<Object3DMesh>& mesh : object3DMeshes) {
        if (!mesh) continue;
        mesh->transparencyValue = value;
        mesh->ApplyMaterials();
    }
}

void Object3D::SetSelectionTint(Color color, float amount) {
    for (const Ref<Object3DMesh>& mesh : object3DMeshes) {
        if (mesh) mesh->SetSelectionTint(color, amount);
    }
}

void Object3D::ReapplyMaterials() {
    for (const Ref<Object3DMesh>& mesh : object3DMeshes) {
        if (mesh) mesh->ApplyMaterials();
    }
}

// Only stores the height: a fall takes its length from it when it starts, so one already in
// progress keeps its length. Models that are not trees are left alone.
void Object3D::SetTreeHeightValue(float value) {
    if (!IsATree()) return;
    for (const Ref<Object3DMesh>& mesh : object3DMeshes) {
        if (mesh) mesh->treeHeight = value;
    }
}

void Object3D::FixCollidersLossyScale() {
    for (const Weak<Collider>& collider : cachedColliders) {
        const Ref<BoxCollider> box = As<BoxCollider>(Ref<Collider>(collider));
        // Other kinds of collider come out of the cast as null and are skipped, as are boxes
        // without a negative scale.
        if (box && ColliderExtension::IsLossyScaleNegative(box)) ColliderExtension::FixBoxColliderLossyScale(box);
    }
}

// A waterfall made while its particles are switched off comes with them hidden, as the switch hides those that stand.
void Object3D::HideWaterfallParticlesIfSwitchedOff() {
    if (FightPerfDebug::WaterfallParticlesEnabled) return;
    if (!FightPerfDebug::NameContainsWaterfall(GetSceneObject()->Name())) return;
    FightPerfDebug::ApplyWaterfallParticles(GetSceneObject(), false);
}

void Object3D::SetAnimatableState(bool isAnimatable) {
    for (const Ref<Object3DMeshAnimation>& animation : meshAnimations) {
        if (animation) animation->SetAnimatableState(isAnimatable);
    }
}

void Object3D::ResetToStaticState() {
    for (const Ref<Object3DMeshAnimation>& animation : meshAnimations) {
        // An animation that is still on is skipped, so `SetAnimatableState(false)` has to come
        // first if its static texture is to return.
        if (animation && !animation->IsAnimatable()) animation->ReturnToStaticState();
    }
}

}  // namespace hollowmere
