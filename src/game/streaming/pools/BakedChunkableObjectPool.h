#pragma once

#include "engine/tasks/Cancellation.h"
#include "game/foundation/MireSingleton.h"
#include "game/foundation/Pool.h"
#include "game/streaming/pools/ViewPoolBase.h"

namespace hollowmere {

class BakedChunkableObjectComponent;

// The views of baked decoration records, by the record's path.
class BakedChunkableObjectPool : public MireSingleton<BakedChunkableObjectPool, ViewPoolBase> {
public:
    static Ref<BakedChunkableObjectComponent> Get(std::string pathToLoad);
    static void Release(std::string pathToLoad, const Ref<BakedChunkableObjectComponent>& obj);
    static int TrimPaths(const List<std::string>& paths, ScenePoolTrimPolicy policy);
    static int SweepIdle(float idleSeconds, int maxKeys);

    Task<> InitAsync();
    void BakeSizesToInitialConfig();
    Ref<Pool> CreatePoolById(const std::string& path);
    Task<Ref<Pool>> CreatePoolByIdAsync(std::string path, CancellationToken token);
    Ref<Pool> FinishCreatePool(const std::string& path, const AssetHandle& handle);
    void UnloadTemplate(const std::string& path);
    void Clear();
    Ref<Pool> GetPool(std::string_view path) const;

private:
    REFLECTED(BakedChunkableObjectPool);
    void OnDestroy() override;

    OrderedMap<std::string, Ref<Pool>> poolsDict;
    static inline Weak<BakedChunkableObjectPool> liveInstance;
};

}  // namespace hollowmere
