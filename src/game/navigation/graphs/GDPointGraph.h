#pragma once

#include "engine/navigation/PointGraph.h"
#include "game/Prelude.h"

namespace hollowmere {

class GDPointData;

// The node of one GD point in the GD point graph.
class GDPointNode : public PointNode {
public:
    static constexpr int GRAPH_INDEX = 2;

    void Construct(const Ref<GDPointData>& point);
    Ref<GDPointData> GdPointData() const { return gdPointData; }

private:
    Weak<GDPointData> gdPointData;
};

// The sparse graph of waypoints that long walks follow. Its scan rebuilds the nodes from the GD points of the running
// game rather than from geometry, and resumes path finding when it ends.
class GDPointGraph : public PointGraph {
protected:
    void BuildNodes() override;

private:
    REFLECTED(GDPointGraph);

    void BuildNodesFromPoints();
};

}  // namespace hollowmere
