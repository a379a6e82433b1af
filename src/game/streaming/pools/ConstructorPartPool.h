#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/foundation/Pool.h"
#include "game/streaming/pools/ViewPoolBase.h"

namespace hollowmere {

class ConstructorPartChildObject;

// The child views of structure pieces, by the piece's pool path.
class ConstructorPartPool : public MireSingleton<ConstructorPartPool, ViewPoolBase> {
public:
    // None when the path has no template.
    static Ref<ConstructorPartChildObject> Get(std::string pathToLoad);
    static void Release(std::string pathToLoad, const Ref<ConstructorPartChildObject>& obj);
    // Destroys idle copies of these paths and tells how many.
    static int TrimPaths(const List<std::string>& paths, ScenePoolTrimPolicy policy);
    // Unloads paths unused for that long, at most `maxKeys` of them; tells how many.
    static int SweepIdle(float idleSeconds, int maxKeys);

    Task<> InitAsync();
    void BakeSizesToInitialConfig();
    Ref<Pool> CreatePoolById(const std::string& path);
    Task<Ref<Pool>> CreatePoolByIdAsync(std::string path);
    Ref<SceneObject> LoadTemplate(const std::string& path);
    Task<Ref<SceneObject>> LoadTemplateAsync(std::string path);
    Ref<Pool> FinishCreatePool(const std::string& path, const Ref<SceneObject>& poolTemplate);
    void UnloadTemplate(const std::string& path);
    void Clear();
    Ref<Pool> GetPool(std::string_view path) const;

private:
    REFLECTED(ConstructorPartPool);
    void OnDestroy() override;

    OrderedMap<std::string, Ref<Pool>> poolsDict;
    static inline Weak<ConstructorPartPool> liveInstance;  // whose prewarm started; the sweep works on it alone
};

}  // namespace hollowmere
