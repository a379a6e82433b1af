/*
 * Creates navigation mesh graphs from the settings of existing ones, and copies settings between
 * two existing graphs, with the reflected string fields as input. CreateGraph and CopyGraph differ
 * only in which id they pass to AddGraphLike; CopyParams works on two graphs that already exist.
 * Graphs are found by name through SearchGraph, whose -1 stops the operation before anything
 * changes.
 */
#include "game/navigation/graphs/AstarConfig.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(AstarConfig, Behaviour) {
    FIELD(pathfinder);
    FIELD(defaultGraphId);
    FIELD(newGraphId);
    FIELD(graphToCopyId);
    FIELD(copyFromId);
    FIELD(copyToId);
    METHOD(CreateGraph);
    METHOD(CopyGraph);
    METHOD(CopyParams);
}

bool AstarConfig::HasPathfinder() const {
    if (pathfinder) return true;
    Log::Error("AstarConfig: the pathfinder field is empty");
    return false;
}

// Null when the graph in that slot is not a NavMeshGraph, so callers test the result before
// copying.
Ref<NavMeshGraph> AstarConfig::MeshAt(int slot) const { return As<NavMeshGraph>(pathfinder->GraphAt(slot)); }

int AstarConfig::SearchGraph(std::string_view graphId) {
    if (!HasPathfinder()) return -1;
    for (const Ref<NavGraph>& graph : pathfinder->Graphs()) {
        // Empty slots are skipped, and the graph's own slot is returned rather than a loop
        // position.
        if (graph && graph->name == graphId) return graph->slot;
    }
    Log::Error(std::string(graphId) + " graph not found");
    return -1;
}

void AstarConfig::Copy(const Ref<NavMeshGraph>& copyTo, const Ref<NavMeshGraph>& copyFrom) {
    copyTo->settings = copyFrom->settings;
}

void AstarConfig::AddGraphLike(const std::string& sourceId, const std::string& logText) {
    const int source = SearchGraph(sourceId);
    if (source == -1 || !MeshAt(source)) return;
    // The new graph is appended: with 3 slots counted it goes into slot 3, provided that is below
    // MAX_GRAPH_SLOTS.
    const int freeSlot = pathfinder->SlotCount();
    if (freeSlot >= MAX_GRAPH_SLOTS) {
        Log::Error("AstarConfig: every graph slot is taken");
        return;
    }
    newGraph = New<NavMeshGraph>();
    newGraph->name = newGraphId;
    // Copies settings only, so the name given just above survives.
    Copy(newGraph, MeshAt(source));
    pathfinder->AddGraph(newGraph, freeSlot);
    Log::Message(logText);
}

void AstarConfig::CreateGraph() {
    if (!HasPathfinder()) return;
    if (defaultGraphId.empty()) {
        Log::Error("Empty DefaultGraphId field");
        return;
    }
    AddGraphLike(defaultGraphId, newGraphId + " graph created with default parameters");
}

void AstarConfig::CopyGraph() {
    if (!HasPathfinder()) return;
    AddGraphLike(graphToCopyId, newGraphId + " graph created with parameters of " + graphToCopyId);
}

void AstarConfig::CopyParams() {
    const int to = SearchGraph(copyToId);
    // A missing target makes from -1 as well, so the single test below covers both ids and only
    // one error is logged. That test also comes before MeshAt, which must not be given -1.
    const int from = to == -1 ? -1 : SearchGraph(copyFromId);
    if (from == -1 || !MeshAt(to) || !MeshAt(from)) return;
    Copy(MeshAt(to), MeshAt(from));
    Log::Message(copyToId + " parameters from " + copyFromId);
}

}  // namespace hollowmere
