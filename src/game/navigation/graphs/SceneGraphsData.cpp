/*
 * Answers which graph slots belong to a scene by walking the configured entries in order, so the
 * first of two entries with the same key wins. The lookups return slots as a list or as a mask,
 * and the bake groups turn the table round to go from slot to scenes. The point graph's slot is
 * not configured but asked of the active pathfinder and cached.
 */
#include "game/navigation/graphs/SceneGraphsData.h"

#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/navigation/graphs/GDPointGraph.h"

namespace hollowmere {

REFLECT(SceneGraphsData::GraphData) {
    FIELD(name);
    FIELD(index);
}

REFLECT(SceneGraphsData::SceneGraphData) {
    FIELD(sceneName);
    FIELD(worldId);
    FIELD(recastGraphs);
}

REFLECT(SceneGraphsData, Asset) { FIELD(graphsIdsData); }

namespace {

List<int> SlotsOf(const SceneGraphsData::SceneGraphData& entry) {
    List<int> slots;
    for (const SceneGraphsData::GraphData& graph : entry.recastGraphs) slots.Add(graph.index);
    return slots;
}

}  // namespace

// While there is no active pathfinder or no such graph, the cache stays at -1 and the next call
// looks again. Once found, the slot is kept.
int SceneGraphsData::GDPointGraphIndex() {
    if (gdPointGraphIndex == -1) {
        const Ref<Pathfinder> pathfinder = Pathfinder::Active();
        const Ref<GDPointGraph> graph = pathfinder ? pathfinder->FindGraph<GDPointGraph>() : nullptr;
        if (graph) gdPointGraphIndex = graph->slot;
    }
    return gdPointGraphIndex;
}

GraphMask SceneGraphsData::GDPointGraphMask() {
    if (gdPointGraphMask == -1) {
        const int slot = GDPointGraphIndex();
        // Returned without caching, so the mask can still be filled once the graph exists.
        if (slot == -1) return NO_GRAPHS;
        gdPointGraphMask = GraphMaskOf(slot);
    }
    return static_cast<GraphMask>(gdPointGraphMask);
}

List<std::string> SceneGraphsData::ConfiguredSceneNames() const {
    List<std::string> names;
    for (const SceneGraphData& entry : graphsIdsData) {
        if (!entry.sceneName.empty()) names.Add(entry.sceneName);
    }
    return names;
}

// Scene A with slots 1 and 2 and scene B with slot 2 give {1: [A], 2: [A, B]}. A scene that lists
// a slot twice still appears once in its group, and entries without a scene name are left out.
OrderedMap<int, List<std::string>> SceneGraphsData::GetBakeGroupsByGraphIndex() const {
    OrderedMap<int, List<std::string>> groups;
    for (const SceneGraphData& entry : graphsIdsData) {
        if (entry.sceneName.empty()) continue;
        for (const GraphData& graph : entry.recastGraphs) {
            groups.GetOrAdd(graph.index).AddUnique(entry.sceneName);
        }
    }
    return groups;
}

List<int> SceneGraphsData::GetRecastGraphIndexesBySceneName(std::string_view sceneName) const {
    for (const SceneGraphData& entry : graphsIdsData) {
        if (entry.sceneName == sceneName) return SlotsOf(entry);
    }
    Log::Error("[RecastGraphIndex]Cant get graph data. Wrong sceneName [" + std::string(sceneName) + "]");
    return {};
}

List<int> SceneGraphsData::GetRecastGraphIndexByWorldId(std::string_view worldId) const {
    for (const SceneGraphData& entry : graphsIdsData) {
        if (entry.worldId == worldId) return SlotsOf(entry);
    }
    Log::Error("[RecastGraphIndex]Cant get graph data. Wrong worldId [" + std::string(worldId) + "]");
    return {};
}

GraphMask SceneGraphsData::GetRecastGraphMaskByWorldId(std::string_view worldId) const {
    for (const SceneGraphData& entry : graphsIdsData) {
        if (entry.worldId != worldId) continue;
        GraphMask mask = NO_GRAPHS;
        // Slots 1 and 3 give binary 1010, which is 10. The & 31 keeps the shift in range, as
        // shifting a 32-bit value by 32 or more is undefined.
        for (const GraphData& graph : entry.recastGraphs) mask |= 1u << (graph.index & 31);
        return mask;
    }
    Log::Error("[RecastGraphMask]Cant get graph data. Wrong worldId [" + std::string(worldId) + "]");
    return NO_GRAPHS;
}

}  // namespace hollowmere
