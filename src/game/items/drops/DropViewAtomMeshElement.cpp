/*
 * Ties the colliders of a big item's look, and of a zombie pose, to the enabled state of their
 * behaviours: creating and disabling switch the collider container off, enabling switches it on if
 * isPhysical is set. A pose does this only for a container inside its own hierarchy. These
 * callbacks read isPhysical only on enabling, so changing it on an enabled look does not move its
 * colliders by itself.
 */
#include "game/items/drops/DropViewAtomMeshElement.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/rendering/sprites/SpriteUtilities.h"
#include "game/world/objects/Object3D.h"

namespace hollowmere {
namespace {

void SetContainerActive(const Weak<SceneObject>& container, bool active) {
    if (const Ref<SceneObject> live = container.Get()) live->SetActive(active);
}

}  // namespace

REFLECT(DropViewAtomMeshElement, Behaviour) {
    FIELD(object3D);
    FIELD(spriteText);
    FIELD(isPhysical);
    FIELD(colliderContainer);
    FIELD(physicsCollider);
}

REFLECT(DropViewAtomMeshZombieContainer, Behaviour) {
    FIELD(container);
    FIELD(spriteText);
    FIELD(isPhysical);
    FIELD(colliderContainer);
}

void DropViewAtomMeshElement::OnCreate() { SetContainerActive(colliderContainer, false); }

void DropViewAtomMeshElement::OnEnable() {
    if (isPhysical) SetContainerActive(colliderContainer, true);
}

void DropViewAtomMeshElement::OnDisable() { SetContainerActive(colliderContainer, false); }

// Measured against `container`, not this behaviour's own transform. With either reference empty
// the answer is false, and the callbacks below leave the colliders as they are.
bool DropViewAtomMeshZombieContainer::OwnsCollider() const {
    const Ref<SceneObject> colliders = colliderContainer.Get();
    const Ref<Transform> own = container.Get();
    return colliders && own && colliders->GetTransform()->IsChildOf(own);
}

void DropViewAtomMeshZombieContainer::OnCreate() {
    if (OwnsCollider()) SetContainerActive(colliderContainer, false);
}

void DropViewAtomMeshZombieContainer::OnEnable() {
    if (isPhysical && OwnsCollider()) SetContainerActive(colliderContainer, true);
}

void DropViewAtomMeshZombieContainer::OnDisable() {
    if (OwnsCollider()) SetContainerActive(colliderContainer, false);
}

}  // namespace hollowmere
