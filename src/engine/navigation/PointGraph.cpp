/*
 * Numbers waypoints in the order they join and gives each a site under the same number, so that
 * the route search can work on numbers while NodeAt and CollectLinks turn them back into waypoints
 * and their connections.
 */
#include "engine/navigation/PointGraph.h"

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(PointGraph, SiteGraph) {}

Vector3Int PointNode::ToThousandths(Vector3 worldPosition) {
    const Vector3 scaled = worldPosition * 1000;
    return {Math::RoundToInt(scaled.x), Math::RoundToInt(scaled.y), Math::RoundToInt(scaled.z)};
}

Vector3 PointNode::WorldPosition() const { return Vector3(position.x, position.y, position.z) * 0.001f; }

void PointNode::Connect(Ref<PointNode> target, int cost) {
    connections.RemoveAll([&](const Connection& connection) { return connection.target == target; });
    connections.Add({target, cost});
}

void PointGraph::AddNode(Ref<PointNode> node) {
    if (Holds(*node)) return;
    node->indexInGraph = nodes.Count();
    nodes.Add(node);
    AddSite(node->WorldPosition(), true);
}

void PointGraph::ClearNodes() {
    nodes.Clear();
    ClearSites();
}

// ClearNodes leaves the old number in a node, so a number counts only while that place in the list
// holds this very node.
bool PointGraph::Holds(const PointNode& node) const {
    return nodes.HasIndex(node.indexInGraph) && nodes[node.indexInGraph] == &node;
}

NavNode PointGraph::NodeAt(int site) const {
    NavNode node = SiteGraph::NodeAt(site);
    node.point = nodes[site];
    return node;
}

void PointGraph::CollectLinks(int site, std::vector<Link>& links) const {
    for (const auto& [target, cost] : nodes[site]->connections.Items()) {
        // Connections to nodes that are gone or not in this graph are passed over.
        if (target && Holds(*target)) links.push_back({target->indexInGraph, static_cast<float>(cost)});
    }
}

}  // namespace engine
