#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The box of a streamed view, with and without room for the shadow it casts.
struct ChunkBoundsPair {
    Bounds withShadows;
    Bounds withoutShadows;
};

}  // namespace hollowmere
