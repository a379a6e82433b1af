/*
 * Turns one walker's graph mask and tag rules into requests to the active `Pathfinder`, and
 * remembers the ticket of the latest. Starting a request first withdraws the one still queued, and
 * the ticket is how both cancelling and `IsDone` find it.
 */
#include "engine/navigation/PathRequester.h"

#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(PathRequester, Behaviour) { FIELD(graphMask); }

PathRequest PathRequester::MakeRequest(Vector3 start, Vector3 end) const {
    return {.start = start, .end = end, .graphs = graphMask, .tags = tags};
}

NodeConstraint PathRequester::MakeConstraint() const { return {.graphs = graphMask, .tags = tags.traversable}; }

void PathRequester::StartPath(Vector3 start, Vector3 end, PathCallback onDone) {
    StartPath(MakeRequest(start, end), std::move(onDone));
}

void PathRequester::StartPath(const PathRequest& request, PathCallback onDone) {
    CancelRequest();
    if (Ref<Pathfinder> pathfinder = Pathfinder::Active()) {
        ticket = pathfinder->RequestPath(request, std::move(onDone));
    } else {
        Log::Error("[Navigation] A path was requested while there is no pathfinder");
    }
}

void PathRequester::CancelRequest() {
    // `IsDone` is true when there is no pathfinder, so `Active` is not null past this check.
    if (!IsDone()) Pathfinder::Active()->CancelRequest(ticket);
}

bool PathRequester::IsDone() const {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    // Before the first request `ticket` is 0, which the pathfinder does not hand out since it
    // counts up from 1.
    return !pathfinder || !pathfinder->IsQueued(ticket);
}

Ref<NavPath> PathRequester::FindPathNow(Vector3 start, Vector3 end) const {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    return pathfinder ? pathfinder->FindPathNow(MakeRequest(start, end)) : New<NavPath>();
}

}  // namespace engine
