#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"
#include "game/streaming/pools/AsyncLoadRequestTracker.h"

namespace hollowmere {

class Wso;

// Builds the run-time constructor parts of structure views, applying only the newest request of each view.
class WsoConstructorPartsLoadManager : public MireSingleton<WsoConstructorPartsLoadManager> {
public:
    void RequestRebuild(const Ref<Wso>& wso, bool async);
    void RebuildSync(const Ref<Wso>& wso, int requestId);
    Task<> RebuildAsync(Weak<Wso> wso, int requestId);
    void CancelRebuild(const Ref<Wso>& wso);
    bool HasActiveRequests();

    Task<> WaitForAllRequestsAsync();
    Task<> WaitForRequestAsync(Weak<Wso> wso);
    Task<> WaitForRequestsAsync(List<Weak<Wso>> wsos);

private:
    REFLECTED(WsoConstructorPartsLoadManager);
    AsyncLoadRequestTracker<Wso> requestTracker;
};

// Loads the optimized stage objects of structure views, applying only the newest request of each view.
class WsoOptimizedStagesLoadManager : public MireSingleton<WsoOptimizedStagesLoadManager> {
public:
    void RequestLoad(const Ref<Wso>& wso, bool async);
    void LoadSync(const Ref<Wso>& wso, int requestId);
    Task<> LoadAsync(Weak<Wso> wso, int requestId);
    void CancelLoad(const Ref<Wso>& wso);
    bool HasActiveRequests();

    Task<> WaitForAllRequestsAsync();
    Task<> WaitForRequestAsync(Weak<Wso> wso);
    Task<> WaitForRequestsAsync(List<Weak<Wso>> wsos);

private:
    REFLECTED(WsoOptimizedStagesLoadManager);
    AsyncLoadRequestTracker<Wso> requestTracker;
};

}  // namespace hollowmere
