#pragma once

#include "game/Prelude.h"

namespace hollowmere {

enum class ChunkVisibilityState : uint8_t { OutOfRange, Prewarm, Visible };

// Something that streaming shows and hides as the camera moves.
class IChunkableObject {
public:
    virtual ~IChunkableObject() = default;
    virtual void UpdateChunkVisibility(bool isVisible) = 0;
};

}  // namespace hollowmere
