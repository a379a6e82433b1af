/*
 * Builds masks by joining the bit of each graph slot, with a fallback for lists that yield no bits
 * and a special case for cuts.
 */
#include "game/navigation/graphs/NavigationGraphMaskUtils.h"

namespace hollowmere::NavigationGraphMaskUtils {

GraphMask ToGraphMask(Graph graph) { return GraphMaskOf(static_cast<int>(graph)); }

GraphMask ToGraphMask(const List<Graph>& graphs) {
    GraphMask mask = NO_GRAPHS;
    for (Graph graph : graphs) mask |= ToGraphMask(graph);
    return mask;
}

GraphMask ToGraphMask(const List<Graph>& graphs, Graph fallbackGraph) {
    const GraphMask mask = ToGraphMask(graphs);
    return mask != NO_GRAPHS ? mask : ToGraphMask(fallbackGraph);
}

// None must return early, or the temple's bit would be added for a cut that has no graph.
GraphMask ToCutGraphMask(Graph graph) {
    if (graph == Graph::None) return NO_GRAPHS;
    return ToGraphMask(graph) | ToGraphMask(Graph::RuinedTemple);
}

}  // namespace hollowmere::NavigationGraphMaskUtils
