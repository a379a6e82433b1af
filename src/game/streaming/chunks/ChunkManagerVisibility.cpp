/*
 * Runs the visibility pass: it takes the frustum planes of the world camera, classifies boxes
 * against them and tells each object concerned its state. A static layer is narrowed down in
 * steps, from chunks to candidate objects to lists of what to show, prewarm and hide, while a
 * dynamic layer classifies its objects directly. The steps share the layer's buffers and the pass
 * marks on the objects, so their order matters and a pass must not start inside another. Requested
 * rechecks come last and use the same planes.
 */
#include "engine/render/Camera.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkVisibilityJob.h"

namespace hollowmere {
namespace {

Ref<Camera> FindWorldCamera() {
    // Any link of this chain may be missing; the result is then null and the caller skips the
    // pass.
    const Ref<CameraSystem> cameraSystem = CameraSystem::Instance();
    const Ref<MainCamera> worldCamera = cameraSystem ? cameraSystem->GetMainCamera() : nullptr;
    return worldCamera ? worldCamera->GetCamera() : nullptr;
}

bool TakesPart(const Weak<IChunkableObject>& object) { return object && !object->IgnoreChunkVisibility(); }

}  // namespace

void ChunkManager::EnableCameraUpdates() {
    cameraUpdatesEnabled = true;
    isActive = true;
    // Both flags must be set by now: subscribing checks the first, and the pass below checks both.
    // That pass runs at once, without waiting for a camera update, and does not let parts load
    // later.
    TrySubscribeCameraUpdates();
    TryProcessChunkVisibility(false);
}

void ChunkManager::DisableCameraUpdates() {
    cameraUpdatesEnabled = false;
    isActive = false;
    UnsubscribeCameraUpdates();
}

void ChunkManager::TrySubscribeCameraUpdates() {
    // `listensToCamera` keeps the handler from being added twice. While the component is inactive
    // nothing is subscribed, but `cameraUpdatesEnabled` stays set, so a later call can still do
    // it.
    if (!cameraUpdatesEnabled || listensToCamera || !IsActiveAndEnabled()) return;
    CameraBrain::OnCameraUpdated.Add(this, &ChunkManager::OnCameraUpdated);
    listensToCamera = true;
}

void ChunkManager::UnsubscribeCameraUpdates() {
    if (!listensToCamera) return;
    CameraBrain::OnCameraUpdated.Remove(this, &ChunkManager::OnCameraUpdated);
    listensToCamera = false;
}

void ChunkManager::OnCameraUpdated(Ref<CameraBrain>) { TryProcessChunkVisibility(true); }

void ChunkManager::ForceProcessVisibility() { TryProcessChunkVisibility(false); }

void ChunkManager::TryProcessChunkVisibility(bool isCameraUpdate) {
    // Dispatching calls into the objects, and one of them could ask for a pass again. A nested
    // pass would overwrite the buffers that the outer one is walking, so it is dropped.
    if (isProcessingVisibility) return;
    if (!isActive || !cameraUpdatesEnabled) {
        // With the position forgotten, the first pass after a pause cannot count as a glide.
        hasLastVisibilityCameraPosition = false;
        return;
    }
    const Ref<Camera> camera = FindWorldCamera();
    if (!camera) {
        hasLastVisibilityCameraPosition = false;
        return;
    }
    // Called for forced passes too, since it also records the position that the next step is
    // measured from.
    const bool isPanning = CheckCameraPanning(camera->GetTransform()->Position());
    isProcessingVisibility = true;
    // The guard lifts the flag on every way out, an exception included; a flag left set would
    // block all later passes.
    const ScopeGuard done([this] { isProcessingVisibility = false; });
    ProcessChunkVisibility(camera, isCameraUpdate && isPanning);
}

// Parts may load over the next frames only while the camera glides: after a jump everything must be there at once.
bool ChunkManager::CheckCameraPanning(Vector3 cameraPosition) {
    // Both limits are exclusive: a step of 0.5 counts as panning, while 0.0005, 3 and 5 do not.
    // Without an earlier position the answer is false, whatever the distance.
    const float moved = Vector3::Distance(lastVisibilityCameraPosition, cameraPosition);
    const bool isPanning =
        hasLastVisibilityCameraPosition && moved > PANNING_MIN_CAMERA_DISTANCE && moved < PANNING_MAX_CAMERA_DISTANCE;
    lastVisibilityCameraPosition = cameraPosition;
    hasLastVisibilityCameraPosition = true;
    return isPanning;
}

void ChunkManager::ProcessChunkVisibility(const Ref<Camera>& camera, bool allowAsyncPartsLoad) {
    // The planes are kept in members because the classification of chunks and objects and the
    // rechecks all read them during this pass.
    cachedFrustumPlanes = camera->FrustumPlanes();
    BurstConverter::ConvertToBurstablePlanes(cachedFrustumPlanes, cachedBurstablePlanes);
    for (const Ref<ChunkManagerLayer>& layer : layers) {
        if (layer->Count() == 0) continue;
        if (layer->IsDynamic()) {
            ProcessDynamicLayer(layer, allowAsyncPartsLoad);
        } else {
            ClassifyChunks(layer);
            ProcessStaticLayer(layer, allowAsyncPartsLoad);
        }
    }
    // Coming after the layers, a recheck has the last word on an object in this pass.
    ProcessVisibilityRechecks();
}

void ChunkManager::ClassifyChunks(const Ref<ChunkManagerLayer>& layer) {
    layer->EnsureCapacity();
    // The boxes are copied anew on every pass, so a chunk whose bounds have changed is judged by
    // its current ones. Result i belongs to chunk i, so the list must not change before the
    // results are read.
    for (int i = 0; i < layer->Count(); ++i) layer->chunkDataArray[i] = layer->chunks[i]->chunkBounds;
    const ChunkVisibilityJob job{layer->chunkDataArray, layer->chunkVisibilityStateResults, layer->expandFactor,
                                 layer->prewarmPlanePadding, cachedBurstablePlanes};
    job.Run(JOB_INNER_LOOP_BATCH_COUNT);
}

void ChunkManager::ClassifyObjects(const List<Weak<IChunkableObject>>& objects, ChunkVisibilityJobBuffer& buffer,
                                   const Ref<ChunkManagerLayer>& layer, int batchSize) {
    const int count = objects.Count();
    buffer.EnsureCapacity(count);
    // Each object is dereferenced unchecked, so the list may hold only living ones; callers filter
    // with `TakesPart` while they fill it.
    for (int i = 0; i < count; ++i) buffer.data[i] = objects[i]->GetChunkableData();
    // Only the first `count` entries are passed on. If the buffer once grew to 300 and there are
    // 40 objects now, entries 40 to 299 are leftovers.
    const ChunkVisibilityJob job{std::span(buffer.data).first(count), std::span(buffer.results).first(count),
                                 layer->expandFactor, layer->prewarmPlanePadding, cachedBurstablePlanes};
    job.Run(batchSize);
}

void ChunkManager::ProcessStaticLayer(const Ref<ChunkManagerLayer>& layer, bool allowAsyncPartsLoad) {
    // A new number makes every mark of earlier passes stale at once, so no mark has to be reset.
    // It rises per static layer, not per camera update, so marks set in one layer do not count in
    // the next.
    ++passNumber;
    CollectChunkCandidates(layer);
    ClassifyCandidates(layer);
    CollectObjectsToHide(layer);
    DispatchStaticLayer(layer, allowAsyncPartsLoad);
}

// Chunks first: the members of a chunk out of range are never looked at, and those of a chunk that stopped being in
// view are the ones that may have to be hidden. An object in several chunks becomes a candidate once.
void ChunkManager::CollectChunkCandidates(const Ref<ChunkManagerLayer>& layer) {
    layer->objectsLeavingVisibleBuffer.Clear();
    layer->visibleCandidatesBuffer.Clear();
    layer->prewarmCandidatesBuffer.Clear();
    for (int i = 0; i < layer->Count(); ++i) {
        const Ref<Chunk>& chunk = layer->chunks[i];
        const auto state = static_cast<ChunkVisibilityState>(layer->chunkVisibilityStateResults[i]);
        // The chunk still carries the state of the previous pass, which has to be read before it
        // is overwritten.
        const bool wasVisible = chunk->isVisible;
        chunk->isVisible = state == ChunkVisibilityState::Visible;
        // This stands before the skip below, because a chunk that went straight from visible to
        // out of range must still hand over its members. Those of a chunk that dropped only to
        // prewarm are added too, and are spared later if they get marked.
        if (wasVisible && !chunk->isVisible) layer->objectsLeavingVisibleBuffer.AddRange(chunk->ChunkableObjects());
        if (state == ChunkVisibilityState::OutOfRange) continue;
        auto& candidates = chunk->isVisible ? layer->visibleCandidatesBuffer : layer->prewarmCandidatesBuffer;
        for (const Weak<IChunkableObject>& member : chunk->ChunkableObjects()) {
            if (!TakesPart(member)) continue;
            ChunkPassMarks& marks = member->passMarks;
            // The two lists have separate marks, so an object in both a visible and a prewarm
            // chunk enters each list once.
            uint32_t& seen = chunk->isVisible ? marks.visibleCandidate : marks.prewarmCandidate;
            // The exchange stores the current number and returns the old one. In pass 7 the first
            // meeting finds an older number and adds the object; the second finds 7 and skips it.
            if (std::exchange(seen, passNumber) != passNumber) candidates.Add(member);
        }
    }
}

void ChunkManager::ClassifyCandidates(const Ref<ChunkManagerLayer>& layer) {
    const auto& visibleCandidates = layer->visibleCandidatesBuffer;
    const auto& prewarmCandidates = layer->prewarmCandidatesBuffer;
    layer->currentlyVisibleObjectsBuffer.Clear();
    layer->currentlyPrewarmedObjectsBuffer.Clear();
    // Visible candidates go first, because the prewarm loop below relies on the visible marks set
    // here.
    if (!visibleCandidates.IsEmpty()) {
        ClassifyObjects(visibleCandidates, layer->visibleJobBuffer, layer, JOB_INNER_LOOP_BATCH_COUNT);
        for (int i = 0; i < visibleCandidates.Count(); ++i) {
            const auto state = static_cast<ChunkVisibilityState>(layer->visibleJobBuffer.results[i]);
            if (state == ChunkVisibilityState::Visible) MarkVisible(layer, visibleCandidates[i]);
            if (state == ChunkVisibilityState::Prewarm) MarkPrewarmed(layer, visibleCandidates[i]);
        }
    }
    // Through a chunk that is only about to come into view, an object can at most be prewarmed.
    if (!prewarmCandidates.IsEmpty()) {
        ClassifyObjects(prewarmCandidates, layer->prewarmJobBuffer, layer, JOB_INNER_LOOP_BATCH_COUNT);
        for (int i = 0; i < prewarmCandidates.Count(); ++i) {
            const auto state = static_cast<ChunkVisibilityState>(layer->prewarmJobBuffer.results[i]);
            const bool isNear = state != ChunkVisibilityState::OutOfRange;
            // An object already shown through another chunk is not prewarmed as well, and one
            // already prewarmed through a visible chunk is kept out by its mark.
            if (isNear && prewarmCandidates[i]->passMarks.visible != passNumber)
                MarkPrewarmed(layer, prewarmCandidates[i]);
        }
    }
}

void ChunkManager::MarkVisible(const Ref<ChunkManagerLayer>& layer, const Weak<IChunkableObject>& object) {
    // Besides keeping the list free of duplicates, the mark tells `CollectObjectsToHide` to leave
    // the object alone.
    if (std::exchange(object->passMarks.visible, passNumber) != passNumber)
        layer->currentlyVisibleObjectsBuffer.Add(object);
}

void ChunkManager::MarkPrewarmed(const Ref<ChunkManagerLayer>& layer, const Weak<IChunkableObject>& object) {
    if (std::exchange(object->passMarks.prewarmed, passNumber) != passNumber)
        layer->currentlyPrewarmedObjectsBuffer.Add(object);
}

// What left view, what is out of view inside a shown chunk, and what the previous pass prewarmed and this one did not.
// The dead are left to the dispatch, which skips them.
void ChunkManager::CollectObjectsToHide(const Ref<ChunkManagerLayer>& layer) {
    auto& toHide = layer->objectsToHideBuffer;
    toHide.Clear();
    const auto hideUnlessNear = [&](const Weak<IChunkableObject>& object) {
        if (!object) return;
        ChunkPassMarks& marks = object->passMarks;
        // The marks are final by now, so this must run after `ClassifyCandidates`. An object may
        // come in through all three lists below, but the `hidden` mark lets it be added once.
        if (marks.visible == passNumber || marks.prewarmed == passNumber) return;
        if (std::exchange(marks.hidden, passNumber) != passNumber) toHide.Add(object);
    };
    for (const Weak<IChunkableObject>& object : layer->objectsLeavingVisibleBuffer) hideUnlessNear(object);
    for (const Weak<IChunkableObject>& object : layer->visibleCandidatesBuffer) hideUnlessNear(object);
    // Some objects are known only from this list. If one was prewarmed through a prewarm chunk
    // that is now out of range, that chunk was not visible before, so its members are in neither
    // list above.
    for (const Weak<IChunkableObject>& object : layer->prewarmedObjects) hideUnlessNear(object);
    // Replaced only after the loop above has read the previous pass's list.
    layer->prewarmedObjects = layer->currentlyPrewarmedObjectsBuffer;
}

void ChunkManager::DispatchStaticLayer(const Ref<ChunkManagerLayer>& layer, bool allowAsyncPartsLoad) {
    // States are sent on every pass, changed or not, so a receiver has to cope with the same state
    // many times over. Only objects in view may load their parts later.
    for (const Weak<IChunkableObject>& object : layer->currentlyVisibleObjectsBuffer)
        DispatchChunkVisibilityState(object, ChunkVisibilityState::Visible, allowAsyncPartsLoad);
    for (const Weak<IChunkableObject>& object : layer->currentlyPrewarmedObjectsBuffer)
        DispatchChunkVisibilityState(object, ChunkVisibilityState::Prewarm, false);
    for (const Weak<IChunkableObject>& object : layer->objectsToHideBuffer)
        DispatchChunkVisibilityState(object, ChunkVisibilityState::OutOfRange, false);
}

// Moving objects are classified by their own box on every pass, whatever chunk holds them.
void ChunkManager::ProcessDynamicLayer(const Ref<ChunkManagerLayer>& layer, bool allowAsyncPartsLoad) {
    auto& objects = layer->dynamicUpdateBuffer;
    objects.Clear();
    for (const Ref<Chunk>& chunk : layer->chunks) {
        // Set without a test, so on a dynamic layer this flag says nothing about the camera.
        chunk->isVisible = true;
        for (const Weak<IChunkableObject>& member : chunk->ChunkableObjects()) {
            if (TakesPart(member)) objects.Add(member);
        }
    }
    if (objects.IsEmpty()) return;
    ClassifyObjects(objects, layer->dynamicBatchJobBuffer, layer, JOB_INNER_LOOP_BATCH_COUNT);
    for (int i = 0; i < objects.Count(); ++i) {
        const auto state = static_cast<ChunkVisibilityState>(layer->dynamicBatchJobBuffer.results[i]);
        // An earlier call in this loop could destroy a later object, which is why the dispatch
        // checks again that it is alive.
        DispatchChunkVisibilityState(objects[i], state, allowAsyncPartsLoad);
    }
}

// The receivers an object implements do not change, so they are looked up once.
void ChunkManager::ResolveReceivers(IChunkableObject& object) {
    // A separate flag is needed because null is a valid result: an object without receivers would
    // otherwise go through both casts on every dispatch.
    if (object.receiversResolved) return;
    object.stateReceiver = dynamic_cast<IChunkVisibilityStateReceiver*>(&object);
    object.asyncLoadReceiver = dynamic_cast<IChunkVisibilityAsyncLoadReceiver*>(&object);
    object.receiversResolved = true;
}

void ChunkManager::DispatchChunkVisibilityState(const Ref<IChunkableObject>& chunkableObject,
                                                ChunkVisibilityState state, bool allowAsyncPartsLoad) {
    // Objects leaving view are collected without `TakesPart`, so those that ignore chunk
    // visibility are turned away here.
    if (!IsChunkableObjectAlive(chunkableObject) || chunkableObject->IgnoreChunkVisibility()) return;
    IChunkableObject& object = *chunkableObject;
    ResolveReceivers(object);
    const bool isVisible = state == ChunkVisibilityState::Visible;
    // Only this receiver can tell prewarm from out of range; the calls below get a bool, in which
    // both are false. It is told first, and then exactly one of the two calls follows.
    if (object.stateReceiver) object.stateReceiver->UpdateChunkVisibilityState(state);
    if (allowAsyncPartsLoad && object.asyncLoadReceiver) {
        object.asyncLoadReceiver->UpdateChunkVisibility(isVisible, true);
        return;
    }
    object.UpdateChunkVisibility(isVisible);
}

// Requests made while the rechecks run wait for the next pass.
void ChunkManager::ProcessVisibilityRechecks() {
    if (pendingVisibilityRecheckObjects.IsEmpty()) return;
    // The requests are copied and the set is emptied before any object is called, so a new request
    // cannot change the list being walked or be wiped with the old ones.
    const List<Weak<IChunkableObject>> rechecks = List<Weak<IChunkableObject>>::From(pendingVisibilityRecheckObjects);
    pendingVisibilityRecheckObjects.Clear();
    for (const Weak<IChunkableObject>& object : rechecks) {
        if (!TakesPart(object)) continue;
        Ref<ChunkManagerLayer> layer;
        // An object that no chunk holds has no layer to supply the expansion and padding, so its
        // request is dropped, not kept for later.
        if (!TryGetLayerForChunkableObject(object, layer)) continue;
        const ChunkVisibilityState state = CalculateObjectVisibilityState(object, layer, cachedBurstablePlanes);
        DispatchChunkVisibilityState(object, state, false);
    }
}

// The object's own box decides; the state of its chunk is not asked.
ChunkVisibilityState ChunkManager::CalculateObjectVisibilityState(const Ref<IChunkableObject>& chunkableObject,
                                                                  const Ref<ChunkManagerLayer>& layer,
                                                                  std::span<const BurstablePlane> planes) {
    // One slot is reused for every call, so the result has to be read before the next object is
    // classified.
    singleObjectJobBuffer.EnsureCapacity(1);
    singleObjectJobBuffer.data[0] = chunkableObject->GetChunkableData();
    ChunkVisibilityJob job{std::span(singleObjectJobBuffer.data).first(1),
                           std::span(singleObjectJobBuffer.results).first(1),
                           layer->expandFactor,
                           layer->prewarmPlanePadding,
                           {}};
    // The job holds its own copy of the planes, and its size sets how many are read, so the span
    // must have at least that many.
    std::copy_n(planes.begin(), job.planes.size(), job.planes.begin());
    job.Run(1);
    return static_cast<ChunkVisibilityState>(singleObjectJobBuffer.results[0]);
}

}  // namespace hollowmere
