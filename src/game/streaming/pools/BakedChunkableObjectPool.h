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
    Ref<Pool> CreatePoolById(const std::string& path);
    Task<Ref<Pool>> CreatePoolByIdAsync(std::string path, CancellationToken token);
    Ref<Pool> FinishCreatePool(const std::string& path, const AssetHandle& handle);
    void UnloadTemplate(const std::string& path) override;
    void Clear();
    Ref<Pool> GetPool(std::string_view path) const;
    int IdleCount(std::string_view path) const override;
    bool HasPool(std::string_view path) const override { return static_cast<bool>(GetPool(path)); }

protected:
    Ref<PoolInitialSizesConfig> SizesConfig() const override;
    List<std::string> PoolPaths() const override { return poolsDict.Keys(); }
    int TrimIdleToSize(const std::string& path, int keep) override;

private:
    REFLECTED(BakedChunkableObjectPool);
    void OnDestroy() override;
    Ref<BakedChunkableObjectComponent> TakeFromPool(const std::string& path);
    void ReturnToPool(const std::string& path, const Ref<BakedChunkableObjectComponent>& obj);

    OrderedMap<std::string, Ref<Pool>> poolsDict;
    static inline Weak<BakedChunkableObjectPool> liveInstance;
};

}  // namespace hollowmere
