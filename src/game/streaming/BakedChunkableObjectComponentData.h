#pragma once

#include "game/streaming/IChunkableObject.h"

namespace hollowmere {

// A piece of decoration that has a pooled view only while it is near the camera.
class BakedChunkableObjectComponentData : public Object, public IChunkableObject {
public:
    std::string pathToObject;

    void UpdateChunkVisibility(bool isVisible) override;
};

}  // namespace hollowmere
