#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// Knows which loaded scenes use which pooled assets.
class ScenePoolPathRegistry : public MireSingleton<ScenePoolPathRegistry> {
public:
    void RegisterScenePaths(std::string sceneId, const OrderedSet<std::string>& paths);
    void UnregisterScenePaths(std::string sceneId);
};

}  // namespace hollowmere
