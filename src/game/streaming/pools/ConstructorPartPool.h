#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/streaming/pools/PathViewPoolBase.h"

namespace hollowmere {

class ConstructorPartChildObject;

// The child views of structure pieces, by the piece's pool path.
class ConstructorPartPool : public MireSingleton<ConstructorPartPool, PathViewPoolBase> {
public:
    // None when the path has no template.
    static Ref<ConstructorPartChildObject> Get(std::string pathToLoad);
    static void Release(std::string pathToLoad, const Ref<ConstructorPartChildObject>& obj);
    // Destroys idle copies of these paths and tells how many.
    static int TrimPaths(const List<std::string>& paths, ScenePoolTrimPolicy policy);
    // Unloads paths unused for that long, at most `maxKeys` of them; tells how many. Never makes a pool object.
    static int SweepIdle(float idleSeconds, int maxKeys);

    Task<> InitAsync();
    Ref<Pool> CreatePoolById(const std::string& path);
    Task<Ref<Pool>> CreatePoolByIdAsync(std::string path);
    Ref<SceneObject> LoadTemplate(const std::string& path);
    Task<Ref<SceneObject>> LoadTemplateAsync(std::string path);
    Ref<Pool> FinishCreatePool(const std::string& path, const Ref<SceneObject>& poolTemplate);
    void UnloadTemplate(const std::string& path) override;

protected:
    Ref<PoolInitialSizesConfig> SizesConfig() const override;

private:
    REFLECTED(ConstructorPartPool);
    void OnDestroy() override;
    Ref<ConstructorPartChildObject> TakeFromPool(const std::string& path);
    void ReturnToPool(const std::string& path, const Ref<ConstructorPartChildObject>& obj);

    static inline Weak<ConstructorPartPool> liveInstance;  // whose prewarm started
};

}  // namespace hollowmere
