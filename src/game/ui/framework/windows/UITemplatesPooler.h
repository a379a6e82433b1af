/*
 * Declares the per-template pools and the pooler that finds them by type. A caller asks the pooler
 * for a type and a parent, the matching pool lends a copy placed under that parent, and the caller
 * later gives it back through ReleaseElementToPool.
 */
#pragma once

#include "game/foundation/Pool.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

// Ready-made copies of one template.
class UITemplatePool : public Behaviour {
public:
    void Init();
    Ref<Component> Template() const { return pooledTemplate; }

    // Init must have run, since it creates the pool. T should fit the template's type, as the
    // element is cast to it.
    template <class T>
    Ref<T> GetOrCreateObject(const Ref<Transform>& newParent) {
        const Ref<Component> element = pool->GetOrCreateObject<Component>();
        Place(*element, newParent);
        return As<T>(element);
    }
    void ReleaseObject(const Ref<Component>& element);

private:
    REFLECTED(UITemplatePool);

    void Place(Component& element, const Ref<Transform>& parent) const;

    Ref<Component> pooledTemplate;
    int initialPoolSize = 10;
    Pool::PoolType poolType = Pool::PoolType::ImmediateActivation;
    Ref<Pool> pool;
};

// The pools of the interface, by the exact type of their templates. A type without one logs an error.
class UITemplatesPooler : public Behaviour, public IMireGUIElement {
public:
    static Ref<UITemplatesPooler> Instance() { return instance; }

    void Init() override;

    // Looks up T itself: asking for a base class does not find a pool whose template is of a
    // derived class. Without a pool the result is null.
    template <class T>
    Ref<T> GetElementFromPool(const Ref<Transform>& newParent) {
        const Ref<UITemplatePool> pool = FindPool(TypeOf<T>());
        return pool ? pool->GetOrCreateObject<T>(newParent) : nullptr;
    }
    void ReleaseElementToPool(const Ref<Component>& element);

private:
    Ref<UITemplatePool> FindPool(const TypeInfo& type) const;

    // Set by Init, so Instance gives null before that.
    static inline Weak<UITemplatesPooler> instance;
    List<Ref<UITemplatePool>> pools;
    OrderedMap<const TypeInfo*, Weak<UITemplatePool>> poolsCache;
};

}  // namespace hollowmere
