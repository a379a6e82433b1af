#pragma once

#include "game/Prelude.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

// Drawing aids for authoring content; the game never draws them.
namespace ChunkExtensions {

constexpr bool DrawGizmos = false;

void DrawChunkGizmos(const Ref<IChunkableObject>& chunkableObject);

}  // namespace ChunkExtensions

}  // namespace hollowmere
