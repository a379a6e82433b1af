/*
 * Keeps idle copies of a template in a list used as a stack. Taking pops the last living copy, or
 * makes one when there is none; releasing pushes it back under the pool's parent. The pool type
 * decides whether idle copies are switched off at once or only by `DeactivateUnnecessaryObjects`.
 */
#include "game/foundation/Pool.h"

namespace MirelightTechnology {

REFLECT_ENUM(Pool::PoolType);

void Pool::Construct(Ref<Component> original, Ref<Transform> parent, int initialSize, PoolType type,
                     bool activateAllNewObjects, ComponentDelegate onCreate) {
    poolTemplate = std::move(original);
    poolParent = parent;
    poolType = type;
    forceActivateAllNewObjects = activateAllNewObjects;
    onCreateNewObject = std::move(onCreate);
    // Filling comes last because `AddObjectToPool` reads the template, parent, type and callback
    // set above.
    for (int i = 0; i < initialSize; ++i) AddObjectToPool();
}

Ref<Transform> Pool::GetInstantiateHideRoot() {
    static Weak<SceneObject> instantiateHideRoot;
    // The reference is weak, so a root that has been destroyed is made again on the next call.
    if (!instantiateHideRoot) {
        instantiateHideRoot = New<SceneObject>("PoolInstantiateInactive");
        KeepAcrossScenes(instantiateHideRoot);
        instantiateHideRoot->SetActive(false);
    }
    return instantiateHideRoot->GetTransform();
}

void Pool::ReleaseObject(Ref<Component> object) {
    if (!object) return;
    objects.Add(object);
    object->GetTransform()->SetParent(LivingParent(), Keep::World);
    if (poolType == PoolType::ImmediateActivation) object->GetSceneObject()->SetActive(false);
    // The object is told last, when it is already in the list, moved and, in an
    // `ImmediateActivation` pool, inactive.
    if (const Ref<IPoolable> poolable = As<IPoolable>(object)) poolable->OnPoolableObjReleased();
}

void Pool::AddObjectToPool() {
    const Ref<Component> copy = Instantiate(poolTemplate, LivingParent());
    objects.Add(copy);
    if (poolType == PoolType::ImmediateActivation) copy->GetSceneObject()->SetActive(false);
    // This comes after the line above and so overrules it: with the flag set, new copies wait
    // active even in an `ImmediateActivation` pool.
    if (forceActivateAllNewObjects) copy->GetSceneObject()->SetActive(true);
    onCreateNewObject(copy);
}

void Pool::AddInactiveObjectToPool() {
    // The order matters: the copy is made under the inactive root and its own flag is cleared
    // there, so that moving it under the real parent does not wake it.
    const Ref<Component> copy = Instantiate(poolTemplate, GetInstantiateHideRoot());
    copy->GetSceneObject()->SetActive(false);
    copy->GetTransform()->SetParent(LivingParent(), Keep::Local);
    objects.Add(copy);
    onCreateNewObject(copy);
}

void Pool::DeactivateUnnecessaryObjects() {
    if (poolType != PoolType::SmartActivation) return;
    for (const Ref<Component>& idle : objects) {
        if (!idle) continue;
        if (onDeactivate) {
            onDeactivate(idle);
        } else {
            idle->GetSceneObject()->SetActive(false);
        }
    }
}

int Pool::TrimIdleToSize(int maxIdleCount) {
    int trimmed = 0;
    // Trims from the top of the stack. With 5 idle copies and a limit of 2 it takes 3; a negative
    // limit counts as 0. Entries whose object is already gone are dropped and counted too.
    for (; objects.Count() > Math::Max(maxIdleCount, 0); ++trimmed) {
        if (const Ref<Component> idle = objects.TakeLast()) Destroy(idle->GetSceneObject());
    }
    return trimmed;
}

Ref<Component> Pool::TakeActive() {
    if (!HasIdleCopy()) AddObjectToPool();
    const Ref<Component> copy = objects.TakeLast();
    copy->GetSceneObject()->SetActive(true);
    return copy;
}

// Leaves the active state alone: a copy made here is inactive, but one reused from a
// `SmartActivation` pool may still be active.
Ref<Component> Pool::TakeAsItIs() {
    if (!HasIdleCopy()) AddInactiveObjectToPool();
    return objects.TakeLast();
}

// Idle copies die with their scene, and those must not be handed out.
bool Pool::HasIdleCopy() {
    while (!objects.IsEmpty() && !objects.Last()) objects.TakeLast();
    return !objects.IsEmpty();
}

Ref<Transform> Pool::LivingParent() const { return poolParent ? Ref<Transform>(poolParent) : nullptr; }

}  // namespace MirelightTechnology
