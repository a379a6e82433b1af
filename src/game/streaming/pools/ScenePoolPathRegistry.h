#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/streaming/pools/ScenePoolTrimPolicy.h"

namespace hollowmere {

// Knows which loaded scenes use which pooled paths, and trims the paths that the last scene using them leaves behind.
class ScenePoolPathRegistry : public MireSingleton<ScenePoolPathRegistry> {
public:
    ScenePoolTrimPolicy TrimPolicy() const { return trimPolicy; }
    void SetTrimPolicy(ScenePoolTrimPolicy value) { trimPolicy = value; }

    void RegisterScenePaths(std::string sceneId, const OrderedSet<std::string>& paths);
    void UnregisterScenePaths(std::string sceneId);
    void TrimOrphanedPaths(std::string sceneId, const List<std::string>& paths);
    void LogRegistryState() const;
    int PathRefCount(std::string_view path) const;

private:
    REFLECTED(ScenePoolPathRegistry);
    void OnCreate() override;

    ScenePoolTrimPolicy trimPolicy = ScenePoolTrimPolicy::Aggressive;
    OrderedMap<std::string, OrderedSet<std::string>> sceneIdToPaths;
    OrderedMap<std::string, int> pathRefCount;  // only paths that some scene holds
};

}  // namespace hollowmere
