#pragma once

#include "engine/assets/Asset.h"
#include "engine/navigation/GraphMask.h"
#include "game/Prelude.h"

namespace hollowmere {

// Which graph slots serve which scene, and where the GD point graph is.
class SceneGraphsData : public Asset {
public:
    struct GraphData {
        std::string name;  // a label
        int index = 0;     // the slot
    };
    struct SceneGraphData {
        std::string sceneName;
        std::string worldId;  // the scene's GameSceneData id
        List<GraphData> recastGraphs;
    };

    List<SceneGraphData> graphsIdsData;

    int GDPointGraphIndex();
    GraphMask GDPointGraphMask();
    List<std::string> ConfiguredSceneNames() const;
    OrderedMap<int, List<std::string>> GetBakeGroupsByGraphIndex() const;
    // These log an error for a scene that has no entry, and give nothing.
    List<int> GetRecastGraphIndexesBySceneName(std::string_view sceneName) const;
    List<int> GetRecastGraphIndexByWorldId(std::string_view worldId) const;
    GraphMask GetRecastGraphMaskByWorldId(std::string_view worldId) const;

private:
    REFLECTED(SceneGraphsData);

    int gdPointGraphIndex = -1;  // filled on first use
    std::int64_t gdPointGraphMask = -1;
};

}  // namespace hollowmere
