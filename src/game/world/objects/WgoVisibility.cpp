/*
 * Decides when a world object view has its parts loaded, shown, kept ready out of sight or given
 * back, and supplies the bounds that streaming tests. Streaming sets two things, isVisible and
 * chunkVisibilityState, and RefreshVisuals turns them, with the record's hidden state, into one of
 * those outcomes. A load goes out through RequestWgoPartsLoad and comes back in
 * CompleteVisualPartsLoad, which checks again whether the parts are still wanted. The flags
 * wgoPartsLoading, wgoPartsLoaded and visualBindingsInitialized on the view tell how far this has
 * come, so steps that change them must keep their order.
 */
#include "engine/assets/Assets.h"
#include "engine/core/ScopeGuard.h"
#include "engine/scene/Template.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/navigation/graphs/GraphCustomNavMeshCutUnit.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/WgoPartLoadManager.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoBubbleDisplayHandler.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

// How a world object view answers chunk streaming: it loads, shows, hides and gives back its parts.

namespace hollowmere {
namespace {

constexpr float MIN_USABLE_BOUNDS_SQR_SIZE = 0.0001f;

// Without a definition the object counts as static. Registering and unregistering both ask here,
// so the answer must be the same at both times.
ChunkManagerLayerType LayerOf(const Ref<WgoData>& data) {
    const Ref<WGODef> definition = data->Definition();
    return definition && definition->isMovable ? ChunkManagerLayerType::DynamicWgo : ChunkManagerLayerType::StaticWgo;
}

bool IsUsable(const Bounds& bounds) { return bounds.Size().SqrMagnitude() > MIN_USABLE_BOUNDS_SQR_SIZE; }

void Enclose(ChunkBoundsPair& pair, const ChunkBoundsPair& other) {
    pair.withShadows.Encapsulate(other.withShadows);
    pair.withoutShadows.Encapsulate(other.withoutShadows);
}

}  // namespace

// Shows, hides and gives back the parts of a view as streaming brings it into sight or takes it out, and works out
// the bounds that streaming judges it by.
class WgoPartsDisplay {
public:
    explicit WgoPartsDisplay(Wgo& view) : view(view) {}

    void RefreshVisualsNow(bool allowAsyncPartsLoad);
    void ShowLoadedParts();
    void LoadPartsForShowing(bool allowAsyncPartsLoad);
    void HideParts();
    void RequestWgoPartsLoad(bool applyDefault, bool async);
    // Whether parts that finished loading are kept, and whether they are shown.
    bool ShouldKeepIncomingParts(bool& show) const;
    void ReleaseIncomingParts(const Ref<WgoPart>& mainPart, const List<Ref<WgoPart>>& additionalParts);
    void ReleaseWgoPartsToPool();
    void ReleaseWgoPart(const Ref<WgoPart>& part);
    void DestroyOrReleasePart(const Ref<WgoPart>& part, bool withFightingAgent);
    void ReleaseAdditionalWgoParts();
    void SwapMainWgoPart();
    bool HasUsableSerializedBounds() const;
    void ComputeBounds();

private:
    // The sole member: displays are made on the spot for a single call, so anything that must last
    // belongs on the view.
    Wgo& view;
};

// The animation flag keeps a view active although streaming would hide it. The suppress switch
// overrules the flag, and the const_cast is there because IgnoreMultiFlag is not a const method.
bool Wgo::HasAnimationChunkFlag() const {
    const ChunkingIgnoreFlag* flags = const_cast<Wgo*>(this)->IgnoreMultiFlag();
    return !suppressAnimationChunkFlag && flags && flags->GetFlag(ChunkingIgnoreType::Animation);
}

void Wgo::SetRootActive(bool active) {
    const Ref<SceneObject> object = GetSceneObject();
    // With the animation flag set, a request to switch off does the reverse and makes sure that
    // the root is on.
    if (!active && HasAnimationChunkFlag()) {
        if (!object->IsActiveSelf()) object->SetActive(true);
        return;
    }
    if (object->IsActiveSelf() != active) object->SetActive(active);
}

void Wgo::UpdateChunkVisibility(bool isVisible) { UpdateChunkVisibility(isVisible, false); }

void Wgo::UpdateChunkVisibility(bool visible, bool allowAsyncPartsLoad) {
    if (!Ref<Wgo>(this)) return;
    // A lifted object stays out of sight whatever streaming says, but the wish is remembered in
    // isVisible for later refreshes.
    if (isLiftedForMove) {
        isVisible = visible;
        SetRootActive(false);
        return;
    }
    if (!visible) {
        if (HasAnimationChunkFlag() || !isVisible) return;
        isVisible = false;
    } else if (isVisible) {
        // The view already counts as visible, so a repeat is ignored unless its root was switched
        // off meanwhile. The refresh then brings the root back, provided that spawning is complete
        // and the record is not hidden.
        const bool reactivation = spawnCompleted && !GetSceneObject()->IsActiveSelf() && data && !data->IsHidden();
        if (!reactivation) return;
    } else {
        isVisible = true;
    }
    RefreshVisuals(allowAsyncPartsLoad);
}

// Prewarm and the other states short of Visible are ignored for lifted or animated objects, while
// a change to Visible is accepted.
void Wgo::UpdateChunkVisibilityState(ChunkVisibilityState state) {
    if (!Ref<Wgo>(this)) return;
    if (state != ChunkVisibilityState::Visible && (isLiftedForMove || HasAnimationChunkFlag())) return;
    if (state == chunkVisibilityState) return;

    chunkVisibilityState = state;
    // A change to Visible is just stored, as showing is started by UpdateChunkVisibility. For
    // other states the refresh runs only once isVisible is off, so parts in view are not taken
    // away by the state alone.
    if (state != ChunkVisibilityState::Visible && !isVisible) RefreshVisuals(false);
}

void Wgo::RefreshVisuals(bool allowAsyncPartsLoad) {
    // Showing and hiding can lead back here. The inner call must not start a second pass over
    // half-changed parts, so it does no more than keep an animated root active.
    if (refreshVisualsInProgress) {
        if (HasAnimationChunkFlag() && !GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(true);
        return;
    }
    refreshVisualsInProgress = true;
    // The guard resets the flag on every way out; if it stayed set, later refreshes would be
    // swallowed.
    const ScopeGuard endRefresh([this] { refreshVisualsInProgress = false; });
    WgoPartsDisplay(*this).RefreshVisualsNow(allowAsyncPartsLoad);
}

void WgoPartsDisplay::RefreshVisualsNow(bool allowAsyncPartsLoad) {
    if (!view.spawnCompleted || !Ref<Wgo>(&view) || !view.GetSceneObject()) return;
    if (view.isLiftedForMove) {
        view.SetRootActive(false);
        return;
    }
    // The animation flag alone is enough to show the view, even if it is outside the visible
    // chunks or its record is hidden.
    const bool shown = view.HasAnimationChunkFlag() || (view.isVisible && view.data && !view.data->IsHidden());
    if (shown) {
        if (view.wgoPartsLoaded) {
            ShowLoadedParts();
        } else {
            LoadPartsForShowing(allowAsyncPartsLoad);
        }
        return;
    }
    HideParts();
}

void WgoPartsDisplay::ShowLoadedParts() {
    view.GetSceneObject()->SetActive(true);
    // Prewarmed parts arrive without bindings, so the first showing makes them. Later showings
    // only catch up on a delayed animation.
    if (view.visualBindingsInitialized) {
        view.DoCheckDelayedAnimation();
    } else {
        view.InitVisualBindings();
    }
    // A view shown just for its animation flag gets no bubble, because isVisible is off.
    if (view.isVisible) WgoBubbleDisplayHandler::Display(&view);
}

void WgoPartsDisplay::LoadPartsForShowing(bool allowAsyncPartsLoad) {
    view.SetRootActive(false);
    // The exchange uses up the pending request for the default state, so one load carries it and
    // the following ones do not.
    RequestWgoPartsLoad(std::exchange(view.pendingApplyDefaultState, false), allowAsyncPartsLoad);
    // A synchronous load can finish inside the request, in which case the flag is already set
    // here.
    if (!view.wgoPartsLoaded) return;  // still loading
    if (!view.visualBindingsInitialized) {
        view.InitVisualBindings();
        if (!view.wgoPartsLoaded) return;  // released while the bindings were made
    }
    view.MarkBoundsStale();
}

void WgoPartsDisplay::HideParts() {
    // While a craft hint is still finishing, only the bubble goes. The parts stay, and the pending
    // flag records that a refresh is owed.
    if (view.ShouldDelayForCraftHintCompletion()) {
        view.pendingRefreshAfterCraftHintCompletion = true;
        WgoBubbleDisplayHandler::Hide(&view);
        return;
    }
    // Here isVisible is off but the chunk state still says Visible. The parts are left alone until
    // UpdateChunkVisibilityState brings the next state, which refreshes again and decides between
    // prewarming and release.
    if (view.chunkVisibilityState == ChunkVisibilityState::Visible && !view.isVisible) return;
    // Prewarming keeps parts in memory with the root switched off, and starts an asynchronous load
    // if there are none yet.
    if (view.chunkVisibilityState == ChunkVisibilityState::Prewarm) {
        view.SetRootActive(false);
        if (!view.wgoPartsLoaded && !view.wgoPartsLoading)
            RequestWgoPartsLoad(std::exchange(view.pendingApplyDefaultState, false), true);
        return;
    }
    // A load under way is cancelled before the test for loaded parts, otherwise its parts could
    // still arrive for a view that has gone out of range. After that the bindings are undone while
    // the parts still exist, and only then are the parts released.
    view.CancelPartsLoad();
    view.SetRootActive(false);
    if (!view.wgoPartsLoaded) return;
    WgoBubbleDisplayHandler::Hide(&view);
    view.DeInitVisualBindings();
    ReleaseWgoPartsToPool();
    view.wgoPartsLoaded = false;
}

void WgoPartsDisplay::RequestWgoPartsLoad(bool applyDefault, bool async) {
    if (view.wgoPartsLoading || view.wgoPartsLoaded) return;
    // Must be set before the request: a synchronous load completes inside RequestLoad and clears
    // the flag, and setting it afterwards would leave the view loading for good.
    view.wgoPartsLoading = true;
    WgoPartLoadManager::Instance()->RequestLoad(&view, applyDefault, async);
}

void Wgo::CancelPartsLoad() {
    WgoPartLoadManager::Instance()->CancelLoad(this);
    // Cleared here as well, since RequestWgoPartsLoad refuses to start while it is set.
    wgoPartsLoading = false;
}

// Completing a load

bool WgoPartsDisplay::ShouldKeepIncomingParts(bool& show) const {
    // Conditions may have changed during the load. A visible view with a shown record keeps and
    // shows its parts; a hidden or lifted one keeps them only in Prewarm, with show left false; in
    // other cases they go back.
    show = false;
    if (!view.isVisible || !view.data || view.data->IsHidden())
        return view.chunkVisibilityState == ChunkVisibilityState::Prewarm;
    if (view.isLiftedForMove) return view.chunkVisibilityState == ChunkVisibilityState::Prewarm;
    show = true;
    return true;
}

void WgoPartsDisplay::ReleaseIncomingParts(const Ref<WgoPart>& mainPart, const List<Ref<WgoPart>>& additionalParts) {
    view.CancelPartsLoad();
    WgoPartLoadManager::ReleaseLoadedParts(mainPart, additionalParts);
}

void Wgo::CompleteVisualPartsLoad(Ref<WgoPart> mainPart, List<Ref<WgoPart>> additionalParts,
                                  List<Ref<WgoPartData>> additionalData, bool applyDefaultWgoPartState) {
    WgoPartsDisplay display(*this);
    bool show = false;
    // The separate data test is needed because a view without a record still passes the first
    // check in the Prewarm state.
    if (!display.ShouldKeepIncomingParts(show) || !data) {
        display.ReleaseIncomingParts(mainPart, additionalParts);
        return;
    }

    const Ref<WGODef> definition = data->Definition();
    mainWgoPart = mainPart;
    // The main part is used without a test, so a caller must not complete a load without one.
    mainWgoPart->InitVisuals(nullptr, data->MainWgoPartData(), definition);
    additionalWgoParts.Clear();
    for (int i = 0; i < additionalParts.Count(); ++i) {
        if (!additionalParts[i]) continue;
        // Parts and records are paired by their index in the incoming lists, so a null part is
        // skipped without shifting the rest. With three parts and two records, the third part gets
        // a null record.
        additionalParts[i]->InitVisuals(nullptr, additionalData.HasIndex(i) ? additionalData[i] : nullptr, definition);
        additionalWgoParts.Add(additionalParts[i]);
    }

    // The root is activated before the bindings are made, as in ShowLoadedParts. Parts that are
    // only prewarmed skip both and get them when first shown.
    if (show) {
        GetSceneObject()->SetActive(true);
        InitVisualBindings();
    }
    wgoPartsLoaded = true;
    wgoPartsLoading = false;
    ReinitBalanceRelatedStuff();
    // The state comes before the animation steps because it decides which look is active.
    UpdateWgoPartState(applyDefaultWgoPartState);
    TryBindAnimationComponent();
    DoCheckDelayedAnimation();
    ApplyZombieAnimationStateAfterWgoPartState();
    // Bounds worked out before the parts arrived no longer hold.
    MarkBoundsStale();

    if (!show) return;
    if (isVisible) WgoBubbleDisplayHandler::Display(this);
    UpdateDropPoint();
}

// Leaves wgoPartsLoaded false, so a later refresh may ask for the parts again.
void Wgo::HandleVisualPartsLoadFailed() { wgoPartsLoading = false; }

// The definition may pick another asset for this record; without a definition the record's id
// doubles as the asset id.
std::string Wgo::GetMainWgoPartAssetId() const {
    const Ref<WGODef> definition = data->Definition();
    return definition ? definition->ResolveAssetId(data->id, data) : data->id;
}

void Wgo::UpdateWgoPartState(bool applyDefault) {
    const Ref<WgoPartData> mainRecord = data->MainWgoPartData();
    if (mainWgoPart) {
        // applyDefault does not force the default state. It selects the overload that resolves
        // unset values from the record, and that falls back to the default only if both are unset.
        // Otherwise the stored pair is applied exactly.
        if (applyDefault || !mainRecord || mainRecord->variationId.empty()) {
            mainWgoPart->ApplyWgoPartState();
        } else {
            mainWgoPart->ApplyWgoPartState(mainRecord->variationId, mainRecord->rotationIndex);
        }
    }
    for (const Ref<WgoPart>& part : additionalWgoParts) part->ApplyWgoPartState();

    data->RefreshCustomNavMeshCutUnit();
    // A temporary object must not cut the navigation mesh, so its cut units are switched off,
    // those on inactive children included.
    if (data->isTempObject) {
        for (const Ref<GraphCustomNavMeshCutUnit>& cut :
             GetSceneObject()->GetComponentsInChildren<GraphCustomNavMeshCutUnit>(Inactive::Include))
            cut->SetEnabled(false);
    }
}

// Giving parts back

void WgoPartsDisplay::ReleaseWgoPart(const Ref<WgoPart>& part) {
    part->KillPhysicsCollAnimTween();
    view.data->OnReleaseWgoPartToPool();
    WgoPartPool::Instance()->Release(part->PooledAddressableKey(), part);
}

void WgoPartsDisplay::DestroyOrReleasePart(const Ref<WgoPart>& part, bool withFightingAgent) {
    if (!part) return;
    // A part without a pool key cannot be handed back, and parts of temporary objects are not
    // reused either, so both are destroyed.
    if (part->PooledAddressableKey().empty() || view.data->isTempObject) {
        Destroy(part->GetSceneObject());
        return;
    }
    if (withFightingAgent) {
        if (const Ref<FightingAgent> agent = part->GetComponent<FightingAgent>()) agent->DeInitForPool();
    }
    ReleaseWgoPart(part);
}

void WgoPartsDisplay::ReleaseWgoPartsToPool() {
    if (view.mainWgoPart && !view.mainWgoPart->PooledAddressableKey().empty()) {
        if (const Ref<FightingAgent> agent = view.mainWgoPart->GetComponent<FightingAgent>()) agent->DeInitForPool();
        ReleaseWgoPart(view.mainWgoPart);
    }
    view.mainWgoPart = nullptr;
    // Walks over a copy of the list, so the loop holds even if releasing a part changes the
    // original.
    for (const Ref<WgoPart>& part : view.additionalWgoParts.Snapshot()) {
        if (part && !part->PooledAddressableKey().empty()) ReleaseWgoPart(part);
    }
    view.additionalWgoParts.Clear();
}

void Wgo::DestroyParts() {
    WgoPartsDisplay display(*this);
    // The exchange empties the field first, so code that runs during the release no longer finds
    // the departing part on the view.
    display.DestroyOrReleasePart(std::exchange(mainWgoPart, nullptr), true);
    display.ReleaseAdditionalWgoParts();
}

void WgoPartsDisplay::ReleaseAdditionalWgoParts() {
    // The list is emptied before the first part goes, for the same reason as the main part in
    // DestroyParts.
    const List<Ref<WgoPart>> parts = std::exchange(view.additionalWgoParts, {});
    for (const Ref<WgoPart>& part : parts) DestroyOrReleasePart(part, false);
}

// Swapping the main part

void Wgo::UpdateViewAsset() {
    if (!data || !data->Definition()) return;
    const Ref<WgoPartData> oldRecord = data->MainWgoPartData();
    // The record's id is the asset it was made for. If the definition still resolves to that id,
    // the look is right and nothing is reloaded.
    if (oldRecord && GetMainWgoPartAssetId() == oldRecord->id) return;

    // The new record keeps the old rotation; -1 leaves it unset when there was no record.
    data->ReCreateMainWgoPartData(oldRecord ? oldRecord->rotationIndex : -1);
    if (wgoPartsLoaded) {
        WgoPartsDisplay(*this).SwapMainWgoPart();
    } else if (wgoPartsLoading) {
        // The load under way was asked for with the old record, so it is dropped and started
        // again. Cancelling also clears the loading flag, without which the new request would be
        // refused.
        CancelPartsLoad();
        WgoPartsDisplay(*this).RequestWgoPartsLoad(std::exchange(pendingApplyDefaultState, false), false);
    }
}

void WgoPartsDisplay::SwapMainWgoPart() {
    WgoBubbleDisplayHandler::Hide(&view);
    view.DeInitVisualBindings();
    DestroyOrReleasePart(std::exchange(view.mainWgoPart, nullptr), true);

    const Ref<WgoPartData> mainRecord = view.data->MainWgoPartData();
    view.mainWgoPart = WgoPartPool::Instance()->GetSync(WgoPartPool::GetAddressableKey(mainRecord->id), &view);
    if (!view.mainWgoPart) {
        // Without a main part the view goes back to having nothing loaded. The additional parts
        // are given up too, so that the next load starts from an empty view.
        view.wgoPartsLoaded = false;
        ReleaseAdditionalWgoParts();
        view.wgoPartsLoading = false;
        return;
    }

    view.mainWgoPart->InitVisuals(nullptr, mainRecord, view.data->Definition());
    // A view out of sight gets its new part as well, but without activation, bindings or bubble.
    const bool show = view.isVisible && !view.data->IsHidden();
    if (show) {
        view.GetSceneObject()->SetActive(true);
        view.InitVisualBindings();
    }
    view.UpdateWgoPartState(false);
    view.TryBindAnimationComponent();
    view.DoCheckDelayedAnimation();
    view.ApplyZombieAnimationStateAfterWgoPartState();

    // The stored bounds belong to the old part. They have to be cleared first, because
    // PrecomputeSerializedBounds returns at once if the record still has some.
    view.data->ClearSerializedBounds();
    view.MarkBoundsStale();
    view.PrecomputeSerializedBounds();
    // The old part's points are emptied before those of the new one are registered, so the two
    // sets do not mix.
    view.data->RewriteGdPointsData({});
    view.RegisterGDPointsFromBakedData();

    if (!show) return;
    if (view.isVisible) WgoBubbleDisplayHandler::Display(&view);
    view.UpdateDropPoint();
}

// Parts added and removed while playing

void Wgo::HandleAdditionalWgoPartAdd(Ref<WgoPartData> partData) { AddAdditionalWgoPart(std::move(partData)); }

Task<> Wgo::AddAdditionalWgoPart(Ref<WgoPartData> partData) {
    // Nothing is added until the view has its parts, nor while a load is running.
    if (!wgoPartsLoaded || wgoPartsLoading) co_return;
    const Ref<WgoPart> part =
        co_await WgoPartPool::Instance()->GetAsync(WgoPartPool::GetAddressableKey(partData->id), this);

    // The view may have been hidden or released while the coroutine waited, so everything is
    // tested again. A part that is no longer wanted goes back to the pool.
    const bool wanted = wgoPartsLoaded && !wgoPartsLoading && isVisible && data && !data->IsHidden();
    if (!wanted) {
        if (part && !part->PooledAddressableKey().empty()) WgoPartsDisplay(*this).ReleaseWgoPart(part);
        co_return;
    }
    if (part) {
        part->InitVisuals(nullptr, partData, data->Definition());
        additionalWgoParts.Add(part);
        part->ApplyWgoPartState();
    }
    // The zone is told even if no part came back, since its record has changed all the same.
    if (const Ref<WorldZoneData> zone = data->GetWorldZoneData()) zone->NotifyWgoDataChanged();
}

void Wgo::HandleAdditionalWgoPartRemove(Ref<WgoPartData> partData) {
    if (!wgoPartsLoaded) return;
    // Matches by record id and takes the first hit, so with two parts of the same id one call
    // removes one of them.
    const Ref<WgoPart> part = additionalWgoParts.Find([&](const Ref<WgoPart>& candidate) {
        return candidate && candidate->GetWgoPartData() && candidate->GetWgoPartData()->id == partData->id;
    });
    if (!part) return;
    // Taken off the list before it is released, so the view does not keep a reference to a part
    // that the pool may hand out again.
    additionalWgoParts.Remove(part);
    WgoPartsDisplay(*this).DestroyOrReleasePart(part, false);
    if (const Ref<WorldZoneData> zone = data->GetWorldZoneData()) zone->NotifyWgoDataChanged();
}

// Bounds

void Wgo::PrecomputeSerializedBounds() {
    // Works from baked data alone, so no part has to be loaded. The stored bounds are relative to
    // the object; ComputeBounds adds the position.
    if (data->HasSerializedBounds()) return;
    const Ref<WgoPartBakedDataCollection> collection = WgoPartBakedDataCollection::Instance();
    const Ref<WgoPartBakedData> mainBaked = collection->Get(GetMainWgoPartAssetId());
    // Without bounds for the main part nothing is stored, as the additional parts alone would give
    // too small a box.
    if (!mainBaked->HasChunkBounds()) return;

    ChunkBoundsPair pair = mainBaked->ChunkBounds();
    for (const Ref<WgoPartData>& part : data->AdditionalWgoPartsData()) {
        const Ref<WgoPartBakedData> baked = collection->Get(part->id);
        // Parts without baked bounds are left out, as they would add nothing useful to the box.
        if (baked->HasChunkBounds()) Enclose(pair, baked->ChunkBounds());
    }
    data->SetSerializedBounds(pair);
}

// One usable box of the two is enough, for example when the one without shadows is empty.
bool WgoPartsDisplay::HasUsableSerializedBounds() const {
    if (!view.data->HasSerializedBounds()) return false;
    const ChunkBoundsPair& pair = view.data->SerializedBounds();
    return IsUsable(pair.withShadows) || IsUsable(pair.withoutShadows);
}

// Tries three sources in turn: the record's stored bounds, a measurement of the loaded parts, and
// a fixed box around the position.
void WgoPartsDisplay::ComputeBounds() {
    const Vector3 position = view.GetTransform()->Position();
    if (HasUsableSerializedBounds()) {
        view.bounds = view.data->SerializedBounds();
        // The shift is made on the view's own copy, so the record's bounds stay relative and can
        // be used again after a move.
        view.bounds.withShadows.center += position;
        view.bounds.withoutShadows.center += position;
    } else if (view.wgoPartsLoaded) {
        view.bounds = ChunkSizeCalculator::CalculateChunkBounds(view.GetSceneObject());
    } else {
        const Bounds fallback(position, Vector3::ONE * 2);
        view.bounds = {fallback, fallback};
        // Logged only if the record has no bounds at all. Bounds that are merely too small lead to
        // the same fallback quietly.
        if (!view.data->HasSerializedBounds()) {
            Log::Error("[Wgo] No baked bounds for [" + view.data->id +
                       "]. Run 'HM2/Bake WgoPartBakedData prefabs for all prefabs'. Using fallback bounds.");
        }
    }
    // Remembers where the bounds were worked out, so GetChunkableData can follow the object
    // without measuring again.
    view.initialBoundsPosition = position;
    view.boundsCalculated = true;
}

BurstableBounds Wgo::GetChunkableData() {
    if (!boundsCalculated) WgoPartsDisplay(*this).ComputeBounds();
    const Bounds chosen = bounds.GetBounds();
    // If the bounds were computed at x = 10 with their centre at 11, and the object now stands at
    // 14, it has moved by 4 and the centre is reported at 15. The size stays the same until the
    // bounds are marked stale.
    const Vector3 moved = GetTransform()->Position() - initialBoundsPosition;
    return {chosen.center + moved, chosen.Size()};
}

// Registration

void Wgo::TryRegisterInChunkManager() {
    // The flag makes repeated calls harmless and tells the unregister method whether there is
    // anything to undo.
    if (registeredInChunker) return;
    const ChunkManagerLayerType layer = LayerOf(data);
    if (layer == ChunkManagerLayerType::DynamicWgo) {
        ChunkManager::Instance()->RegisterDynamicChunkableObject(Ref<IChunkableObject>(this), layer);
    } else {
        ChunkManager::Instance()->RegisterStaticChunkableObject(Ref<IChunkableObject>(this), layer);
    }
    registeredInChunker = true;
}

void Wgo::TryUnregisterInChunkManager() {
    if (!registeredInChunker) return;
    const ChunkManagerLayerType layer = LayerOf(data);
    // The manager may already be gone when a view is taken down. The flag is cleared either way.
    if (const Ref<ChunkManager> manager = ChunkManager::Registered()) {
        if (layer == ChunkManagerLayerType::DynamicWgo) {
            manager->UnregisterDynamicChunkableObject(Ref<IChunkableObject>(this), layer);
        } else {
            manager->UnregisterStaticChunkableObject(Ref<IChunkableObject>(this), layer);
        }
    }
    registeredInChunker = false;
}

// Sets both visibility values directly, past the checks in the usual update methods. The root is
// activated even before spawning is complete, but a refresh has to wait for that and for any
// refresh in progress.
void Wgo::ForceActiveForAnimationChunkFlag() {
    if (!Ref<Wgo>(this)) return;
    isVisible = true;
    chunkVisibilityState = ChunkVisibilityState::Visible;
    if (!GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(true);
    if (spawnCompleted && !refreshVisualsInProgress) RefreshVisuals(false);
}

// From here on the animation flag no longer holds the view active, so hiding takes full effect.
void Wgo::SuppressAnimationChunkFlagForSceneUnload() { suppressAnimationChunkFlag = true; }

// Loading without the pool

Task<Ref<WgoPart>> Wgo::LoadWgoPart(Ref<WgoPartData> partData, bool isMain) {
    std::string id = partData->id;
    if (isMain) {
        const Ref<WGODef> definition = data->Definition();
        // This is the one case that returns null; a template that is missing or has no part gives
        // an empty part instead.
        if (!definition) {
            Log::Error("Can not load main wgo part, Definition is null [" + data->id + "]");
            co_return nullptr;
        }
        // The main part is loaded by the asset id that the definition resolves now, which can
        // differ from the id in its record.
        id = GetMainWgoPartAssetId();
    }
    const std::string path = WgoPartPool::GetAddressableKey(id);
    const AssetHandle handle = Assets::LoadAsync<Template>(path);
    co_await handle.WhenDone();
    const Ref<Template> template_ = handle.Result<Template>();
    Ref<WgoPart> part;
    if (!template_ || !template_->Root()->GetComponent<WgoPart>()) {
        Log::Error("Can't spawn wgo with id [" + id + "] at " + path);
        const Ref<SceneObject> empty = New<SceneObject>("[empty WgoPart] " + id, GetTransform());
        part = empty->AddComponent<WgoPart>();
    } else {
        // Stripped on the template so that copies start without the editor components, and then on
        // the copy itself.
        EditorOnlyComponentStripper::StripCreated(template_->Root());
        part = Instantiate(template_->Root()->GetComponent<WgoPart>(), GetTransform());
        EditorOnlyComponentStripper::StripCreated(part->GetSceneObject());
    }
    part->Init(this);
    // The loaded template is handed on here, where the pooled paths pass nullptr.
    part->InitVisuals(template_, partData, data->Definition());
    if (isMain) {
        mainWgoPart = part;
    } else {
        additionalWgoParts.Add(part);
    }
    MarkBoundsStale();
    co_return part;
}

Task<> Wgo::LoadWgoParts() {
    co_await LoadWgoPart(data->MainWgoPartData(), true);
    // Parts load one after another, the main one first. The snapshot keeps the loop valid if parts
    // are added to or removed from the record while it waits.
    for (const Ref<WgoPartData>& part : data->AdditionalWgoPartsData().Snapshot()) co_await LoadWgoPart(part, false);
}

}  // namespace hollowmere
