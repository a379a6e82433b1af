#pragma once

#include "engine/navigation/NavGraph.h"

namespace engine {

// What point graphs and grids share: numbered places, and links between them.
class SiteGraph : public NavGraph {
public:
    int NodeCount() const { return static_cast<int>(sites.size()); }

protected:
    struct Site {
        Vector3 position;
        NavSurface scanned;
        NavSurface surface;  // with the update boxes applied
    };

    struct Link {
        int target;
        float cost;
    };

    void AddSite(Vector3 position, bool walkable);
    void ClearSites() { sites.clear(); }
    const Site& SiteAt(int index) const { return sites[index]; }

    virtual NavNode NodeAt(int site) const;
    virtual Vector3 ClosestPointOn(int site, Vector3 position) const { return sites[site].position; }
    virtual void CollectLinks(int site, std::vector<Link>& links) const = 0;
    // Must never be more than the cheapest route between the two costs.
    virtual float EstimateCost(int from, int to) const { return 0; }

    void NoteChange(const Bounds& area, bool rescanColliders) override { surfacesStale = true; }
    void ApplyChanges() override;
    NearestNode FindNearest(Vector3 position, const NodeConstraint& constraint) override;
    bool AreConnected(const NavNode& from, const NavNode& to) override;
    int WalkableNodeCount() override;
    void Search(const PathRequest& request, const NearestNode& start, const NearestNode& goal, NavPath& path) override;

private:
    // The cheapest route to the goal, or else to the site nearest to it that can be reached.
    std::vector<int> FindRoute(int start, int goal, const TagRules& tags) const;

    std::vector<Site> sites;
    bool surfacesStale = false;
};

}  // namespace engine
