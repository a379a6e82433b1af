/*
 * Declares one call that switches a flag on a chunkable object, told apart by the reason for
 * ignoring chunking.
 */
#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class IChunkableObject;

enum class ChunkingIgnoreType { Building, Fighting, Animation };

namespace ChunkedObjectUtility {

void UpdateFlag(const Ref<IChunkableObject>& chunkableObject, ChunkingIgnoreType type, bool newValue);

}  // namespace ChunkedObjectUtility

}  // namespace hollowmere
