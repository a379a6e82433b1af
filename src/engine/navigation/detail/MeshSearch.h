#pragma once

#include "engine/navigation/Path.h"

namespace engine::detail {

class TiledMesh;

// Fills in a complete path between two places on the mesh, or else a partial one.
void SearchMesh(TiledMesh& mesh, const PathRequest& request, const NearestNode& start, const NearestNode& goal,
                NavPath& path);

}  // namespace engine::detail
