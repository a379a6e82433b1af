/*
 * Finds the nearest site and the cheapest route among numbered sites, whose links a subclass
 * supplies. Changes only mark the surfaces as stale; ApplyChanges then rebuilds them in one go
 * from the scan and the update boxes, and the searches read the result. Search and AreConnected
 * both rest on FindRoute, which leaves the costs and the way back to a Frontier.
 */
#include "engine/navigation/SiteGraph.h"

#include <queue>

#include "engine/navigation/detail/Stamp.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(SiteGraph, NavGraph) {}

namespace {

// The bookkeeping of a best-first search over numbered sites.
class Frontier {
public:
    explicit Frontier(int siteCount) : visits(siteCount) {}

    // A cheaper offer leaves the earlier entry in the queue. If a site is offered at 9 and then at
    // 7, the entry for 7 comes out first and settles it. Settled sites are not opened again, which
    // is why an estimate must not be too high.
    void Offer(int site, int from, float cost, float estimateToGoal) {
        if (cost >= visits[site].cost || visits[site].settled) return;
        visits[site] = {cost, from};
        open.emplace(cost + estimateToGoal, site);
    }

    // The most promising site that has not been taken yet.
    std::optional<int> Take() {
        while (!open.empty()) {
            const int site = open.top().second;
            open.pop();
            // An entry for a site that is already settled is the leftover of a dearer offer and is
            // dropped.
            if (!std::exchange(visits[site].settled, true)) return site;
        }
        return std::nullopt;
    }

    float CostOf(int site) const { return visits[site].cost; }

    std::vector<int> RouteTo(int site) const {
        std::vector<int> route;
        for (; site != NOWHERE; site = visits[site].from) route.push_back(site);
        std::ranges::reverse(route);
        return route;
    }

    static constexpr int NOWHERE = -1;

private:
    struct Visit {
        float cost = Math::INFINITE;
        int from = NOWHERE;
        bool settled = false;
    };
    using Candidate = std::pair<float, int>;

    std::vector<Visit> visits;
    // The smallest sum comes out first, and of equal sums the lower site number.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
};

bool Encloses(const detail::Stamp& stamp, Vector3 point) {
    return std::ranges::any_of(stamp.footprints, [&](const detail::Footprint& footprint) {
        return footprint.GetBounds().Contains(point) && footprint.Covers(point.XZ(), 0);
    });
}

}  // namespace

// Sets only the scanned surface. The one that searches read is filled in by ApplyChanges.
void SiteGraph::AddSite(Vector3 position, bool walkable) {
    sites.push_back({.position = position, .scanned = {.walkable = walkable}});
    surfacesStale = true;
}

NavNode SiteGraph::NodeAt(int site) const {
    return {sites[site].surface, slot, static_cast<std::uint32_t>(site), sites[site].position};
}

void SiteGraph::ApplyChanges() {
    if (!std::exchange(surfacesStale, false) || sites.empty()) return;

    Bounds extent(sites.front().position, Vector3::ZERO);
    for (Site& site : sites) {
        // Starting again from the scan keeps boxes that have since moved or gone from leaving a
        // trace.
        site.surface = site.scanned;
        extent.Encapsulate(site.position);
    }
    for (const auto& [owner, bounds, stamp] : detail::Stamps::All()) {
        if (stamp.isCut || !HasGraph(stamp.graphs, slot) || !bounds.Intersects(extent)) continue;
        for (Site& site : sites) {
            if (Encloses(stamp, site.position)) site.surface = stamp.AppliedTo(site.surface);
        }
    }
}

NearestNode SiteGraph::FindNearest(Vector3 position, const NodeConstraint& constraint) {
    NearestNode best;
    for (int site = 0; site < NodeCount(); ++site) {
        const Vector3 point = ClosestPointOn(site, position);
        const Vector3 offset = point - position;
        const float distance = constraint.fromAbove ? offset.XZ().Magnitude() : offset.Magnitude();
        // At equal distances the lower site number wins. The node is built and tested only for
        // sites that pass here.
        if (distance >= best.distance || distance > constraint.maxDistance) continue;
        NavNode node = NodeAt(site);
        if (constraint.Accepts(node)) best = {std::move(node), point, distance};
    }
    return best;
}

bool SiteGraph::AreConnected(const NavNode& from, const NavNode& to) {
    // FindRoute does not look at the surface of its start, so that is tested here.
    if (from.id >= sites.size() || to.id >= sites.size() || !sites[from.id].surface.walkable) return false;
    return FindRoute(from.id, to.id, {}).back() == static_cast<int>(to.id);
}

int SiteGraph::WalkableNodeCount() {
    return std::ranges::count_if(sites, [](const Site& site) { return site.surface.walkable; });
}

void SiteGraph::Search(const PathRequest& request, const NearestNode& start, const NearestNode& goal, NavPath& path) {
    for (int site : FindRoute(start.node.id, goal.node.id, request.tags)) {
        path.nodes.Add(NodeAt(site));
        path.points.Add(sites[site].position);
    }
    path.state = path.nodes.Last() == goal.node ? PathState::Complete : PathState::Partial;
}

// The route holds at least the start, so callers may read its last site without a test for empty.
std::vector<int> SiteGraph::FindRoute(int start, int goal, const TagRules& tags) const {
    const auto gapToGoal = [&](int site) { return (sites[site].position - sites[goal].position).SqrMagnitude(); };
    Frontier frontier(NodeCount());
    frontier.Offer(start, Frontier::NOWHERE, 0, 0);
    int nearest = start;
    std::vector<Link> links;

    while (const std::optional<int> site = frontier.Take()) {
        if (*site == goal) return frontier.RouteTo(goal);
        // Measured in a straight line, not by cost, and only among sites that were reached.
        if (gapToGoal(*site) < gapToGoal(nearest)) nearest = *site;

        links.clear();
        CollectLinks(*site, links);
        for (const auto& [target, cost] : links) {
            const NavSurface& surface = sites[target].surface;
            if (!tags.Allows(surface)) continue;
            // Tags scale the link, not the way so far: from a site at cost 10, a link of 4 with a
            // factor of 1.5 gives 16.
            const float total = frontier.CostOf(*site) + cost * tags.CostFactor(surface);
            frontier.Offer(target, *site, total, EstimateCost(target, goal));
        }
    }
    return frontier.RouteTo(nearest);
}

}  // namespace engine
