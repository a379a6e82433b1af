/*
 * Declares the pool of baked views, whose static calls find the pool object and pass the work on
 * to it. Get and Release go through Instance(), while trimming and sweeping settle for 0 when
 * there is no pool object.
 */
#pragma once

#include "engine/tasks/Cancellation.h"
#include "game/foundation/MireSingleton.h"
#include "game/streaming/pools/PathViewPoolBase.h"

namespace hollowmere {

class BakedChunkableObjectComponent;

// The views of baked decoration records, by the record's path.
class BakedChunkableObjectPool : public MireSingleton<BakedChunkableObjectPool, PathViewPoolBase> {
public:
    static Ref<BakedChunkableObjectComponent> Get(std::string pathToLoad);
    static void Release(std::string pathToLoad, const Ref<BakedChunkableObjectComponent>& obj);
    static int TrimPaths(const List<std::string>& paths, ScenePoolTrimPolicy policy);
    static int SweepIdle(float idleSeconds, int maxKeys);

    Task<> InitAsync();
    Ref<Pool> CreatePoolById(const std::string& path);
    // Takes the path by value, because the caller's string may be gone when the coroutine resumes.
    Task<Ref<Pool>> CreatePoolByIdAsync(std::string path, CancellationToken token);
    // Takes over `handle`: it is either stored with the new pool or released.
    Ref<Pool> FinishCreatePool(const std::string& path, const AssetHandle& handle);
    void UnloadTemplate(const std::string& path) override;

protected:
    Ref<PoolInitialSizesConfig> SizesConfig() const override;

private:
    REFLECTED(BakedChunkableObjectPool);
    void OnDestroy() override;
    Ref<BakedChunkableObjectComponent> TakeFromPool(const std::string& path);
    void ReturnToPool(const std::string& path, const Ref<BakedChunkableObjectComponent>& obj);

    // Set by InitAsync and emptied in OnDestroy.
    static inline Weak<BakedChunkableObjectPool> liveInstance;
};

}  // namespace hollowmere
