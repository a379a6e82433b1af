/*
 * CollectColliderGeometry here ignores its arguments, invokes PENDING and returns an empty list.
 */
#include "engine/core/Pending.h"

#include "engine/physics/ColliderGeometry.h"

namespace engine {

std::vector<ColliderGeometry> CollectColliderGeometry(const Bounds&, int) {
    PENDING();
    return {};
}

}  // namespace engine
