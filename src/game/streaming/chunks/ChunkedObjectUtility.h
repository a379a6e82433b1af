#pragma once

#include "game/Prelude.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

namespace ChunkedObjectUtility {

// Sets or clears one reason for the object to stay shown. With no reason left, the next pass decides again.
void UpdateFlag(const Ref<IChunkableObject>& chunkableObject, ChunkingIgnoreType type, bool newValue);

}  // namespace ChunkedObjectUtility

}  // namespace hollowmere
