/*
 * Folds a zone's movement graphs into one mask, graph by graph.
 */
#include "game/zombies/ZombieWalking.h"

#include "game/definitions/MireConsts.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

GraphMask ZoneGraphMask(const Ref<WorldZoneData>& zone) {
    if (!zone) return ALL_GRAPHS;
    GraphMask mask = NO_GRAPHS;
    for (const MireConsts::Navigation::Graph graph : zone->MovementGraphs())
        mask |= GraphMaskOf(static_cast<int>(graph));
    // With nothing listed the mask is still NO_GRAPHS, which would leave no graph to walk on.
    if (mask == NO_GRAPHS) mask = GraphMaskOf(static_cast<int>(zone->navigationGraph));
    return mask;
}

}  // namespace hollowmere
