/*
 * Holds the map from path to pool that the concrete path pools share, and answers idle counts,
 * trims and starting sizes from it. RegisterPool adds an entry and Clear empties the map together
 * with the counts, use times and handles that belong to it.
 */
#include "game/streaming/pools/PathViewPoolBase.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/MirePooler.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/PoolInitialSizesConfigs.h"

namespace hollowmere {
namespace {

void StripEditorOnlyOnCreate(Ref<Component> created) {
    if (created) EditorOnlyComponentStripper::StripCreated(created->GetSceneObject());
}

}  // namespace

REFLECT(PathViewPoolBase, ViewPoolBase) {}

// An unknown path gives an empty reference, which the counting and trimming methods below turn
// into 0.
Ref<Pool> PathViewPoolBase::GetPool(std::string_view path) const { return poolsDict.GetOrDefault(std::string(path)); }

int PathViewPoolBase::IdleCount(std::string_view path) const {
    const Ref<Pool> pool = GetPool(path);
    return pool ? pool->Objects().Count() : 0;
}

int PathViewPoolBase::TrimIdleToSize(const std::string& path, int keep) {
    const Ref<Pool> pool = GetPool(path);
    return pool ? pool->TrimIdleToSize(keep) : 0;
}

int PathViewPoolBase::InitialSizeFor(const std::string& path) const {
    const Ref<PoolInitialSizesConfig> config = SizesConfig();
    // Without a config asset every pool starts empty and makes its copies on demand.
    return config ? config->GetSizeForPath(path) : 0;
}

Ref<Pool> PathViewPoolBase::RegisterPool(const std::string& path, const Ref<Component>& root, int initialSize) {
    const Ref<Pool> pool = MirePooler::CreatePoolById(path, root, initialSize, Pool::PoolType::ImmediateActivation,
                                                      true, false, {Unowned, &StripEditorOnlyOnCreate});
    poolsDict.Set(path, pool);
    return pool;
}

void PathViewPoolBase::Clear() {
    // Idle copies go first, while their pools can still be reached through the map, and the
    // handles go last, once those copies no longer need the templates. Views that are out are not
    // touched here.
    for (const auto& [path, pool] : poolsDict) {
        if (pool) pool->TrimIdleToSize(0);
    }
    poolsDict.Clear();
    borrowedCounts.Clear();
    lastUse.Clear();
    ReleaseAllHandles();
}

}  // namespace hollowmere
