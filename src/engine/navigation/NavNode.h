#pragma once

#include "engine/navigation/GraphMask.h"

namespace engine {

class PointNode;

// Ground carries one tag, from 0 to 31; a tag mask has one bit for each.
inline constexpr int NAV_TAG_COUNT = 32;
inline constexpr std::uint32_t ALL_NAV_TAGS = ~0u;

// What a piece of ground means to a walker.
struct NavSurface {
    bool walkable = true;
    int tag = 0;
    int penalty = 0;  // thousandths: 1000 makes each metre count as two

    bool HasTagIn(std::uint32_t tags) const { return (tags >> tag & 1) != 0; }
    bool operator==(const NavSurface&) const = default;
};

// A mesh polygon, grid cell or waypoint as it was when asked for. Do not keep one across a scan or a change of cuts.
struct NavNode : NavSurface {
    int graphSlot = -1;
    std::uint32_t id = 0;
    Vector3 position;      // the centre, in world units
    Ref<PointNode> point;  // only on point graphs

    explicit operator bool() const { return graphSlot >= 0; }
    bool operator==(const NavNode& other) const { return graphSlot == other.graphSlot && id == other.id; }
};

// The answer to a nearest-node query; false when nothing qualified.
struct NearestNode {
    NavNode node;
    Vector3 position;  // the point of the node that is nearest
    float distance = Math::INFINITE;

    explicit operator bool() const { return static_cast<bool>(node); }
};

// Which nodes a nearest-node query may answer with.
struct NodeConstraint {
    bool walkableOnly = true;
    GraphMask graphs = ALL_GRAPHS;
    std::uint32_t tags = ALL_NAV_TAGS;
    bool fromAbove = false;  // height then only decides between floors that lie over each other
    float maxDistance = Math::INFINITE;
    Callback<bool(const NavNode&)> filter;

    bool Accepts(const NavNode& node) const;
};

}  // namespace engine
