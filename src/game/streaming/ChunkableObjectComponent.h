#pragma once

#include "engine/scene/Behaviour.h"
#include "game/streaming/IChunkableObject.h"

namespace hollowmere {

// Static decoration that is switched off while the camera is far from it.
class ChunkableObjectComponent : public Behaviour, public IChunkableObject {
public:
    void UpdateChunkVisibility(bool isVisible) override;
};

}  // namespace hollowmere
