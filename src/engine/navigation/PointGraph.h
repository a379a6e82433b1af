#pragma once

#include "engine/navigation/SiteGraph.h"

namespace engine {

// A waypoint. Derive from it to carry what it stands for; paths hand it back in `NavNode::point`.
class PointNode : public Object {
public:
    struct Connection {
        Weak<PointNode> target;
        int cost = 0;
    };

    Vector3Int position;  // in thousandths of a unit; read when the node joins a graph

    static Vector3Int ToThousandths(Vector3 worldPosition);
    Vector3 WorldPosition() const;

    // One way only. Connecting to the same node again changes the cost.
    void Connect(Ref<PointNode> target, int cost);
    const List<Connection>& Connections() const { return connections; }

private:
    friend class PointGraph;

    List<Connection> connections;
    int indexInGraph = -1;
};

// Waypoints with one-way connections. Routes are the cheapest by the connections' own costs.
class PointGraph : public SiteGraph {
public:
    void AddNode(Ref<PointNode> node);
    void ClearNodes();
    const List<Ref<PointNode>>& Nodes() const { return nodes; }

protected:
    // The scan. A subclass clears the nodes and adds its own here; a plain graph keeps those it was given.
    virtual void BuildNodes() {}

    void BeginScan() final { BuildNodes(); }
    NavNode NodeAt(int site) const override;
    void CollectLinks(int site, std::vector<Link>& links) const override;

private:
    bool Holds(const PointNode& node) const;

    List<Ref<PointNode>> nodes;
};

}  // namespace engine
