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

// Also hears how near streaming considers it.
class IChunkVisibilityStateReceiver {
public:
    virtual ~IChunkVisibilityStateReceiver() = default;
    virtual void UpdateChunkVisibilityState(ChunkVisibilityState state) = 0;
};

// Also lets streaming say whether its parts may load over several frames.
class IChunkVisibilityAsyncLoadReceiver {
public:
    virtual ~IChunkVisibilityAsyncLoadReceiver() = default;
    virtual void UpdateChunkVisibility(bool isVisible, bool allowAsyncPartsLoad) = 0;
};

}  // namespace hollowmere
