#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"
#include "game/streaming/pools/AsyncLoadRequestTracker.h"

namespace hollowmere {

class Wgo;
class WgoPart;

// Loads the parts of world object views and applies only the newest request of each view; a late or cancelled load
// gives its parts back to the pool.
class WgoPartLoadManager : public MireSingleton<WgoPartLoadManager> {
public:
    // The request's id; -1 for a missing or destroyed view. A synchronous request has completed when this returns.
    int RequestLoad(const Ref<Wgo>& wgo, bool applyDefaultWgoPartState, bool async);
    void LoadAndApplySync(const Ref<Wgo>& wgo, int requestId, bool applyDefaultWgoPartState);
    Task<> LoadAndApplyAsync(Weak<Wgo> wgo, int requestId, bool applyDefaultWgoPartState);
    // Whatever is still under way for the view is given back to the pool when it arrives.
    void CancelLoad(const Ref<Wgo>& wgo);
    bool IsRequestActual(const Ref<Wgo>& wgo, int requestId) const;
    bool HasActiveRequests();

    static void ReleaseLoadedParts(const Ref<WgoPart>& mainPart, const List<Ref<WgoPart>>& additionalParts);

    Task<> WaitForAllRequestsAsync();
    Task<> WaitForRequestAsync(Weak<Wgo> wgo);
    Task<> WaitForRequestsAsync(List<Weak<Wgo>> wgos);

private:
    REFLECTED(WgoPartLoadManager);
    Task<> LoadPartsAsync(Weak<Wgo> wgo, int requestId, bool applyDefaultWgoPartState);
    void FailRequest(const Ref<Wgo>& wgo, int requestId);

    AsyncLoadRequestTracker<Wgo> requestTracker;
};

}  // namespace hollowmere
