#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The merged mesh of one stage of a structure.
class Object3DOptimizedPart : public Behaviour {
public:
    static void ClearAtlasTextureCache();
};

}  // namespace hollowmere
