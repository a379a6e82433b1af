#pragma once

#include "engine/navigation/SiteGraph.h"

namespace engine {

namespace detail {
struct CellGrid;
}

// A small patch of square cells, cheap enough to scan every frame. Its paths are pulled straight.
class GridGraph : public SiteGraph {
public:
    Vector3 center;
    int width = 44;  // cells along x
    int depth = 44;  // cells along z
    float nodeSize = 0.1f;

    int groundLayers = 0;
    float groundRange = 1;                // how far over and under the centre ground is looked for
    bool unwalkableWithoutGround = true;  // otherwise a cell without ground lies at the height of the centre
    float maxStepHeight = 0.3f;

    int obstacleLayers = 0;
    float obstacleDiameter = 1;  // of the walker, in cells
    float obstacleHeight = 1;    // of the walker, in world units

protected:
    void BeginScan() override;
    Vector3 ClosestPointOn(int site, Vector3 position) const override;
    void CollectLinks(int site, std::vector<Link>& links) const override;
    float EstimateCost(int from, int to) const override;
    void Search(const PathRequest& request, const NearestNode& start, const NearestNode& goal, NavPath& path) override;

private:
    REFLECTED(GridGraph);

    Bounds ScanBounds() const;
    detail::CellGrid Cells() const;
    std::vector<float> ScanGround() const;
    std::vector<bool> ScanObstacles(const std::vector<float>& heights) const;
    bool CanStep(int site, int towardsX, int towardsZ) const;
    bool IsLineClear(Vector3 from, Vector3 to, const TagRules& tags) const;

    // The layout of the last scan, which holds until the next one whatever happens to the settings.
    Vector2 scannedCorner;
    Vector2Int scannedCells;
    float scannedNodeSize = 0;
};

}  // namespace engine
