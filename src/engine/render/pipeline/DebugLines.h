#pragma once

namespace engine {

class DrawList;

// The lines of `Graphics::DrawDebugLine`. Every camera that sees layer 0 shows them.
namespace DebugLines {

void Add(Vector3 from, Vector3 to, Color color, float seconds);
void Submit(DrawList& list);
void DropExpired();

}  // namespace DebugLines

}  // namespace engine
