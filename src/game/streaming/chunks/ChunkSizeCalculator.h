#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"

namespace hollowmere {

// Measures the box of an object from its renderers, lights and contributors, with and without room for shadows.
namespace ChunkSizeCalculator {

// A shadow is taken to reach this many times the height of what casts it.
constexpr float SHADOW_BOUND_EXTENDS = 4.0f;

// Whatever lies under one of `excludedRoots` inside the object is left out.
ChunkBoundsPair CalculateChunkBounds(const Ref<SceneObject>& root, const List<Ref<SceneObject>>& excludedRoots = {});

}  // namespace ChunkSizeCalculator

}  // namespace hollowmere
