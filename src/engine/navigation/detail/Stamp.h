#pragma once

#include "engine/navigation/NavNode.h"
#include "engine/navigation/detail/Footprint.h"

namespace engine::detail {

// What a cut or an update box does to the ground.
struct Stamp {
    std::vector<Footprint> footprints;
    GraphMask graphs = ALL_GRAPHS;

    bool isCut = false;  // takes the ground away; otherwise the fields further down change it
    bool growsByWalkerRadius = false;

    std::optional<bool> walkable;
    std::optional<int> tag;
    int penalty = 0;
    bool rescansColliders = false;

    NavSurface AppliedTo(NavSurface surface) const;
    Bounds GetBounds() const;
};

// The stamps in force, by the instance id of their component. They are kept apart from the pathfinder, since they may
// be there before it.
namespace Stamps {

struct Entry {
    int owner;
    Bounds bounds;
    Stamp stamp;
};

void Set(int owner, Stamp stamp);
void Remove(int owner);
// Oldest first.
const std::vector<Entry>& All();

}  // namespace Stamps

}  // namespace engine::detail
