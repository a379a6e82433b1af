#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The box of a streamed view, with and without room for the shadow it casts.
struct ChunkBoundsPair {
    Bounds withShadows;
    Bounds withoutShadows;

    // The one that the platform's shadow mode selects.
    Bounds GetBounds() const;
};

// The same pair in the form that the visibility jobs read.
struct BurstableChunkBoundsPair {
    Bounds withShadows;
    Bounds withoutShadows;

    Bounds GetBounds() const;
};

}  // namespace hollowmere
