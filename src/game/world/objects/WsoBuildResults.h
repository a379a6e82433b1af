#pragma once

#include "engine/assets/AssetHandle.h"
#include "game/Prelude.h"

namespace engine {
class SceneObject;
}

namespace hollowmere {

class ConstructorPart;

// The constructor parts built for a structure view, not yet handed to it.
class WsoConstructorPartsBuildResult : public Object {
public:
    List<Ref<ConstructorPart>> Parts;  // in build order
    List<AssetHandle> LutHandles;      // the colour tables loaded for them
};

// The optimized stage objects loaded for a structure view, not yet handed to it.
class WsoOptimizedStagesBuildResult : public Object {
public:
    List<Ref<SceneObject>> Instances;  // one per stage, in stage order
    List<AssetHandle> Handles;         // parallel to `Instances`
};

}  // namespace hollowmere
