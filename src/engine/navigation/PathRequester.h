#pragma once

#include "engine/navigation/Path.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Asks for the paths of one walker, with that walker's graphs and tag rules, one request at a time.
class PathRequester : public Behaviour {
public:
    GraphMask graphMask = ALL_GRAPHS;
    TagRules tags;

    PathRequest MakeRequest(Vector3 start, Vector3 end) const;
    // The walkable nodes that this walker may use.
    NodeConstraint MakeConstraint() const;

    // Replaces a request that is still waiting, whose callback is then never called. Without a pathfinder an error is
    // logged and nothing is asked.
    void StartPath(Vector3 start, Vector3 end, PathCallback onDone);
    void StartPath(const PathRequest& request, PathCallback onDone);
    void CancelRequest();
    bool IsDone() const;

    Ref<NavPath> FindPathNow(Vector3 start, Vector3 end) const;

protected:
    void OnDestroy() override { CancelRequest(); }

private:
    REFLECTED(PathRequester);

    int ticket = 0;
};

}  // namespace engine
