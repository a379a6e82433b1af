/*
 * Accepts a chunkable object and draws nothing for it.
 */
#include "game/streaming/chunks/ChunkExtensions.h"

namespace hollowmere {

void ChunkExtensions::DrawChunkGizmos(const Ref<IChunkableObject>&) {}

}  // namespace hollowmere
