/*
 * Lists the reflected fields of the box types and gives the engine-side pair the same shadow-mode
 * choice that BurstableChunkBoundsPair makes.
 */
#include "game/streaming/chunks/ChunkBoundsPair.h"

#include "engine/reflect/Reflect.h"
#include "game/streaming/chunks/BurstableBounds.h"

namespace hollowmere {

REFLECT(ChunkBoundsPair) {
    FIELD(withShadows);
    FIELD(withoutShadows);
}

REFLECT(BurstableBounds) {
    FIELD(center);
    FIELD(size);
}

REFLECT(BurstableChunkBoundsPair) {
    FIELD(withShadows);
    FIELD(withoutShadows);
}

Bounds ChunkBoundsPair::GetBounds() const { return ArePlatformShadowsOff() ? withoutShadows : withShadows; }

}  // namespace hollowmere
