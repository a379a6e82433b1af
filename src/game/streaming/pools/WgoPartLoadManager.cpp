/*
 * Fetches the main and additional parts of a view from WgoPartPool and hands them over in one call
 * once all have been tried. requestTracker gives each request an id, and that id is checked again
 * after loading, because a newer request or a cancel may have come in between. A request ends in
 * one of three ways: its parts are applied, the view is told of the failure, or the parts go back
 * through ReleaseLoadedParts. The asynchronous path holds the view only weakly and looks whether
 * it still lives after each wait.
 */
#include "game/streaming/pools/WgoPartLoadManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {
namespace {

// Joined as it stands: an empty id gives the prefix and the extension alone.
std::string PartKey(std::string_view assetId) {
    return std::string(WgoPartPool::ADDRESSABLE_KEY_PREFIX) + std::string(assetId) + ".prefab";
}

}  // namespace

REFLECT(WgoPartLoadManager, Behaviour) {}

int WgoPartLoadManager::RequestLoad(const Ref<Wgo>& wgo, bool applyDefaultWgoPartState, bool async) {
    if (!wgo) return -1;
    const int requestId = requestTracker.Begin(wgo);
    if (async) {
        // The task is not awaited, so the id is returned while the load may still be running;
        // WaitForRequestAsync is the way to wait for it.
        LoadAndApplyAsync(wgo, requestId, applyDefaultWgoPartState);
    } else {
        LoadAndApplySync(wgo, requestId, applyDefaultWgoPartState);
    }
    return requestId;
}

void WgoPartLoadManager::CancelLoad(const Ref<Wgo>& wgo) { requestTracker.Cancel(wgo); }

bool WgoPartLoadManager::IsRequestActual(const Ref<Wgo>& wgo, int requestId) const {
    return requestTracker.IsActual(wgo, requestId);
}

bool WgoPartLoadManager::HasActiveRequests() { return requestTracker.HasActiveRequests(); }

// The view clears its loading flag and may ask again.
void WgoPartLoadManager::FailRequest(const Ref<Wgo>& wgo, int requestId) {
    // A superseded load may fail late, and it must not end the newer request or tell the view that
    // its current load failed.
    if (!IsRequestActual(wgo, requestId)) return;
    // Ended before the view is told, so that a request the view makes from inside that call begins
    // after this one is over.
    requestTracker.Complete(wgo, requestId);
    wgo->HandleVisualPartsLoadFailed();
}

void WgoPartLoadManager::LoadAndApplySync(const Ref<Wgo>& wgo, int requestId, bool applyDefaultWgoPartState) {
    if (!wgo) return;
    const Ref<WgoPartPool> pool = WgoPartPool::Instance();
    const Ref<WgoPart> mainPart = pool->GetSync(PartKey(wgo->GetMainWgoPartAssetId()), wgo);
    // The main part is required and is fetched first, so a failure here leaves no additional parts
    // to give back.
    if (!mainPart) {
        FailRequest(wgo, requestId);
        return;
    }
    List<Ref<WgoPart>> parts;
    List<Ref<WgoPartData>> datas;
    for (const Ref<WgoPartData>& data : wgo->Data()->AdditionalWgoPartsData()) {
        const Ref<WgoPart> part = pool->GetSync(PartKey(data->id), wgo);
        // A missing additional part is left out together with its data, which keeps parts and
        // datas in step: if the second of three fails, both lists hold the first and the third.
        if (!part) continue;
        parts.Add(part);
        datas.Add(data);
    }
    if (!IsRequestActual(wgo, requestId)) {
        ReleaseLoadedParts(mainPart, parts);
        return;
    }
    requestTracker.Complete(wgo, requestId);
    wgo->CompleteVisualPartsLoad(mainPart, parts, datas, applyDefaultWgoPartState);
}

// A load that fails on the way must not leave its view waiting for ever: while it is still the current one, it ends
// as a failed load. The error is reported all the same.
Task<> WgoPartLoadManager::LoadAndApplyAsync(Weak<Wgo> wgo, int requestId, bool applyDefaultWgoPartState) {
    try {
        co_await LoadPartsAsync(wgo, requestId, applyDefaultWgoPartState);
    } catch (...) {
        if (wgo) FailRequest(wgo, requestId);
        throw;
    }
}

Task<> WgoPartLoadManager::LoadPartsAsync(Weak<Wgo> wgo, int requestId, bool applyDefaultWgoPartState) {
    if (!wgo) co_return;
    const Ref<WgoPartPool> pool = WgoPartPool::Instance();
    const Ref<WgoPart> mainPart = co_await pool->GetAsync(PartKey(Ref<Wgo>(wgo)->GetMainWgoPartAssetId()), wgo);
    // The pool can hand out a part and the view still be gone here, so what arrived is released; a
    // null main part is accepted.
    if (!wgo) {
        ReleaseLoadedParts(mainPart, {});
        co_return;
    }
    if (!mainPart) {
        FailRequest(wgo, requestId);
        co_return;
    }
    // The record's own list, read afresh at every step: parts added while the load runs are loaded too.
    const Ref<WgoData> record = Ref<Wgo>(wgo)->Data();
    List<Ref<WgoPart>> parts;
    List<Ref<WgoPartData>> datas;
    for (int index = 0; index < record->AdditionalWgoPartsData().Count(); ++index) {
        const Ref<WgoPartData> data = record->AdditionalWgoPartsData()[index];
        const Ref<WgoPart> part = co_await pool->GetAsync(PartKey(data->id), wgo);
        if (!wgo) {
            // The part just received is not in the list yet and would be missed by the release.
            if (part) parts.Add(part);
            ReleaseLoadedParts(mainPart, parts);
            co_return;
        }
        if (!part) continue;
        parts.Add(part);
        datas.Add(data);
    }
    if (!IsRequestActual(wgo, requestId)) {
        ReleaseLoadedParts(mainPart, parts);
        co_return;
    }
    // The request is closed before the parts are applied, so the view is not counted as loading
    // while it takes them over.
    requestTracker.Complete(wgo, requestId);
    Ref<Wgo>(wgo)->CompleteVisualPartsLoad(mainPart, parts, datas, applyDefaultWgoPartState);
}

void WgoPartLoadManager::ReleaseLoadedParts(const Ref<WgoPart>& mainPart, const List<Ref<WgoPart>>& additionalParts) {
    const auto release = [](const Ref<WgoPart>& part) {
        if (!part) return;
        // A part without a key cannot be filed in the pool and is destroyed. The others were
        // counted as borrowed when handed out, hence the true below, which takes that count back.
        if (part->PooledAddressableKey().empty()) {
            Destroy(part->GetSceneObject());
            return;
        }
        WgoPartPool::Instance()->ReturnToPool(part->PooledAddressableKey(), part, true);
    };
    release(mainPart);
    for (const Ref<WgoPart>& part : additionalParts) release(part);
}

Task<> WgoPartLoadManager::WaitForAllRequestsAsync() {
    while (HasActiveRequests()) co_await NextFrame();
}

// Asks about the view and not about one id, so a newer request for the same view prolongs the
// wait.
Task<> WgoPartLoadManager::WaitForRequestAsync(Weak<Wgo> wgo) {
    while (wgo && requestTracker.IsTracking(wgo)) co_await NextFrame();
}

Task<> WgoPartLoadManager::WaitForRequestsAsync(List<Weak<Wgo>> wgos) {
    // Waiting in turn takes no longer than the slowest load, since the loads run on meanwhile. A
    // view already passed is not looked at again.
    for (const Weak<Wgo>& wgo : wgos) co_await WaitForRequestAsync(wgo);
}

}  // namespace hollowmere
