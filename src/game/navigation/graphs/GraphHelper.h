#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class SceneGraphsData;

// Loads the table of scene graphs and keeps the GD point graph scanned. Path finding waits while that graph is
// rebuilt; only this component pauses and resumes it.
class GraphHelper : public Behaviour {
public:
    static constexpr const char* CONFIG_LOAD_KEY = "AStarGraphs/SceneGraphsData.asset";

    static Ref<GraphHelper> Instance();

    Ref<SceneGraphsData> GetSceneGraphsData();
    void ScanGDPointGraph();
    void RescanGDPointGraph();
    // Any number of requests in one frame give one rescan, after the frame.
    void QueueRescanGDPointGraph();
    void PausePathFinding();
    void ResumePathFinding();
    bool IsPathFindingPaused() const { return graphUpdateLock; }

protected:
    void OnDestroy() override;
    void OnAfterFrame() override;

private:
    REFLECTED(GraphHelper);

    static inline Weak<GraphHelper> instance;

    bool graphUpdateLock = false;  // this helper has paused path finding
    bool gdPointGraphRescanQueued = false;
    Ref<SceneGraphsData> sceneGraphsData;
};

}  // namespace hollowmere
