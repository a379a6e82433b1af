/*
 * Keeps two records in step: the paths each scene holds, and for each path how many scenes hold
 * it. Registering raises the counts and unregistering lowers them; paths that reach zero are
 * trimmed in the three view pools. Both records must change together, or a path is trimmed while
 * still in use or never trimmed.
 */
#include "game/streaming/pools/ScenePoolPathRegistry.h"

#include "engine/reflect/Reflect.h"
#include "game/streaming/pools/BakedChunkableObjectPool.h"
#include "game/streaming/pools/ConstructorPartPool.h"
#include "game/streaming/pools/WgoPartPool.h"

namespace hollowmere {

REFLECT_ENUM(ScenePoolTrimPolicy);
REFLECT(ScenePoolPathRegistry, Behaviour) {}

void ScenePoolPathRegistry::OnCreate() {
    MireSingleton::OnCreate();
    KeepAcrossScenes(GetSceneObject());
}

int ScenePoolPathRegistry::PathRefCount(std::string_view path) const {
    return pathRefCount.GetOrDefault(std::string(path), 0);
}

void ScenePoolPathRegistry::RegisterScenePaths(std::string sceneId, const OrderedSet<std::string>& paths) {
    if (sceneId.empty()) return;
    if (!sceneIdToPaths.Contains(sceneId)) sceneIdToPaths.Set(sceneId, {});
    OrderedSet<std::string>& scenePaths = *sceneIdToPaths.Find(sceneId);
    for (const std::string& path : paths) {
        // Add tells whether the path is new to this scene, so registering the same scene again
        // does not count it twice.
        if (!path.empty() && scenePaths.Add(path)) pathRefCount.Set(path, PathRefCount(path) + 1);
    }
}

void ScenePoolPathRegistry::UnregisterScenePaths(std::string sceneId) {
    OrderedSet<std::string> scenePaths;
    if (sceneId.empty() || !sceneIdToPaths.TryGet(sceneId, scenePaths)) return;
    // The loop below works on the local copy of the set, so the entry can go first.
    sceneIdToPaths.Remove(sceneId);
    List<std::string> orphans;
    for (const std::string& path : scenePaths) {
        const int* count = pathRefCount.Find(path);
        if (!count) continue;
        // A path held by two scenes drops to 1 and stays. One held only by this scene would drop
        // to 0, so its entry is removed and it becomes an orphan.
        if (*count - 1 > 0) {
            pathRefCount.Set(path, *count - 1);
            continue;
        }
        pathRefCount.Remove(path);
        orphans.Add(path);
    }
    if (!orphans.IsEmpty()) TrimOrphanedPaths(sceneId, orphans);
}

void ScenePoolPathRegistry::TrimOrphanedPaths(std::string sceneId, const List<std::string>& paths) {
    // The registry does not know which pool a path belongs to, so each pool gets the whole list.
    const int baked = BakedChunkableObjectPool::TrimPaths(paths, trimPolicy);
    const int constructor = ConstructorPartPool::TrimPaths(paths, trimPolicy);
    const int wgoPart = WgoPartPool::TrimPaths(paths, trimPolicy);
    const int total = baked + constructor + wgoPart;
    // Nothing is logged when no pool had an idle copy to destroy.
    if (total < 1) return;
    Log::Message(
        "[ScenePoolPathRegistry] scene=[{0}] policy={1} trimmed baked={2} constructor={3} wgoPart={4} "
        "total={5}",
        sceneId, trimPolicy, baked, constructor, wgoPart, total);
}

void ScenePoolPathRegistry::LogRegistryState() const {
    Log::Message("[{0}] policy={1}, scenes={2}, trackedPaths={3}", "ScenePoolPathRegistry", trimPolicy,
                 sceneIdToPaths.Count(), pathRefCount.Count());
}

}  // namespace hollowmere
