/*
 * Runs two kinds of build for a Wso, its runtime constructor parts and its optimized stages, and
 * lets only the current request of a view apply its result. Both managers follow the same course:
 * begin a request, let the view build, check the id, then complete the request and hand the result
 * back to the view. A result that is no longer wanted goes to the view's matching release method.
 * The waiting methods poll requestTracker once a frame.
 */
#include "game/streaming/pools/WsoLoadManagers.h"

#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/world/objects/Wso.h"
#include "game/world/objects/WsoBuildResults.h"

namespace hollowmere {
REFLECT(WsoLoadManagerBase, Behaviour) {}
REFLECT(WsoConstructorPartsLoadManager, WsoLoadManagerBase) {}
REFLECT(WsoOptimizedStagesLoadManager, WsoLoadManagerBase) {}

Task<> WsoLoadManagerBase::WaitForAllRequestsAsync() {
    while (HasActiveRequests()) co_await NextFrame();
}

// Ends as soon as the view is gone, even if its build has not finished.
Task<> WsoLoadManagerBase::WaitForRequestAsync(Weak<Wso> wso) {
    while (wso && requestTracker.IsTracking(wso)) co_await NextFrame();
}

Task<> WsoLoadManagerBase::WaitForRequestsAsync(List<Weak<Wso>> wsos) {
    for (const Weak<Wso>& wso : wsos) co_await WaitForRequestAsync(wso);
}

void WsoConstructorPartsLoadManager::RequestRebuild(const Ref<Wso>& wso, bool async) {
    if (!wso) return;
    const int requestId = requestTracker.Begin(wso);
    if (async) {
        // Not awaited: the caller goes on at once and can wait through WaitForRequestAsync.
        RebuildAsync(wso, requestId);
    } else {
        RebuildSync(wso, requestId);
    }
}

void WsoConstructorPartsLoadManager::RebuildSync(const Ref<Wso>& wso, int requestId) {
    if (!wso) return;
    const Ref<WsoConstructorPartsBuildResult> result = wso->BuildRuntimeConstructorPartsSync();
    // Nothing suspends here, so only something run by the build itself can have replaced or
    // cancelled the request.
    if (!requestTracker.IsActual(wso, requestId)) {
        wso->ReleasePendingRuntimeParts(result);
        return;
    }
    // Closed before the result is applied, so a rebuild asked for from within that call begins as
    // a new request.
    requestTracker.Complete(wso, requestId);
    wso->CompleteRuntimePartsRebuild(result);
}

// A build that fails while it is still wanted ends its request, so that nobody waits for it for ever.
Task<> WsoConstructorPartsLoadManager::RebuildAsync(Weak<Wso> wso, int requestId) {
    if (!wso) co_return;
    Ref<WsoConstructorPartsBuildResult> result;
    try {
        result = co_await Ref<Wso>(wso)->BuildRuntimeConstructorPartsAsync();
    } catch (...) {
        // The id goes along, so the tracker can tell this request from a newer one of the same
        // view. The error still goes on to whoever awaits the task.
        requestTracker.Complete(wso, requestId);
        throw;
    }
    // The result is handed over or released through the view, so with the view gone neither call
    // can be made.
    if (!wso) co_return;
    if (!requestTracker.IsActual(wso, requestId)) {
        Ref<Wso>(wso)->ReleasePendingRuntimeParts(result);
        co_return;
    }
    requestTracker.Complete(wso, requestId);
    Ref<Wso>(wso)->CompleteRuntimePartsRebuild(result);
}

void WsoOptimizedStagesLoadManager::RequestLoad(const Ref<Wso>& wso, bool async) {
    if (!wso) return;
    const int requestId = requestTracker.Begin(wso);
    if (async) {
        LoadAsync(wso, requestId);
    } else {
        LoadSync(wso, requestId);
    }
}

void WsoOptimizedStagesLoadManager::LoadSync(const Ref<Wso>& wso, int requestId) {
    if (!wso) return;
    const Ref<WsoOptimizedStagesBuildResult> result = wso->BuildOptimizedStagesSync();
    if (!requestTracker.IsActual(wso, requestId)) {
        // The view built these stages and takes them back itself, since they have not been
        // applied.
        wso->ReleasePendingOptimizedStages(result);
        return;
    }
    requestTracker.Complete(wso, requestId);
    wso->CompleteOptimizedStagesLoad(result);
}

Task<> WsoOptimizedStagesLoadManager::LoadAsync(Weak<Wso> wso, int requestId) {
    if (!wso) co_return;
    Ref<WsoOptimizedStagesBuildResult> result;
    try {
        // The view is held weakly across this wait, so its life and the request's id are both
        // checked afterwards, in that order.
        result = co_await Ref<Wso>(wso)->BuildOptimizedStagesAsync();
    } catch (...) {
        // Without this a failed build would stay tracked, and the waiting methods would go on
        // polling for it.
        requestTracker.Complete(wso, requestId);
        throw;
    }
    if (!wso) co_return;
    if (!requestTracker.IsActual(wso, requestId)) {
        Ref<Wso>(wso)->ReleasePendingOptimizedStages(result);
        co_return;
    }
    requestTracker.Complete(wso, requestId);
    Ref<Wso>(wso)->CompleteOptimizedStagesLoad(result);
}

}  // namespace hollowmere
