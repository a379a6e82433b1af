#pragma once

#include "engine/navigation/NavGraph.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Holds the graphs in their slots and answers path requests. The game has one, in its main scene.
class Pathfinder : public Behaviour {
public:
    // None until the component is created, and again once it is destroyed.
    static Ref<Pathfinder> Active();

    // The highest slot in use, plus one.
    int SlotCount() const;
    // None for an empty slot and for a number that is no slot.
    Ref<NavGraph> GraphAt(int slot) const;
    const List<Ref<NavGraph>>& Graphs() const { return graphs; }
    // Throws when the slot is taken or out of range.
    void AddGraph(Ref<NavGraph> graph, int slot);

    template <class T>
    Ref<T> FindGraph() const {
        return As<T>(graphs.Find([](const Ref<NavGraph>& graph) { return Is<T>(graph); }));
    }

    bool IsScanning() const;

    NearestNode GetNearest(Vector3 position, const NodeConstraint& constraint = {}) const;
    bool IsPathPossible(const NavNode& from, const NavNode& to) const;

    // A path stays on one graph: of those in the mask, the one that lies nearest to both ends.
    Ref<NavPath> FindPathNow(const PathRequest& request) const;
    // Answers at the start of a later frame, in the order of asking, and not at all once the callback's owner is gone.
    // Gives a ticket for `CancelRequest`.
    int RequestPath(const PathRequest& request, PathCallback onDone);
    void CancelRequest(int ticket);
    bool IsQueued(int ticket) const;

    // Queued requests wait until every pause has been matched by a resume.
    void PausePathfinding() { ++pauses; }
    void ResumePathfinding();
    bool IsPaused() const { return pauses > 0; }

    // For cuts and update boxes: the ground of these graphs is different within the area.
    void NoteChange(GraphMask mask, const Bounds& area, bool rescanColliders);
    // Advances scans, applies changes and answers queued requests. The main loop calls this through `Navigation`.
    void Update();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECTED(Pathfinder);

    struct QueuedRequest {
        int ticket = 0;
        PathRequest request;
        PathCallback onDone;
    };

    bool IsScanningAnyOf(GraphMask mask) const;
    void AnswerRequests();

    List<Ref<NavGraph>> graphs;
    int maxPathsPerFrame = 64;

    List<QueuedRequest> queue;
    int pauses = 0;
};

}  // namespace engine
