#pragma once

#include <typeindex>

#include "game/foundation/MireSingleton.h"
#include "game/foundation/Pool.h"

namespace MirelightTechnology {

// The registry of pools, by component type and by id. Asking for a pool that does not exist logs an error.
class MirePooler : public MireSingleton<MirePooler> {
public:
    // None, with an error, when the type has a pool already.
    template <class T, class Link>
    static Ref<Pool> CreatePool(const Handle<T, Link>& original, int initialPoolSize = 0,
                                Pool::PoolType poolType = Pool::PoolType::ImmediateActivation,
                                bool parentAllObjectsInPool = true, bool forceActivateAllNewObjects = false,
                                Pool::ComponentDelegate onCreateNewObject = {}) {
        return CreateTypePool(typeid(T), {original, initialPoolSize, poolType, parentAllObjectsInPool,
                                          forceActivateAllNewObjects, std::move(onCreateNewObject)});
    }
    // The existing pool, with a warning, when the id has one already.
    static Ref<Pool> CreatePoolById(std::string poolId, const Ref<Component>& original, int initialPoolSize = 0,
                                    Pool::PoolType poolType = Pool::PoolType::ImmediateActivation,
                                    bool parentAllObjectsInPool = true, bool forceActivateAllNewObjects = false,
                                    Pool::ComponentDelegate onCreateNewObject = {});

    template <class T>
    static Ref<Pool> GetPoolByType() {
        return GetPoolByType(typeid(T));
    }
    // Asks without the error of a missing pool.
    template <class T>
    static bool HasPool() {
        return HasPool(typeid(T));
    }
    static bool HasPool(const std::type_info& type);
    static Ref<Pool> GetPoolById(std::string_view poolId);
    // The pool's copies are left as they are.
    static bool RemovePoolById(std::string_view poolId);

    template <class T>
    static Ref<T> GetObject() {
        return As<T>(Take(GetPoolByType<T>()));
    }
    template <class T>
    static Ref<T> GetObject(std::string_view poolId) {
        return As<T>(Take(GetPoolById(poolId)));
    }
    // These two move the copy under the parent, keeping its world position.
    template <class T>
    static Ref<T> GetObject(const Ref<Transform>& parent) {
        return As<T>(TakeUnder(GetPoolByType<T>(), parent));
    }
    template <class T>
    static Ref<T> GetObject(std::string_view poolId, const Ref<Transform>& parent) {
        return As<T>(TakeUnder(GetPoolById(poolId), parent));
    }

    // The declared type of the argument picks the pool.
    template <class T>
    static void ReleaseObject(const T* object) {
        if (const Ref<Pool> pool = GetPoolByType<T>()) pool->ReleaseObject(object);
    }
    template <class T, class Link>
    static void ReleaseObject(const Handle<T, Link>& object) {
        ReleaseObject<T>(object.Get());
    }
    static void ReleaseObject(std::string_view poolId, const Ref<Component>& object);

    static void DeactivateUnnecessaryObjectsForAllPools();

private:
    struct Recipe {
        Ref<Component> original;
        int initialSize;
        Pool::PoolType type;
        bool hasOwnParent;
        bool activateAllNewObjects;
        Pool::ComponentDelegate onCreate;
    };

    static Ref<Pool> CreateTypePool(const std::type_info& type, const Recipe& recipe);
    static Ref<Pool> GetPoolByType(const std::type_info& type);
    static Ref<Component> Take(const Ref<Pool>& pool);
    static Ref<Component> TakeUnder(const Ref<Pool>& pool, const Ref<Transform>& parent);
    Ref<Pool> MakePool(const Recipe& recipe);

    OrderedMap<std::type_index, Ref<Pool>> pools;
    OrderedMap<std::string, Ref<Pool>> poolsById;
};

}  // namespace MirelightTechnology
