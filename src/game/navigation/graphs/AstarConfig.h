#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class NavMeshGraph;
class Pathfinder;
}  // namespace engine

namespace hollowmere {

// An authoring aid: makes navigation meshes by name with the settings of another.
class AstarConfig : public Behaviour {
public:
    Weak<Pathfinder> pathfinder;
    std::string defaultGraphId;
    std::string newGraphId;
    std::string graphToCopyId;
    std::string copyFromId;
    std::string copyToId;

    void CreateGraph();
    void CopyGraph();
    void CopyParams();
    // The slot of the first graph of that name; -1, with an error, when there is none.
    int SearchGraph(std::string_view graphId);
    // The generation settings, without bounds, name or scanned data.
    static void Copy(const Ref<NavMeshGraph>& copyTo, const Ref<NavMeshGraph>& copyFrom);
    Ref<NavMeshGraph> NewGraph() const { return newGraph; }

private:
    REFLECTED(AstarConfig);

    bool HasPathfinder() const;
    Ref<NavMeshGraph> MeshAt(int slot) const;
    void AddGraphLike(const std::string& sourceId, const std::string& logText);

    Ref<NavMeshGraph> newGraph;
};

}  // namespace hollowmere
