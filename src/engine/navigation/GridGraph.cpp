/*
 * Scans a rectangle of cells into sites in one go, then links and searches them. BeginScan freezes
 * the layout, finds a ground height for each cell, tests the space above it for obstacles, and
 * adds one site per cell, so that a site's number is x + z * width; CanStep and IsLineClear count
 * on that order. Links are worked out from the sites when asked for, and Search pulls the path of
 * SiteGraph straight afterwards. What runs after a scan takes the layout from the scanned members,
 * not from the settings.
 */
#include "engine/navigation/GridGraph.h"

#include "engine/navigation/detail/Footprint.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(GridGraph, SiteGraph) {
    FIELD(center);
    FIELD(width);
    FIELD(depth);
    FIELD(nodeSize);
    FIELD(groundLayers);
    FIELD(groundRange);
    FIELD(unwalkableWithoutGround);
    FIELD(maxStepHeight);
    FIELD(obstacleLayers);
    FIELD(obstacleDiameter);
    FIELD(obstacleHeight);
}

namespace {

using detail::Footprint;

// Lower than any real height, so the search for the highest ground can start from it.
constexpr float NO_GROUND = -Math::INFINITE;
constexpr float ANKLE_HEIGHT = 0.02f;  // an obstacle that is level with the ground is none

// The colliders on the layers, and those of the boxes that are ground or else obstacles.
std::vector<ColliderGeometry> Gather(const Bounds& area, int layers, const List<ScanBox>& boxes, bool walkable) {
    std::vector<ColliderGeometry> found;
    if (layers != 0) found = CollectColliderGeometry(area, layers);
    for (const ScanBox& box : boxes.Items()) {
        if (box.walkable == walkable) found.push_back({.triangles = detail::BoxTriangles(box.Pose()), .convex = true});
    }
    return found;
}

template <class Visit>
void ForEachTriangle(const ColliderGeometry& geometry, Visit visit) {
    const std::span<const Vector3> corners = geometry.triangles;
    for (size_t first = 0; first + 2 < corners.size(); first += 3) visit(corners.subspan(first, 3));
}

// NO_GROUND when the triangle is not over or under the point.
float HeightOn(std::span<const Vector3> triangle, Vector2 point) {
    // Lets a point on the edge between two triangles count for both, where rounding could
    // otherwise make both miss it.
    constexpr float SEAM = 1e-4f;
    const Vector3 first = triangle[1] - triangle[0];
    const Vector3 second = triangle[2] - triangle[0];
    const float area = Vector2::Cross(first.XZ(), second.XZ());
    // Seen from above, an upright triangle is only a line; it has no height to give, and the
    // divisions below would fail.
    if (area == 0) return NO_GROUND;

    const Vector2 offset = point - triangle[0].XZ();
    // The shares of the two sides that lead to the point. For corners at (0, 0), (1, 0) and (0,
    // 1), the point (0.25, 0.25) has 0.25 of each; if only the second corner is raised, to 1, the
    // height there is 0.25.
    const float alongFirst = Vector2::Cross(offset, second.XZ()) / area;
    const float alongSecond = Vector2::Cross(first.XZ(), offset) / area;
    if (alongFirst < -SEAM || alongSecond < -SEAM || alongFirst + alongSecond > 1 + SEAM) return NO_GROUND;
    return triangle[0].y + first.y * alongFirst + second.y * alongSecond;
}

}  // namespace

detail::CellGrid GridGraph::Cells() const { return {scannedCorner, scannedNodeSize, scannedCells.x, scannedCells.y}; }

// Wider than the grid by half a walker on each side, since an obstacle outside can still block a
// cell at the rim. The defaults give (44 + 1) * 0.1 = 4.5 across and 2 * (1 + 1) = 4 in height.
Bounds GridGraph::ScanBounds() const {
    const Vector2 size = Vector2(width + obstacleDiameter, depth + obstacleDiameter) * nodeSize;
    return {center, Vector3::FromXZ(size, 2 * (groundRange + obstacleHeight))};
}

void GridGraph::BeginScan() {
    // Written so that NaN is refused too. It throws before the sites are cleared, so the last scan
    // survives.
    if (width < 0 || depth < 0 || !(nodeSize > 0)) throw ArgumentException("A grid needs a size above 0");
    ClearSites();
    // The three scanned members must be set before the scans below, which get their cells from
    // them.
    scannedCorner = center.XZ() - Vector2(width, depth) * (nodeSize / 2);
    scannedCells = {width, depth};
    scannedNodeSize = nodeSize;

    std::vector<float> heights = ScanGround();
    // This comes before the obstacles, so that a cell put at the height of the centre is tested
    // there as well.
    if (!unwalkableWithoutGround) std::ranges::replace(heights, NO_GROUND, center.y);
    const std::vector<bool> blocked = ScanObstacles(heights);

    const detail::CellGrid cells = Cells();
    for (int cell = 0; cell < cells.Count(); ++cell) {
        const bool hasGround = heights[cell] != NO_GROUND;
        const Vector2 middle = cells.CenterOf(cell % width, cell / width);
        // A cell without ground still gets a site, though not a walkable one, or the numbers of
        // the sites after it would shift.
        AddSite(Vector3::FromXZ(middle, hasGround ? heights[cell] : center.y), hasGround && !blocked[cell]);
    }
}

std::vector<float> GridGraph::ScanGround() const {
    const detail::CellGrid cells = Cells();
    std::vector<float> heights(cells.Count(), NO_GROUND);
    const auto raiseTo = [&](std::span<const Vector3> triangle) {
        cells.ForEachCellIn(detail::BoundsOf(triangle), 0, [&](int x, int z) {
            const float height = HeightOn(triangle, cells.CenterOf(x, z));
            float& highest = heights[x + z * width];
            // The highest ground in range wins: with the centre at 0 and a range of 1, a table at
            // 0.8 beats the floor at 0, and a roof at 2.5 is ignored.
            if (height > highest && Math::Abs(height - center.y) <= groundRange) highest = height;
        });
    };
    for (const ColliderGeometry& ground : Gather(ScanBounds(), groundLayers, extraBoxes, true)) {
        ForEachTriangle(ground, raiseTo);
    }
    return heights;
}

std::vector<bool> GridGraph::ScanObstacles(const std::vector<float>& heights) const {
    std::vector<bool> blocked(heights.size());
    const auto blockRound = [&](std::span<const Vector3> points) {
        const Footprint footprint = Footprint::OfPoints(points);
        // Growing the footprint by the walker's radius lets the walker be treated as a point: 1
        // cell of 0.1 gives 0.05.
        footprint.ForEachCoveredCell(Cells(), obstacleDiameter * nodeSize / 2, [&](int cell) {
            const float ground = heights[cell];
            if (footprint.OverlapsHeights(ground + ANKLE_HEIGHT, ground + obstacleHeight)) blocked[cell] = true;
        });
    };
    for (const ColliderGeometry& obstacle : Gather(ScanBounds(), obstacleLayers, extraBoxes, false)) {
        // A convex shape is covered by one footprint of its points. Any other goes triangle by
        // triangle, so that its hollows stay open.
        if (obstacle.convex && !obstacle.triangles.empty()) {
            blockRound(obstacle.triangles);
        } else {
            ForEachTriangle(obstacle, blockRound);
        }
    }
    return blocked;
}

Vector3 GridGraph::ClosestPointOn(int site, Vector3 position) const {
    const Vector3 middle = SiteAt(site).position;
    const float half = scannedNodeSize / 2;
    return {Math::Clamp(position.x, middle.x - half, middle.x + half), middle.y,
            Math::Clamp(position.z, middle.z - half, middle.z + half)};
}

bool GridGraph::CanStep(int site, int towardsX, int towardsZ) const {
    const int x = site % scannedCells.x + towardsX;
    const int z = site / scannedCells.x + towardsZ;
    // Without the test of x, a step off the end of a row would land in the next row.
    if (x < 0 || z < 0 || x >= scannedCells.x || z >= scannedCells.y) return false;
    const Site& target = SiteAt(x + z * scannedCells.x);
    return target.surface.walkable && Math::Abs(target.position.y - SiteAt(site).position.y) <= maxStepHeight;
}

void GridGraph::CollectLinks(int site, std::vector<Link>& links) const {
    for (int z = -1; z <= 1; ++z) {
        for (int x = -1; x <= 1; ++x) {
            if ((x == 0 && z == 0) || !CanStep(site, x, z)) continue;
            // A diagonal step needs both cells beside it to be open, so that a path does not
            // squeeze past a blocked corner.
            const bool cutsCorner = x != 0 && z != 0 && !(CanStep(site, x, 0) && CanStep(site, 0, z));
            const int target = site + x + z * scannedCells.x;
            if (!cutsCorner) links.push_back({target, EstimateCost(site, target)});
        }
    }
}

float GridGraph::EstimateCost(int from, int to) const {
    return detail::GroundDistance(SiteAt(from).position, SiteAt(to).position);
}

void GridGraph::Search(const PathRequest& request, const NearestNode& start, const NearestNode& goal, NavPath& path) {
    SiteGraph::Search(request, start, goal, path);
    List<Vector3> steps = std::exchange(path.points, {start.position});
    steps.Add(path.IsComplete() ? goal.position : steps.Last());
    // A step is kept only if the line from the last kept point to the step after it is not clear;
    // otherwise it is passed over.
    for (int step = 0; step < steps.Count() - 1; ++step) {
        if (!IsLineClear(path.points.Last(), steps[step + 1], request.tags)) path.points.Add(steps[step]);
    }
    // An incomplete path has its last point twice in the steps, so the loop may have added it
    // already.
    if (path.points.Last() != steps.Last()) path.points.Add(steps.Last());
}

// The line crosses nothing but plain, even ground.
bool GridGraph::IsLineClear(Vector3 from, Vector3 to, const TagRules& tags) const {
    constexpr int SAMPLES_PER_CELL = 4;
    // A line of 2 units over cells of 0.5 gives 4 * 4 = 16 samples, of which the 15 between the
    // ends are looked at.
    const int samples = Math::CeilToInt(detail::GroundDistance(from, to) / scannedNodeSize * SAMPLES_PER_CELL);
    float lastHeight = from.y;
    for (int sample = 1; sample < samples; ++sample) {
        const Vector2 point = Vector2::Lerp(from.XZ(), to.XZ(), static_cast<float>(sample) / samples);
        const Vector2 inCells = (point - scannedCorner) / scannedNodeSize;
        const int x = Math::Clamp(Math::FloorToInt(inCells.x), 0, scannedCells.x - 1);
        const int z = Math::Clamp(Math::FloorToInt(inCells.y), 0, scannedCells.y - 1);
        const Site& site = SiteAt(x + z * scannedCells.x);
        // Ground with extra cost stops the line too, or straightening would lead back over what
        // the search went around.
        if (!tags.Allows(site.surface) || tags.CostFactor(site.surface) > 1) return false;
        // Each sample is compared with the one before, so a slope may climb far: with a limit of
        // 0.3, heights of 0, 0.2 and 0.4 pass, but 0 followed by 0.4 does not.
        if (Math::Abs(site.position.y - std::exchange(lastHeight, site.position.y)) > maxStepHeight) return false;
    }
    return true;
}

}  // namespace engine
