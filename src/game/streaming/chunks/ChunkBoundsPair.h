#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The box of a streamed view, with and without room for the shadow it casts.
struct ChunkBoundsPair {
    Bounds withShadows;
    Bounds withoutShadows;

    ChunkBoundsPair() = default;
    ChunkBoundsPair(Bounds withShadows, Bounds withoutShadows)
        : withShadows(withShadows), withoutShadows(withoutShadows) {}

    // The one that counts on this platform.
    Bounds GetBounds() const;
};

}  // namespace hollowmere
