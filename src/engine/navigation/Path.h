#pragma once

#include "engine/navigation/NavNode.h"

namespace engine {

// How one walker treats tagged ground.
struct TagRules {
    std::uint32_t traversable = ALL_NAV_TAGS;
    std::array<int, NAV_TAG_COUNT> penalties{};

    bool Allows(const NavSurface& surface) const { return surface.walkable && surface.HasTagIn(traversable); }
    // How many metres each metre over this surface counts as; at least 1.
    float CostFactor(const NavSurface& surface) const;
};

struct PathRequest {
    Vector3 start;
    Vector3 end;
    GraphMask graphs = ALL_GRAPHS;
    bool acceptPartial = false;  // lead as near as possible to a goal that cannot be reached, instead of failing
    TagRules tags;
};

enum class PathState { Failed, Partial, Complete };

// Both ends of a path are the nearest walkable places to those asked for. A failed path is empty.
class NavPath : public Object {
public:
    PathState state = PathState::Failed;
    List<NavNode> nodes;
    List<Vector3> points;

    bool IsComplete() const { return state == PathState::Complete; }
    bool HasFailed() const { return state == PathState::Failed; }
    float Length() const;
};

using PathCallback = Callback<void(Ref<NavPath>)>;

}  // namespace engine
