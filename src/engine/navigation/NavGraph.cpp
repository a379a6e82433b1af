/*
 * Drives the scan and the queries of a graph, whatever its kind. ScanAsync starts a scan and
 * AdvanceScan carries it on until the progress reaches 1; Scan does both without a break. Queries
 * call ApplyChanges first, so that pending changes count, and then leave the answer to the
 * subclass.
 */
#include "engine/navigation/NavGraph.h"

#include "engine/navigation/detail/Footprint.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(ScanBox) {
    FIELD(center);
    FIELD(size);
    FIELD(rotation);
    FIELD(walkable);
}

REFLECT(NavGraph, Object) {
    FIELD(name);
    FIELD(slot);
    FIELD(extraBoxes);
}

REFLECT_ENUM(PathState);

bool NodeConstraint::Accepts(const NavNode& node) const {
    return (node.walkable || !walkableOnly) && node.HasTagIn(tags) && (!filter || filter(node));
}

float TagRules::CostFactor(const NavSurface& surface) const {
    const float penalty = static_cast<float>(surface.penalty) + static_cast<float>(penalties[surface.tag]);
    // Penalties of 500 and 1500 give 1 + 2000 / 1000 = 3. A sum below 0 counts as 0, so no ground
    // costs less than its length.
    return 1 + Math::Max(penalty, 0) / 1000;
}

float NavPath::Length() const {
    float length = 0;
    for (int i = 1; i < points.Count(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

void NavGraph::Scan() {
    ScanAsync();
    while (scanning) AdvanceScan();
}

void NavGraph::ScanAsync() {
    // Set again only after BeginScan returns, so a start that throws leaves no scan running.
    scanning = false;
    scanProgress = 0;
    BeginScan();
    scanning = true;
}

void NavGraph::AdvanceScan() {
    scanning = false;  // a scan that throws is over
    scanProgress = ContinueScan();
    scanning = scanProgress < 1;
    // Once true it stays true, also while a later scan is under way.
    scanned = scanned || !scanning;
}

NearestNode NavGraph::GetNearest(Vector3 position, const NodeConstraint& constraint) {
    if (!HasGraph(constraint.graphs, slot) || !detail::IsFinite(position)) return {};
    ApplyChanges();
    return FindNearest(position, constraint);
}

NavNode NavGraph::NodeUnder(Vector3 position, NodeConstraint constraint) {
    constexpr float ON_THE_EDGE = 0.001f;
    constraint.fromAbove = true;
    constraint.maxDistance = ON_THE_EDGE;
    return GetNearest(position, constraint).node;
}

bool NavGraph::IsPathPossible(const NavNode& from, const NavNode& to) {
    if (from.graphSlot != slot || to.graphSlot != slot) return false;
    ApplyChanges();
    return AreConnected(from, to);
}

int NavGraph::CountWalkableNodes() {
    ApplyChanges();
    return WalkableNodeCount();
}

std::string NavGraph::ToString() const { return Format("{0}:{1}", slot, name); }

}  // namespace engine
