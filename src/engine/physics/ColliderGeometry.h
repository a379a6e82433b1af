#pragma once

#include <vector>

#include "engine/core/math/Bounds.h"

namespace engine {

// The surface of one collider, in world space.
struct ColliderGeometry {
    std::vector<Vector3> triangles;  // three corners each, in any winding
    bool convex = false;             // the triangles enclose a convex solid: a box, sphere, capsule or hull
};

// The enabled, non-trigger colliders on the layers of the mask whose own bounds touch `bounds`, each one whole and
// where its transform has it now. The navigation grid may ask every frame, for a few metres round the player.
std::vector<ColliderGeometry> CollectColliderGeometry(const Bounds& bounds, int layerMask);

}  // namespace engine
