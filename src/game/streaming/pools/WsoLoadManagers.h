#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"
#include "game/streaming/pools/AsyncLoadRequestTracker.h"

namespace hollowmere {

class Wso;

// What the two structure load managers share: the newest request of each view, and waiting for them.
class WsoLoadManagerBase : public Behaviour {
public:
    bool HasActiveRequests() { return requestTracker.HasActiveRequests(); }
    Task<> WaitForAllRequestsAsync();
    Task<> WaitForRequestAsync(Weak<Wso> wso);
    Task<> WaitForRequestsAsync(List<Weak<Wso>> wsos);

protected:
    AsyncLoadRequestTracker<Wso> requestTracker;

private:
    REFLECTED(WsoLoadManagerBase);
};

// Builds the run-time constructor parts of structure views, applying only the newest request of each view.
class WsoConstructorPartsLoadManager : public MireSingleton<WsoConstructorPartsLoadManager, WsoLoadManagerBase> {
public:
    void RequestRebuild(const Ref<Wso>& wso, bool async);
    void RebuildSync(const Ref<Wso>& wso, int requestId);
    Task<> RebuildAsync(Weak<Wso> wso, int requestId);
    void CancelRebuild(const Ref<Wso>& wso) { requestTracker.Cancel(wso); }

private:
    REFLECTED(WsoConstructorPartsLoadManager);
};

// Loads the optimized stage objects of structure views, applying only the newest request of each view.
class WsoOptimizedStagesLoadManager : public MireSingleton<WsoOptimizedStagesLoadManager, WsoLoadManagerBase> {
public:
    void RequestLoad(const Ref<Wso>& wso, bool async);
    void LoadSync(const Ref<Wso>& wso, int requestId);
    Task<> LoadAsync(Weak<Wso> wso, int requestId);
    void CancelLoad(const Ref<Wso>& wso) { requestTracker.Cancel(wso); }

private:
    REFLECTED(WsoOptimizedStagesLoadManager);
};

}  // namespace hollowmere
