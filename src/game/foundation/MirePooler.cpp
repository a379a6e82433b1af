/*
 * Creates pools and finds them again, by component type or by a string id. Each kind has its own
 * map, and both are filled with pools from `MakePool`, which settles the parent for idle copies.
 * Taking an object runs through a lookup and then `Take`, so a missing pool is logged once and
 * comes out as null. The templates in the header turn their type into a `type_info` and cast the
 * result back.
 */
#include "game/foundation/MirePooler.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/foundation/MireReflection.h"

namespace MirelightTechnology {

using MireReflection::FullName;

REFLECT(MirePooler, Behaviour) {}

Ref<Pool> MirePooler::CreatePoolById(std::string poolId, const Ref<Component>& original, int initialPoolSize,
                                     Pool::PoolType poolType, bool parentAllObjectsInPool,
                                     bool forceActivateAllNewObjects, Pool::ComponentDelegate onCreateNewObject) {
    const Ref<MirePooler> pooler = Instance();
    // An id in use wins over the new request: the original, size, type and callback passed here
    // are then ignored.
    if (const Ref<Pool> existing = pooler->poolsById.GetOrDefault(poolId)) {
        Log::Warning("Returning existing pool with id = {}", poolId);
        return existing;
    }
    const Ref<Pool> pool = pooler->MakePool({original, initialPoolSize, poolType, parentAllObjectsInPool,
                                             forceActivateAllNewObjects, std::move(onCreateNewObject)});
    pooler->poolsById.Set(poolId, pool);
    return pool;
}

Ref<Pool> MirePooler::GetPoolById(std::string_view poolId) {
    const Ref<Pool> pool = Instance()->poolsById.GetOrDefault(poolId);
    if (!pool) Log::Error("A pool with id = {} was not yet created. Call CreatePool() first.", poolId);
    return pool;
}

// A pool that was given a parent of its own takes it along, with the idle copies under it: else every pool made
// again after a removal, as streaming does with each scene, would leave one more behind.
bool MirePooler::RemovePoolById(std::string_view poolId) {
    const Ref<MirePooler> pooler = Instance();
    const Ref<Pool> pool = pooler->poolsById.GetOrDefault(poolId);
    if (!pool) return false;
    const Ref<Transform> parent = pool->IdleParent();
    // Only a parent that hangs directly under the pooler was made by `MakePool`. A parent taken
    // over from the original's place in a scene is not the pool's own and must survive.
    if (parent && parent->Parent() == pooler->GetTransform()) Destroy(parent->GetSceneObject());
    return pooler->poolsById.Remove(poolId);
}

void MirePooler::ReleaseObject(std::string_view poolId, const Ref<Component>& object) {
    // With an unknown id the lookup logs the error and the object is left untouched.
    if (const Ref<Pool> pool = GetPoolById(poolId)) pool->ReleaseObject(object);
}

void MirePooler::DeactivateUnnecessaryObjectsForAllPools() {
    // A pool is registered in one map only, by type or by id, so both must be walked and none is
    // handled twice.
    for (const Ref<Pool>& pool : Instance()->pools.Values()) pool->DeactivateUnnecessaryObjects();
    for (const Ref<Pool>& pool : Instance()->poolsById.Values()) pool->DeactivateUnnecessaryObjects();
}

Ref<Pool> MirePooler::CreateTypePool(const std::type_info& type, const Recipe& recipe) {
    const Ref<MirePooler> pooler = Instance();
    // Checked before `MakePool`, which may add a parent object to the scene that would be left
    // over after a refusal. Unlike a repeated id, a repeated type gives no pool back.
    if (pooler->pools.Contains(type)) {
        Log::Error("Can't create a second pool of: {}", FullName(type));
        return {};
    }
    const Ref<Pool> pool = pooler->MakePool(recipe);
    pooler->pools.Set(type, pool);
    return pool;
}

Ref<Pool> MirePooler::GetPoolByType(const std::type_info& type) {
    const Ref<Pool> pool = Instance()->pools.GetOrDefault(type);
    if (!pool) {
        Log::Error("A pool for an object type [{}] was not yet created. Call CreatePool() first.", FullName(type));
    }
    return pool;
}

bool MirePooler::HasPool(const std::type_info& type) { return Instance()->pools.Contains(type); }

// Accepts null, so the result of a lookup can be passed straight in; the lookup has already logged
// the error.
Ref<Component> MirePooler::Take(const Ref<Pool>& pool) { return pool ? pool->GetOrCreateObject<Component>() : nullptr; }

Ref<Component> MirePooler::TakeUnder(const Ref<Pool>& pool, const Ref<Transform>& parent) {
    const Ref<Component> copy = Take(pool);
    // Skipped when there is no copy, so a missing pool gives null here as well.
    if (copy) copy->GetTransform()->SetParent(parent, Keep::World);
    return copy;
}

// Picks one of three parents. A pool with its own parent gets a new object under the pooler;
// otherwise an original in a scene shares its own parent with the copies, and an original outside
// any scene leaves the parent empty.
Ref<Pool> MirePooler::MakePool(const Recipe& recipe) {
    const Component& original = *recipe.original;
    Ref<Transform> parent;
    if (recipe.hasOwnParent) {
        // `typeid` is applied to the object itself and so names its actual class, which may derive
        // from the type that the pool is registered under.
        const std::string name = Format("Pool parent of type:[{0}]", FullName(typeid(original)));
        // `RemovePoolById` recognizes this object by its place directly under the pooler, so it
        // must stay there.
        parent = New<SceneObject>(name, GetTransform())->GetTransform();
    } else if (original.GetSceneObject()->GetScene()) {
        parent = original.GetTransform()->Parent();
    }
    return New<Pool>(recipe.original, parent, recipe.initialSize, recipe.type, recipe.activateAllNewObjects,
                     recipe.onCreate);
}

}  // namespace MirelightTechnology
