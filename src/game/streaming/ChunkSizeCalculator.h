#pragma once

#include "game/Prelude.h"
#include "game/streaming/ChunkBoundsPair.h"

namespace hollowmere {

namespace ChunkSizeCalculator {

// Round the object's renderers, lights and bounds contributors, with and without the room of their shadows.
ChunkBoundsPair CalculateChunkBounds(const Ref<SceneObject>& root, const List<Ref<SceneObject>>& excludedRoots = {});

}  // namespace ChunkSizeCalculator

}  // namespace hollowmere
