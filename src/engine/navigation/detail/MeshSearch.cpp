#include "engine/navigation/detail/MeshSearch.h"

#include "engine/navigation/detail/TiledMesh.h"

namespace engine::detail {
namespace {

constexpr int MAX_POLYGONS = 4096;
constexpr int MAX_CORNERS = 512;
constexpr int MAX_RAY_POLYGONS = 256;

// Cuts leave slivers and the tops of obstacles are islands. When a goal snaps to one of those, ground that can be
// reached serves as well if it is at most this much farther off.
constexpr float GOAL_TOLERANCE = 0.5f;

template <int CAPACITY>
struct PolygonRun {
    std::array<dtPolyRef, CAPACITY> polygons;
    int count = 0;

    std::span<const dtPolyRef> All() const { return {polygons.data(), static_cast<size_t>(count)}; }
    dtPolyRef Last() const { return polygons[count - 1]; }
};

class MeshSearch {
public:
    MeshSearch(TiledMesh& mesh, const PathRequest& request, const NearestNode& start, NavPath& path)
        : mesh(mesh),
          request(request),
          start(start),
          path(path),
          filter(mesh.Palette().MakeFilter(request.tags)),
          uniformCost(mesh.Palette().IsUniformFor(request.tags)) {}

    void Run(const NearestNode& goal) {
        if (TryStraightLine(goal) || TryWindingPath(goal)) {
            path.state = PathState::Complete;
            return;
        }
        const NearestNode substitute = NearestConnectedToStart();
        const bool reached = substitute && TryWindingPath(substitute);
        const bool nearEnough = substitute.distance <= goal.distance + GOAL_TOLERANCE;
        path.state = reached && nearEnough ? PathState::Complete : PathState::Partial;
    }

private:
    bool TryStraightLine(const NearestNode& goal) {
        if (!IsLineClear(start.node.id, start.position, goal.position)) return false;
        SetNodes(ray.All());
        path.points = {start.position, goal.position};
        return true;
    }

    // When this fails the path leads as far as the search came.
    bool TryWindingPath(const NearestNode& goal) {
        PolygonRun<MAX_POLYGONS> route;
        const PathEnds ends{start.node.id, goal.node.id, start.position, goal.position};
        mesh.FindPath(ends, filter, route.polygons, route.count);
        SetNodes(route.All());
        return route.count > 0 && PullTight(route.All(), goal.position) && route.Last() == goal.node.id;
    }

    NearestNode NearestConnectedToStart() {
        const auto isConnected = [this](const NavNode& node) { return mesh.AreConnected(start.node.id, node.id); };
        return mesh.FindNearest(request.end, {.tags = request.tags.traversable, .filter = {Unowned, isConnected}});
    }

    void SetNodes(std::span<const dtPolyRef> route) {
        path.nodes.Clear();
        path.nodes.Reserve(route.size());
        for (dtPolyRef polygon : route) path.nodes.Add(mesh.NodeOf(polygon));
    }

    // The search goes by the middles of edges, so its route can bend round corners of polygons in open ground. Such
    // bends are left out. False when there were too many corners to reach the end.
    bool PullTight(std::span<const dtPolyRef> route, Vector3 end) {
        std::array<float, MAX_CORNERS * 3> coordinates;
        PolygonRun<MAX_CORNERS> entered;
        mesh.Query().findStraightPath(&start.position.x, &end.x, route.data(), route.size(), coordinates.data(),
                                      nullptr, entered.polygons.data(), &entered.count, MAX_CORNERS);
        const auto cornerAt = [&](int index) {
            return Vector3(coordinates[index * 3], coordinates[index * 3 + 1], coordinates[index * 3 + 2]);
        };

        path.points = {start.position};
        dtPolyRef anchor = route.front();
        for (int corner = 1; corner < entered.count - 1; ++corner) {
            if (IsLineClear(anchor, path.points.Last(), cornerAt(corner + 1))) continue;
            path.points.Add(cornerAt(corner));
            anchor = entered.polygons[corner];
        }
        if (entered.count > 1) path.points.Add(mesh.OnGround(route.back(), cornerAt(entered.count - 1)));
        return entered.count < MAX_CORNERS;
    }

    // The line crosses nothing but plain ground, and ends on the floor of `to`.
    bool IsLineClear(dtPolyRef fromPolygon, Vector3 from, Vector3 to) {
        constexpr float AT_THE_END = 0.9999f;
        float hitAt = 0;
        Vector3 wallNormal;
        const dtStatus status = mesh.Query().raycast(fromPolygon, &from.x, &to.x, &filter, &hitAt, &wallNormal.x,
                                                     ray.polygons.data(), &ray.count, MAX_RAY_POLYGONS);
        if (status != DT_SUCCESS || hitAt < AT_THE_END || ray.count == 0) return false;

        Vector3 arrival;
        mesh.Query().closestPointOnPoly(ray.Last(), &to.x, &arrival.x, nullptr);
        if (Math::Abs(mesh.OnGround(ray.Last(), arrival).y - to.y) > mesh.Settings().walkableClimb) return false;
        return uniformCost || std::ranges::all_of(ray.All(), [this](dtPolyRef polygon) { return IsCheap(polygon); });
    }

    bool IsCheap(dtPolyRef polygon) const {
        const NavSurface plain{.penalty = mesh.Settings().initialPenalty};
        return request.tags.CostFactor(mesh.NodeOf(polygon)) <= TagRules().CostFactor(plain);
    }

    TiledMesh& mesh;
    const PathRequest& request;
    const NearestNode& start;
    NavPath& path;
    dtQueryFilter filter;
    bool uniformCost;
    PolygonRun<MAX_RAY_POLYGONS> ray;
};

}  // namespace

void SearchMesh(TiledMesh& mesh, const PathRequest& request, const NearestNode& start, const NearestNode& goal,
                NavPath& path) {
    MeshSearch(mesh, request, start, path).Run(goal);
}

}  // namespace engine::detail
