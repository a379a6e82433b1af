/*
 * Holds the graphs, decides which of them answers a query, and works off a queue of path requests.
 * Once a frame `Navigation::Update` lets the modifiers report first, then `Update` advances scans
 * and applies noted changes, and only after that are requests answered, so that paths are searched
 * on up-to-date graphs. Local avoidance comes last. The active pathfinder and the ticket counter
 * are globals of this file.
 */
#include "engine/navigation/Pathfinder.h"

#include "engine/navigation/GraphModifier.h"
#include "engine/navigation/LocalAvoidance.h"
#include "engine/navigation/Navigation.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(Pathfinder, Behaviour) {
    FIELD(graphs);
    FIELD(maxPathsPerFrame);
}

namespace {

Weak<Pathfinder> active;
// One counter serves every pathfinder, so a ticket from one does not turn up in the queue of
// another.
int lastTicket = 0;

// Where a request meets one graph.
struct PathEnds {
    Ref<NavGraph> graph;
    NearestNode start;
    NearestNode goal;

    float Distance() const { return start.distance + goal.distance; }
};

// The graphs that have ground for the request, nearest first.
List<PathEnds> FindEnds(const List<Ref<NavGraph>>& graphs, const PathRequest& request) {
    const NodeConstraint constraint{.graphs = request.graphs, .tags = request.tags.traversable};
    List<PathEnds> found;
    for (const Ref<NavGraph>& graph : graphs.Items()) {
        if (NearestNode start = graph->GetNearest(request.start, constraint)) {
            // Both ends must be found on the same graph, as a path does not cross from one graph
            // to another.
            if (NearestNode goal = graph->GetNearest(request.end, constraint)) found.Add({graph, start, goal});
        }
    }
    if (found.Count() > 1) found.SortBy([](const PathEnds& ends) { return ends.Distance(); });
    return found;
}

}  // namespace

void Navigation::Update(float deltaTime) {
    Guarded(GraphModifier::UpdateChanged);
    if (Ref<Pathfinder> pathfinder = Pathfinder::Active()) pathfinder->Update();
    LocalAvoidance::Update(deltaTime);
}

Ref<Pathfinder> Pathfinder::Active() { return active ? active : nullptr; }

void Pathfinder::OnCreate() {
    active = this;
    // The list is emptied before its graphs are added back one by one. Otherwise `AddGraph` would
    // find each graph in its own slot and refuse it.
    for (const Ref<NavGraph>& graph : std::exchange(graphs, {})) {
        Guarded([&] { AddGraph(graph, graph->slot); });
    }
}

void Pathfinder::OnDestroy() {
    // A pathfinder created later may have taken over already, and must stay active.
    if (active == this) active = nullptr;
    // Requests still waiting are dropped without a call to their callbacks.
    queue.Clear();
}

int Pathfinder::SlotCount() const {
    int count = 0;
    // One past the highest slot, not the number of graphs: slots 0 and 3 give 4.
    for (const Ref<NavGraph>& graph : graphs.Items()) count = Math::Max(count, graph->slot + 1);
    return count;
}

Ref<NavGraph> Pathfinder::GraphAt(int slot) const {
    return graphs.Find([slot](const Ref<NavGraph>& graph) { return graph->slot == slot; });
}

void Pathfinder::AddGraph(Ref<NavGraph> graph, int slot) {
    if (GraphMaskOf(slot) == NO_GRAPHS || GraphAt(slot)) {
        throw ArgumentException(Format("Graph [{0}] can't have slot [{1}]", graph->name, slot));
    }
    graph->slot = slot;
    graphs.Add(graph);
}

bool Pathfinder::IsScanning() const { return IsScanningAnyOf(ALL_GRAPHS); }

bool Pathfinder::IsScanningAnyOf(GraphMask mask) const {
    return graphs.Any(
        [mask](const Ref<NavGraph>& graph) { return graph->IsScanning() && HasGraph(mask, graph->slot); });
}

NearestNode Pathfinder::GetNearest(Vector3 position, const NodeConstraint& constraint) const {
    NearestNode best;
    for (const Ref<NavGraph>& graph : graphs.Items()) {
        NearestNode nearest = graph->GetNearest(position, constraint);
        // `best` starts at an infinite distance, so an empty result cannot win. On a tie the graph
        // earlier in the list stays.
        if (nearest.distance < best.distance) best = std::move(nearest);
    }
    return best;
}

bool Pathfinder::IsPathPossible(const NavNode& from, const NavNode& to) const {
    const Ref<NavGraph> graph = GraphAt(from.graphSlot);
    return graph && graph->IsPathPossible(from, to);
}

Ref<NavPath> Pathfinder::FindPathNow(const PathRequest& request) const {
    // Graphs overlap. When the nearest has no way, another that lies about as near may have one.
    constexpr float ABOUT_AS_NEAR = 0.5f;
    const List<PathEnds> candidates = FindEnds(graphs, request);
    Ref<NavPath> partial;
    for (const PathEnds& ends : candidates.Items()) {
        // Measured from the nearest candidate: with distances 0.2, 0.6 and 0.9 the limit is 0.7,
        // and the third is not searched.
        if (ends.Distance() > candidates.First().Distance() + ABOUT_AS_NEAR) break;
        Ref<NavPath> path = New<NavPath>();
        ends.graph->Search(request, ends.start, ends.goal, *path);
        if (path->IsComplete()) return path;
        // The first partial path is from the nearest graph that has one. It is only a fallback,
        // since a complete path on a later candidate still wins.
        if (!partial && !path->nodes.IsEmpty()) partial = path;
    }
    return partial && request.acceptPartial ? partial : New<NavPath>();
}

int Pathfinder::RequestPath(const PathRequest& request, PathCallback onDone) {
    queue.Add({++lastTicket, request, std::move(onDone)});
    return lastTicket;
}

void Pathfinder::CancelRequest(int ticket) {
    queue.RemoveAll([ticket](const QueuedRequest& queued) { return queued.ticket == ticket; });
}

bool Pathfinder::IsQueued(int ticket) const {
    return queue.Any([ticket](const QueuedRequest& queued) { return queued.ticket == ticket; });
}

// Stopping at zero keeps a surplus resume from cancelling out the next pause.
void Pathfinder::ResumePathfinding() { pauses = Math::Max(pauses - 1, 0); }

void Pathfinder::NoteChange(GraphMask mask, const Bounds& area, bool rescanColliders) {
    for (const Ref<NavGraph>& graph : graphs.Items()) {
        if (HasGraph(mask, graph->slot)) graph->NoteChange(area, rescanColliders);
    }
}

void Pathfinder::Update() {
    for (const Ref<NavGraph>& graph : graphs) {
        Guarded([&] {
            if (graph->IsScanning()) graph->AdvanceScan();
            graph->ApplyChanges();
        });
    }
    AnswerRequests();
}

// A callback may ask, cancel and pause, so the queue is searched anew for each answer.
void Pathfinder::AnswerRequests() {
    // A request made by a callback gets a higher ticket and waits for the next call. If 7 is the
    // newest now, a callback's new request is 8 and is not due, so one that asks again each time
    // cannot use up this frame's share.
    const int newestTicket = lastTicket;
    const auto isDue = [&](const QueuedRequest& queued) {
        // A request waits while any graph in its mask is scanning; later requests for other graphs
        // may overtake it.
        return queued.ticket <= newestTicket && !IsScanningAnyOf(queued.request.graphs);
    };
    for (int answered = 0; answered < maxPathsPerFrame && !IsPaused(); ++answered) {
        const int index = queue.FindIndex(isDue);
        if (index < 0) return;
        // Taken out before the callback runs, so `IsQueued` is already false there and a new
        // request from inside it has nothing to cancel.
        const QueuedRequest queued = queue.TakeAt(index);
        // Without a callback no search is made, though the request still counts towards
        // `maxPathsPerFrame`.
        if (queued.onDone) Guarded([&] { queued.onDone(FindPathNow(queued.request)); });
    }
}

}  // namespace engine
