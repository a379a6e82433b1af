#pragma once

#include "engine/navigation/GraphMask.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsNavigation.h"

namespace hollowmere {

// Turns graph slots into graph masks.
namespace NavigationGraphMaskUtils {

using Graph = MireConsts::Navigation::Graph;

GraphMask ToGraphMask(Graph graph);
// None members add nothing.
GraphMask ToGraphMask(const List<Graph>& graphs);
GraphMask ToGraphMask(const List<Graph>& graphs, Graph fallbackGraph);
// What a cut of a zone's graph applies to: that graph and the ruined temple's, which lies under every zone.
GraphMask ToCutGraphMask(Graph graph);

}  // namespace NavigationGraphMaskUtils
}  // namespace hollowmere
