#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Lets a pooled component reset itself when it goes back to its pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnPoolableObjReleased() = 0;
};

// Keeps copies of one template for reuse. The copy that was released last is handed out first.
class Pool : public Object {
public:
    enum class PoolType {
        ImmediateActivation,  // idle copies are inactive
        SmartActivation,      // idle copies stay active until `DeactivateUnnecessaryObjects`
    };
    using ComponentDelegate = Callback<void(Ref<Component>)>;

    void Construct(Ref<Component> original, Ref<Transform> parent, int initialSize = 0,
                   PoolType type = PoolType::ImmediateActivation, bool activateAllNewObjects = false,
                   ComponentDelegate onCreate = {});

    // An inactive object under which copies can be made without coming to life.
    static Ref<Transform> GetInstantiateHideRoot();

    Ref<Component> Template() const { return poolTemplate; }
    // Where idle copies wait, or none.
    Ref<Transform> IdleParent() const { return LivingParent(); }
    // The idle copies; the last is the top of the stack.
    const List<Ref<Component>>& Objects() const { return objects; }

    template <class T>
    Ref<T> GetOrCreateObject() {
        return As<T>(TakeActive());
    }
    template <class T>
    Ref<T> GetOrCreateInactiveObject() {
        return As<T>(TakeAsItIs());
    }

    // The caller sees to it that the object came from this pool and is not in it already.
    void ReleaseObject(Ref<Component> object);
    template <class Element>
    void ReleaseAllObjectsAndClearList(List<Element>& taken) {
        for (const Element& object : taken) ReleaseObject(object);
        taken.Clear();
    }

    void AddObjectToPool();
    void AddInactiveObjectToPool();
    void DeactivateUnnecessaryObjects();
    // Destroys idle copies and tells how many.
    int TrimIdleToSize(int maxIdleCount);

    void SetCustomSmartDeactivationMethod(ComponentDelegate method) { onDeactivate = std::move(method); }
    void SetCustomOnCreateNewObjectDelegate(ComponentDelegate method) { onCreateNewObject = std::move(method); }

private:
    Ref<Component> TakeActive();
    Ref<Component> TakeAsItIs();
    bool HasIdleCopy();
    Ref<Transform> LivingParent() const;

    List<Ref<Component>> objects;
    Ref<Component> poolTemplate;
    Weak<Transform> poolParent;
    bool forceActivateAllNewObjects = false;
    PoolType poolType = PoolType::ImmediateActivation;
    ComponentDelegate onDeactivate;
    ComponentDelegate onCreateNewObject;
};

}  // namespace MirelightTechnology
