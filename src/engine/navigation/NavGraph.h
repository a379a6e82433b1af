#pragma once

#include "engine/navigation/Path.h"
#include "engine/reflect/Reflected.h"

namespace engine {

// Geometry that a scan takes in besides the colliders.
struct ScanBox {
    Vector3 center;
    Vector3 size;
    Quaternion rotation;
    bool walkable = true;  // ground to stand on, or else a hole in whatever ground it touches

    Matrix4 Pose() const { return Matrix4::TRS(center, rotation, size); }
};

// Base of the graphs that a `Pathfinder` holds. A graph is empty until it is scanned.
class NavGraph : public Object {
public:
    std::string name;
    int slot = 0;
    List<ScanBox> extraBoxes;  // read when a scan starts

    // Either kind of scan replaces one that is still running.
    void Scan();
    // Spreads the scan over the next frames. Until it ends queries see the old graph, and queued paths on it wait.
    void ScanAsync();
    bool IsScanning() const { return scanning; }
    bool IsScanned() const { return scanned; }
    float ScanProgress() const { return scanProgress; }

    NearestNode GetNearest(Vector3 position, const NodeConstraint& constraint = {});
    // The node over or under the position; of several floors, the nearest in height.
    NavNode NodeUnder(Vector3 position, NodeConstraint constraint = {});
    // Both nodes are walkable nodes of this graph, and a way leads from the first to the second.
    bool IsPathPossible(const NavNode& from, const NavNode& to);
    int CountWalkableNodes();

    std::string ToString() const;

protected:
    virtual void BeginScan() = 0;
    // Does one frame's share of the work and gives the fraction done.
    virtual float ContinueScan() { return 1; }

    // A cut or an update box appeared, changed or went. The work waits for `ApplyChanges`.
    virtual void NoteChange(const Bounds& area, bool rescanColliders) = 0;
    virtual void ApplyChanges() = 0;

    virtual NearestNode FindNearest(Vector3 position, const NodeConstraint& constraint) = 0;
    virtual bool AreConnected(const NavNode& from, const NavNode& to) = 0;
    virtual int WalkableNodeCount() = 0;
    // Fills in a complete path, or else a partial one.
    virtual void Search(const PathRequest& request, const NearestNode& start, const NearestNode& goal,
                        NavPath& path) = 0;

private:
    REFLECTED(NavGraph);
    friend class Pathfinder;

    void AdvanceScan();

    bool scanning = false;
    bool scanned = false;
    float scanProgress = 0;
};

}  // namespace engine
