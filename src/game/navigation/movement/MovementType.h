#pragma once

namespace hollowmere {

// How a mover finds its way.
enum class MovementType {
    None,
    Direct,     // a straight line
    Recast,     // the navigation mesh of the start scene
    GDGraph,    // the graph of GD points, across scenes
    WorldZone,  // the navigation meshes of a graph mask, within one scene
};

}  // namespace hollowmere
