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

bool Wgo::HasAnimationChunkFlag() const {
    const ChunkingIgnoreFlag* flags = const_cast<Wgo*>(this)->IgnoreMultiFlag();
    return !suppressAnimationChunkFlag && flags && flags->GetFlag(ChunkingIgnoreType::Animation);
}

void Wgo::SetRootActive(bool active) {
    const Ref<SceneObject> object = GetSceneObject();
    if (!active && HasAnimationChunkFlag()) {
        if (!object->IsActiveSelf()) object->SetActive(true);
        return;
    }
    if (object->IsActiveSelf() != active) object->SetActive(active);
}

void Wgo::UpdateChunkVisibility(bool isVisible) { UpdateChunkVisibility(isVisible, false); }

void Wgo::UpdateChunkVisibility(bool visible, bool allowAsyncPartsLoad) {
    if (!Ref<Wgo>(this)) return;
    if (isLiftedForMove) {
        isVisible = visible;
        SetRootActive(false);
        return;
    }
    if (!visible) {
        if (HasAnimationChunkFlag() || !isVisible) return;
        isVisible = false;
    } else if (isVisible) {
        const bool reactivation = spawnCompleted && !GetSceneObject()->IsActiveSelf() && data && !data->IsHidden();
        if (!reactivation) return;
    } else {
        isVisible = true;
    }
    RefreshVisuals(allowAsyncPartsLoad);
}

void Wgo::UpdateChunkVisibilityState(ChunkVisibilityState state) {
    if (!Ref<Wgo>(this)) return;
    if (state != ChunkVisibilityState::Visible && (isLiftedForMove || HasAnimationChunkFlag())) return;
    if (state == chunkVisibilityState) return;

    chunkVisibilityState = state;
    if (state != ChunkVisibilityState::Visible && !isVisible) RefreshVisuals(false);
}

void Wgo::RefreshVisuals(bool allowAsyncPartsLoad) {
    if (refreshVisualsInProgress) {
        if (HasAnimationChunkFlag() && !GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(true);
        return;
    }
    refreshVisualsInProgress = true;
    const ScopeGuard endRefresh([this] { refreshVisualsInProgress = false; });
    RefreshVisualsNow(allowAsyncPartsLoad);
}

void Wgo::RefreshVisualsNow(bool allowAsyncPartsLoad) {
    if (!spawnCompleted || !Ref<Wgo>(this) || !GetSceneObject()) return;
    if (isLiftedForMove) {
        SetRootActive(false);
        return;
    }
    const bool shown = HasAnimationChunkFlag() || (isVisible && data && !data->IsHidden());
    if (shown) {
        if (wgoPartsLoaded) {
            ShowLoadedParts();
        } else {
            LoadPartsForShowing(allowAsyncPartsLoad);
        }
        return;
    }
    HideParts();
}

void Wgo::ShowLoadedParts() {
    GetSceneObject()->SetActive(true);
    if (visualBindingsInitialized) {
        DoCheckDelayedAnimation();
    } else {
        InitVisualBindings();
    }
    if (isVisible) WgoBubbleDisplayHandler::Display(this);
}

void Wgo::LoadPartsForShowing(bool allowAsyncPartsLoad) {
    SetRootActive(false);
    RequestWgoPartsLoad(std::exchange(pendingApplyDefaultState, false), allowAsyncPartsLoad);
    if (!wgoPartsLoaded) return;  // still loading
    if (!visualBindingsInitialized) {
        InitVisualBindings();
        if (!wgoPartsLoaded) return;  // released while the bindings were made
    }
    MarkBoundsStale();
}

void Wgo::HideParts() {
    if (ShouldDelayForCraftHintCompletion()) {
        pendingRefreshAfterCraftHintCompletion = true;
        WgoBubbleDisplayHandler::Hide(this);
        return;
    }
    if (chunkVisibilityState == ChunkVisibilityState::Visible && !isVisible) return;
    if (chunkVisibilityState == ChunkVisibilityState::Prewarm) {
        SetRootActive(false);
        if (!wgoPartsLoaded && !wgoPartsLoading)
            RequestWgoPartsLoad(std::exchange(pendingApplyDefaultState, false), true);
        return;
    }
    CancelPartsLoad();
    SetRootActive(false);
    if (!wgoPartsLoaded) return;
    WgoBubbleDisplayHandler::Hide(this);
    DeInitVisualBindings();
    ReleaseWgoPartsToPool();
    wgoPartsLoaded = false;
}

void Wgo::RequestWgoPartsLoad(bool applyDefault, bool async) {
    if (wgoPartsLoading || wgoPartsLoaded) return;
    wgoPartsLoading = true;
    WgoPartLoadManager::Instance()->RequestLoad(this, applyDefault, async);
}

void Wgo::CancelPartsLoad() {
    WgoPartLoadManager::Instance()->CancelLoad(this);
    wgoPartsLoading = false;
}

// Completing a load

bool Wgo::ShouldKeepIncomingParts(bool& show) const {
    show = false;
    if (!isVisible || !data || data->IsHidden()) return chunkVisibilityState == ChunkVisibilityState::Prewarm;
    if (isLiftedForMove) return chunkVisibilityState == ChunkVisibilityState::Prewarm;
    show = true;
    return true;
}

void Wgo::ReleaseIncomingParts(const Ref<WgoPart>& mainPart, const List<Ref<WgoPart>>& additionalParts) {
    CancelPartsLoad();
    WgoPartLoadManager::ReleaseLoadedParts(mainPart, additionalParts);
}

void Wgo::CompleteVisualPartsLoad(Ref<WgoPart> mainPart, List<Ref<WgoPart>> additionalParts,
                                  List<Ref<WgoPartData>> additionalData, bool applyDefaultWgoPartState) {
    bool show = false;
    if (!ShouldKeepIncomingParts(show) || !data) {
        ReleaseIncomingParts(mainPart, additionalParts);
        return;
    }

    const Ref<WGODef> definition = data->Definition();
    mainWgoPart = mainPart;
    mainWgoPart->InitVisuals(nullptr, data->MainWgoPartData(), definition);
    additionalWgoParts.Clear();
    for (int i = 0; i < additionalParts.Count(); ++i) {
        if (!additionalParts[i]) continue;
        additionalParts[i]->InitVisuals(nullptr, additionalData.HasIndex(i) ? additionalData[i] : nullptr, definition);
        additionalWgoParts.Add(additionalParts[i]);
    }

    if (show) {
        GetSceneObject()->SetActive(true);
        InitVisualBindings();
    }
    wgoPartsLoaded = true;
    wgoPartsLoading = false;
    ReinitBalanceRelatedStuff();
    UpdateWgoPartState(applyDefaultWgoPartState);
    TryBindAnimationComponent();
    DoCheckDelayedAnimation();
    ApplyZombieAnimationStateAfterWgoPartState();
    MarkBoundsStale();

    if (!show) return;
    if (isVisible) WgoBubbleDisplayHandler::Display(this);
    UpdateDropPoint();
}

void Wgo::HandleVisualPartsLoadFailed() { wgoPartsLoading = false; }

std::string Wgo::GetMainWgoPartAssetId() const {
    const Ref<WGODef> definition = data->Definition();
    return definition ? definition->ResolveAssetId(data->id, data) : data->id;
}

void Wgo::UpdateWgoPartState(bool applyDefault) {
    const Ref<WgoPartData> mainRecord = data->MainWgoPartData();
    if (mainWgoPart) {
        if (applyDefault || !mainRecord || mainRecord->variationId.empty()) {
            mainWgoPart->ApplyWgoPartState();
        } else {
            mainWgoPart->ApplyWgoPartState(mainRecord->variationId, mainRecord->rotationIndex);
        }
    }
    for (const Ref<WgoPart>& part : additionalWgoParts) part->ApplyWgoPartState();

    data->RefreshCustomNavMeshCutUnit();
    if (data->isTempObject) {
        for (const Ref<GraphCustomNavMeshCutUnit>& cut :
             GetSceneObject()->GetComponentsInChildren<GraphCustomNavMeshCutUnit>(Inactive::Include))
            cut->SetEnabled(false);
    }
}

// Giving parts back

void Wgo::ReleaseWgoPart(const Ref<WgoPart>& part) {
    part->KillPhysicsCollAnimTween();
    data->OnReleaseWgoPartToPool();
    WgoPartPool::Instance()->Release(part->PooledAddressableKey(), part);
}

void Wgo::DestroyOrReleasePart(const Ref<WgoPart>& part, bool withFightingAgent) {
    if (!part) return;
    if (part->PooledAddressableKey().empty() || data->isTempObject) {
        Destroy(part->GetSceneObject());
        return;
    }
    if (withFightingAgent) {
        if (const Ref<FightingAgent> agent = part->GetComponent<FightingAgent>()) agent->DeInitForPool();
    }
    ReleaseWgoPart(part);
}

void Wgo::ReleaseWgoPartsToPool() {
    if (mainWgoPart && !mainWgoPart->PooledAddressableKey().empty()) {
        if (const Ref<FightingAgent> agent = mainWgoPart->GetComponent<FightingAgent>()) agent->DeInitForPool();
        ReleaseWgoPart(mainWgoPart);
    }
    mainWgoPart = nullptr;
    for (const Ref<WgoPart>& part : additionalWgoParts.Snapshot()) {
        if (part && !part->PooledAddressableKey().empty()) ReleaseWgoPart(part);
    }
    additionalWgoParts.Clear();
}

void Wgo::DestroyParts() {
    DestroyOrReleasePart(std::exchange(mainWgoPart, nullptr), true);
    ReleaseAdditionalWgoParts();
}

void Wgo::ReleaseAdditionalWgoParts() {
    const List<Ref<WgoPart>> parts = std::exchange(additionalWgoParts, {});
    for (const Ref<WgoPart>& part : parts) DestroyOrReleasePart(part, false);
}

// Swapping the main part

void Wgo::UpdateViewAsset() {
    if (!data || !data->Definition()) return;
    const Ref<WgoPartData> oldRecord = data->MainWgoPartData();
    if (oldRecord && GetMainWgoPartAssetId() == oldRecord->id) return;

    data->ReCreateMainWgoPartData(oldRecord ? oldRecord->rotationIndex : -1);
    if (wgoPartsLoaded) {
        SwapMainWgoPart();
    } else if (wgoPartsLoading) {
        CancelPartsLoad();
        RequestWgoPartsLoad(std::exchange(pendingApplyDefaultState, false), false);
    }
}

void Wgo::SwapMainWgoPart() {
    WgoBubbleDisplayHandler::Hide(this);
    DeInitVisualBindings();
    DestroyOrReleasePart(std::exchange(mainWgoPart, nullptr), true);

    const Ref<WgoPartData> mainRecord = data->MainWgoPartData();
    mainWgoPart = WgoPartPool::Instance()->GetSync(WgoPartPool::GetAddressableKey(mainRecord->id), this);
    if (!mainWgoPart) {
        wgoPartsLoaded = false;
        ReleaseAdditionalWgoParts();
        wgoPartsLoading = false;
        return;
    }

    mainWgoPart->InitVisuals(nullptr, mainRecord, data->Definition());
    const bool show = isVisible && !data->IsHidden();
    if (show) {
        GetSceneObject()->SetActive(true);
        InitVisualBindings();
    }
    UpdateWgoPartState(false);
    TryBindAnimationComponent();
    DoCheckDelayedAnimation();
    ApplyZombieAnimationStateAfterWgoPartState();

    data->ClearSerializedBounds();
    MarkBoundsStale();
    PrecomputeSerializedBounds();
    data->RewriteGdPointsData({});
    RegisterGDPointsFromBakedData();

    if (!show) return;
    if (isVisible) WgoBubbleDisplayHandler::Display(this);
    UpdateDropPoint();
}

// Parts added and removed while playing

void Wgo::HandleAdditionalWgoPartAdd(Ref<WgoPartData> partData) { AddAdditionalWgoPart(std::move(partData)); }

Task<> Wgo::AddAdditionalWgoPart(Ref<WgoPartData> partData) {
    if (!wgoPartsLoaded || wgoPartsLoading) co_return;
    const Ref<WgoPart> part =
        co_await WgoPartPool::Instance()->GetAsync(WgoPartPool::GetAddressableKey(partData->id), this);

    const bool wanted = wgoPartsLoaded && !wgoPartsLoading && isVisible && data && !data->IsHidden();
    if (!wanted) {
        if (part && !part->PooledAddressableKey().empty()) ReleaseWgoPart(part);
        co_return;
    }
    if (part) {
        part->InitVisuals(nullptr, partData, data->Definition());
        additionalWgoParts.Add(part);
        part->ApplyWgoPartState();
    }
    if (const Ref<WorldZoneData> zone = data->GetWorldZoneData()) zone->NotifyWgoDataChanged();
}

void Wgo::HandleAdditionalWgoPartRemove(Ref<WgoPartData> partData) {
    if (!wgoPartsLoaded) return;
    const Ref<WgoPart> part = additionalWgoParts.Find([&](const Ref<WgoPart>& candidate) {
        return candidate && candidate->GetWgoPartData() && candidate->GetWgoPartData()->id == partData->id;
    });
    if (!part) return;
    additionalWgoParts.Remove(part);
    DestroyOrReleasePart(part, false);
    if (const Ref<WorldZoneData> zone = data->GetWorldZoneData()) zone->NotifyWgoDataChanged();
}

// Bounds

void Wgo::PrecomputeSerializedBounds() {
    if (data->HasSerializedBounds()) return;
    const Ref<WgoPartBakedDataCollection> collection = WgoPartBakedDataCollection::Instance();
    const Ref<WgoPartBakedData> mainBaked = collection->Get(GetMainWgoPartAssetId());
    if (!mainBaked->HasChunkBounds()) return;

    ChunkBoundsPair pair = mainBaked->ChunkBounds();
    for (const Ref<WgoPartData>& part : data->AdditionalWgoPartsData()) {
        const Ref<WgoPartBakedData> baked = collection->Get(part->id);
        if (baked->HasChunkBounds()) Enclose(pair, baked->ChunkBounds());
    }
    data->SetSerializedBounds(pair);
}

bool Wgo::HasUsableSerializedBounds() const {
    if (!data->HasSerializedBounds()) return false;
    const ChunkBoundsPair& pair = data->SerializedBounds();
    return IsUsable(pair.withShadows) || IsUsable(pair.withoutShadows);
}

void Wgo::ComputeBounds() {
    const Vector3 position = GetTransform()->Position();
    if (HasUsableSerializedBounds()) {
        bounds = data->SerializedBounds();
        bounds.withShadows.center += position;
        bounds.withoutShadows.center += position;
    } else if (wgoPartsLoaded) {
        bounds = ChunkSizeCalculator::CalculateChunkBounds(GetSceneObject());
    } else {
        const Bounds fallback(position, Vector3::ONE * 2);
        bounds = {fallback, fallback};
        if (!data->HasSerializedBounds()) {
            Log::Error("[Wgo] No baked bounds for [" + data->id +
                       "]. Run 'HM2/Bake WgoPartBakedData prefabs for all prefabs'. Using fallback bounds.");
        }
    }
    initialBoundsPosition = position;
    boundsCalculated = true;
}

BurstableBounds Wgo::GetChunkableData() {
    if (!boundsCalculated) ComputeBounds();
    const Bounds chosen = bounds.GetBounds();
    const Vector3 moved = GetTransform()->Position() - initialBoundsPosition;
    return {chosen.center + moved, chosen.Size()};
}

// Registration

void Wgo::TryRegisterInChunkManager() {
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
    if (const Ref<ChunkManager> manager = ChunkManager::Registered()) {
        if (layer == ChunkManagerLayerType::DynamicWgo) {
            manager->UnregisterDynamicChunkableObject(Ref<IChunkableObject>(this), layer);
        } else {
            manager->UnregisterStaticChunkableObject(Ref<IChunkableObject>(this), layer);
        }
    }
    registeredInChunker = false;
}

void Wgo::ForceActiveForAnimationChunkFlag() {
    if (!Ref<Wgo>(this)) return;
    isVisible = true;
    chunkVisibilityState = ChunkVisibilityState::Visible;
    if (!GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(true);
    if (spawnCompleted && !refreshVisualsInProgress) RefreshVisuals(false);
}

void Wgo::SuppressAnimationChunkFlagForSceneUnload() { suppressAnimationChunkFlag = true; }

// Loading without the pool

Task<Ref<WgoPart>> Wgo::LoadWgoPart(Ref<WgoPartData> partData, bool isMain) {
    std::string id = partData->id;
    if (isMain) {
        const Ref<WGODef> definition = data->Definition();
        if (!definition) {
            Log::Error("Can not load main wgo part, Definition is null [" + data->id + "]");
            co_return nullptr;
        }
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
        EditorOnlyComponentStripper::StripCreated(template_->Root());
        part = Instantiate(template_->Root()->GetComponent<WgoPart>(), GetTransform());
        EditorOnlyComponentStripper::StripCreated(part->GetSceneObject());
    }
    part->Init(this);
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
    for (const Ref<WgoPartData>& part : data->AdditionalWgoPartsData().Snapshot()) co_await LoadWgoPart(part, false);
}

}  // namespace hollowmere
