/*
 * Creates, binds, streams and repairs the view of a structure whose lasting state lives in its
 * WsoData record. A view gets its record, subscribes to it in Init, and is then registered with
 * the chunk manager, which drives visibility. Visibility, hiding and repair events all end in a
 * decision whether to request a build, which a load manager runs either at once or in the
 * background. Two flags tie these paths together: runtimePartsLoading says a build is in flight,
 * and pendingRuntimePartsRebuild remembers that the look is out of date. DeInit undoes the binding
 * and releases what the view holds.
 */
#include "game/world/objects/Wso.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WSODef.h"
#include "game/foundation/platform/Platform.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/AddressableUtils.h"
#include "game/streaming/pools/WsoLoadManagers.h"
#include "game/town/TownUtils.h"
#include "game/world/data/WsoRepairablePartData.h"
#include "game/world/data/WsoRepairableStage.h"
#include "game/world/data/WsoSerializedBoundsData.h"
#include "game/world/objects/ConstructorPartReplacementService.h"

namespace hollowmere {

REFLECT_ENUM(RuntimeStagesLoadMode);

REFLECT(Wso, Behaviour) {
    FIELD(id);
    FIELD(shouldOptimize);
    FIELD(isOptimized);
    FIELD(optimizedStages);
}

namespace {

Ref<ChunkManager> Chunks() { return ChunkManager::Instance(); }

}  // namespace

// The only way the game makes a structure's view. A missing template still gives a view, with no authored look.
Ref<Wso> Wso::Spawn(const Ref<WsoData>& wsoData, const Ref<Transform>& parentTransform) {
    const std::string address = TEMPLATE_ADDRESS_PREFIX + wsoData->id + TEMPLATE_ADDRESS_SUFFIX;
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(address);
    // Blocks until the load ends, so the caller gets a finished view from this call.
    handle.WaitForCompletion();
    const Ref<SceneObject> prefab = handle.Succeeded() ? handle.Result<SceneObject>() : nullptr;
    Ref<Wso> view;
    if (prefab) {
        EditorOnlyComponentStripper::StripCreated(prefab);
        const Ref<SceneObject> instance = Instantiate(prefab, parentTransform);
        EditorOnlyComponentStripper::StripCreated(instance);
        view = instance->GetComponent<Wso>();
        if (!view) view = instance->AddComponent<Wso>();
        // The view keeps the handle for as long as its instance may use the template; DeInit
        // releases it.
        view->loadedPrefabAsset = handle;
    } else {
        AddressableUtils::ReleaseHandle(handle);
        view = New<SceneObject>(wsoData->id, parentTransform)->AddComponent<Wso>();
        Log::Error("[Wso] Structure [{0}] has no template at [{1}]", wsoData->id, address);
    }
    // Record, id and transform are set before Init and registration, because Init subscribes to
    // the record and the streaming bounds are measured from the transform's position.
    view->data = wsoData;
    view->id = wsoData->id;
    view->GetTransform()->SetPosition(wsoData->Position());
    view->GetTransform()->SetLocalScale(wsoData->Scale());
    // What the stages hold is recorded at the first spawn, since no tool bakes it into the content.
    if (!wsoData->HasRepairablePartData()) view->CollectRepairableStages();
    view->Init();
    view->TryRegisterInChunkManager();
    OnWsoSpawn(view);
    // The subscription made in Init reports later changes only, so the hidden state the record
    // already has is applied by hand.
    view->HandleHiddenChanged(wsoData->IsHidden());
    Log::Message("Spawned Wso with id: {0}", view->id);
    return view;
}

// Binds a view that already stands in the scene. Without a record it makes one from the definition
// named by id, with a new unique id and the transform's position and scale. Unlike the other two
// ways in, it neither registers with the chunk manager nor raises OnWsoSpawn.
void Wso::InitFromScene(std::string worldId) {
    if (!data) {
        const Ref<WSODef> definition = GameBalance::Me()->GetData<WSODef>(id);
        data = New<WsoData>(definition, SGuid::NewGuid(), GetTransform()->Position(), std::move(worldId));
        data->SetScale(GetTransform()->LocalScale());
    }
    CollectRepairableStages();
    Init();
}

// Needs a record beforehand and does nothing but warn without one. The record's position becomes
// the offset plus the transform's position: an offset of (100, 0, 0) and a transform at (5, 0, 2)
// give (105, 0, 2). The transform itself is not moved here.
void Wso::InitFromContentPart(Vector3 globalOffset, std::string gameSceneId) {
    if (!data) {
        Log::Warning("[Wso] InitFromContentPart: data is null on " + GetSceneObject()->Name() + ", skipping");
        return;
    }
    data->SetPosition(globalOffset + GetTransform()->Position());
    data->SetWorldId(std::move(gameSceneId));
    Init();
    TryRegisterInChunkManager();
    OnWsoSpawn(this);
    HandleHiddenChanged(data->IsHidden());
}

void Wso::Init() {
    // Set even when there is no record, so it tells that Init has run. DeInit and
    // RequestRuntimePartsRebuild both do nothing while it is false.
    hasData = true;
    SetIgnoreMultiFlag(ChunkingIgnoreFlag());
    if (!data) return;
    // Subscribed before PrepareForGame, so a change raised during that call would already reach
    // this view. DeInit removes the same two handlers.
    data->OnHiddenStateChanged.Add(this, &Wso::HandleHiddenChanged);
    data->OnRepairStateChanged.Add(this, &Wso::OnRepairStateChanged);
    data->PrepareForGame();
}

// Only structures with a replacement config have stages to repair.
void Wso::CollectRepairableStages() {
    if (data) {
        const Ref<WSODef> definition = data->Definition();
        if (!definition || definition->replacementConfigId.empty()) return;
    }
    // A view without a record still gathers its own stages; only the copy into the record below is
    // skipped.
    repairableStages.Clear();
    for (const Ref<WsoRepairableStage>& stage : GetComponentsInChildren<WsoRepairableStage>(Inactive::Include)) {
        stage->CollectParts();
        repairableStages.Add(stage);
    }
    if (!data) return;
    const Ref<WsoRepairablePartData> repairData = data->GetOrCreateRepairablePartData();
    repairData->ClearStages();
    // The record's stages are written anew in list order, with i passed as the stage index.
    // RepairStage and the optimized build later look stages up by that index.
    for (int i = 0; i < repairableStages.Count(); ++i) {
        if (const Ref<WsoRepairableStage> stage = repairableStages[i]) repairData->AddStage(stage->CreateStageData(i));
    }
}

// Can be called twice: the second call finds hasData false and returns. The flag drops first, so a
// build that still completes afterwards releases its result instead of handing it to this view.
void Wso::DeInit() {
    if (!hasData) return;
    hasData = false;
    if (data) {
        data->OnHiddenStateChanged.Remove(this, &Wso::HandleHiddenChanged);
        data->OnRepairStateChanged.Remove(this, &Wso::OnRepairStateChanged);
        data->Cleanup();
    }
    // Builds are cancelled before the current look is cleared, and both flags are reset so that a
    // later Init starts with no build in flight.
    CancelPendingBuilds();
    runtimePartsLoading = false;
    pendingRuntimePartsRebuild = false;
    ClearSeparableChunks();
    ClearRuntimeConstructorParts();
    // During a quit the template handle is left alone.
    if (loadedPrefabAsset.IsValid() && !GameShutdown::IsQuitting()) {
        AddressableUtils::ReleaseHandle(loadedPrefabAsset);
        loadedPrefabAsset = {};
    }
}

void Wso::OnDestroy() {
    TryUnregisterFromChunkManager();
    DeInit();
}

SGuid Wso::UniqueIdSGuid() const { return data ? data->UniqueId() : SGuid::Empty(); }

std::string Wso::CustomTag() const { return data ? data->CustomTag() : std::string(); }

void Wso::SetCustomTag(std::string value) {
    if (data) data->SetCustomTag(std::move(value));
}

bool Wso::IsVisible() const { return isVisible && !(data && data->IsHidden()); }

// Streaming

void Wso::TryRegisterInChunkManager() {
    // Makes repeated calls harmless; the flag is also what lets TryUnregisterFromChunkManager know
    // there is something to undo.
    if (registeredInChunker) return;
    Chunks()->RegisterStaticChunkableObject(this, ChunkManagerLayerType::StaticWso);
    pendingRuntimePartsRebuild = true;
    registeredInChunker = true;
    // isVisible starts out true, so this call passes the equality check and switches the object
    // off until streaming shows it. It comes before the request below because refreshing an
    // out-of-range view cancels pending builds.
    UpdateChunkVisibility(false);
    EnsureSeparableChunksRegistered();
    if (ShouldLoadRuntimeStagesOnSpawn() && !runtimePartsLoading) {
        RequestRuntimePartsRebuild(!ShouldLoadRuntimeStagesSynchronouslyOnSpawn());
    }
}

void Wso::TryUnregisterFromChunkManager() {
    if (!registeredInChunker) return;
    // Registered() is tested for null, so the view can still be torn down when no manager is
    // there.
    if (const Ref<ChunkManager> manager = ChunkManager::Registered()) {
        manager->UnregisterStaticChunkableObject(this, ChunkManagerLayerType::StaticWso);
    }
    registeredInChunker = false;
}

// The box is worked out once, from the record's serialized bounds if it has them and otherwise
// from the scene object, and then follows the transform. With a centre at x = 10 measured while
// the structure stood at x = 4, a move to x = 7 gives 10 + 7 - 4 = 13. The size stays as first
// measured, so later scaling does not show in it.
BurstableBounds Wso::GetChunkableData() {
    if (!boundsCalculated) {
        const Ref<WsoSerializedBoundsData> serialized =
            data ? data->GetComponentData<WsoSerializedBoundsData>() : nullptr;
        bounds = serialized ? serialized->Bounds() : ChunkSizeCalculator::CalculateChunkBounds(GetSceneObject());
        initialBoundsPosition = GetTransform()->Position();
        boundsCalculated = true;
    }
    const Bounds chosen = bounds.GetBounds();
    return BurstableBounds(chosen.center + GetTransform()->Position() - initialBoundsPosition, chosen.Size());
}

void Wso::UpdateChunkVisibility(bool visible) {
    if (visible == isVisible || IsDestroyed()) return;
    isVisible = visible;
    RefreshVisuals();
}

void Wso::UpdateChunkVisibilityState(ChunkVisibilityState state) {
    if (IsDestroyed()) return;
    // The range state matters only on the paths of RefreshVisuals for a view that is not shown, so
    // a visible one is not refreshed.
    if (state != chunkVisibilityState) chunkVisibilityState = state;
    if (!IsVisible()) RefreshVisuals();
}

bool Wso::IsShown() const { return isVisible && !(data && data->IsHidden()); }

bool Wso::IsUnbuilt() const { return runtimeConstructorParts.IsEmpty() && loadedOptimizedInstances.IsEmpty(); }

bool Wso::NeedsBuild() const { return hasData || pendingRuntimePartsRebuild || IsUnbuilt(); }

// A structure in view is built at once; one near the view in the background; one out of range keeps what it has.
void Wso::RefreshVisuals() {
    if (IsShown()) {
        GetSceneObject()->SetActive(true);
        if (NeedsBuild() && !runtimePartsLoading) RequestRuntimePartsRebuild(false);
        return;
    }
    // The object stays off while it is near, and a build is requested only in the mode that builds
    // before the camera arrives.
    if (chunkVisibilityState == ChunkVisibilityState::Prewarm) {
        GetSceneObject()->SetActive(false);
        if (ShouldLoadRuntimeStagesOnSpawn() && NeedsBuild() && !runtimePartsLoading) RequestRuntimePartsRebuild(true);
        return;
    }
    CancelPendingBuilds();
    // Read before the loading flag is cleared: a build that was cut off must be remembered as
    // owed. Clearing the loading flag then lets the next refresh request it again.
    if (runtimePartsLoading) pendingRuntimePartsRebuild = true;
    runtimePartsLoading = false;
    GetSceneObject()->SetActive(false);
}

// Both managers are asked, without working out which kind of build is in flight. The null checks
// keep a cancel from needing either manager to exist.
void Wso::CancelPendingBuilds() {
    if (const Ref<WsoConstructorPartsLoadManager> parts = WsoConstructorPartsLoadManager::Registered()) {
        parts->CancelRebuild(this);
    }
    if (const Ref<WsoOptimizedStagesLoadManager> stages = WsoOptimizedStagesLoadManager::Registered()) {
        stages->CancelLoad(this);
    }
}

void Wso::RequestRuntimePartsRebuild(bool async) {
    if (!hasData) return;
    // The flags change before the manager is called. If it completes the build within the call,
    // completion must find them set, or runtimePartsLoading would be left true with nothing
    // running. Clearing the pending flag here also means that a repair arriving later raises it
    // afresh.
    runtimePartsLoading = true;
    pendingRuntimePartsRebuild = false;
    if (IsOptimizedRuntime()) {
        WsoOptimizedStagesLoadManager::Instance()->RequestLoad(this, async);
    } else {
        WsoConstructorPartsLoadManager::Instance()->RequestRebuild(this, async);
    }
}

// Decided by the record's component; the view's own isOptimized field plays no part.
bool Wso::IsOptimizedRuntime() const {
    const Ref<WsoOptimizedStagesData> optimized = data ? data->GetComponentData<WsoOptimizedStagesData>() : nullptr;
    return optimized && optimized->IsOptimized();
}

// PS4 overrides the global mode: even with LoadOnlyWhenVisible this returns true there, and the
// spawn build is requested synchronously.
bool Wso::ShouldLoadRuntimeStagesOnSpawn() {
    return ShouldLoadRuntimeStagesSynchronouslyOnSpawn() ||
           GlobalRuntimeStagesLoadMode == RuntimeStagesLoadMode::LoadOnSpawn;
}

bool Wso::ShouldLoadRuntimeStagesSynchronouslyOnSpawn() { return GamePlatformResolver::Current() == GamePlatform::PS4; }

void Wso::HandleHiddenChanged(bool hidden) {
    // Reads the hidden state from the record, not from the argument, which only decides whether
    // the separable chunks are dropped or registered.
    RefreshVisuals();
    if (hidden) {
        ClearSeparableChunks();
    } else {
        EnsureSeparableChunksRegistered();
    }
}

// A build in flight sees the flag when it completes and asks again.
void Wso::OnRepairStateChanged() {
    // Raised even if nothing is requested below, so a repair made out of range is still known when
    // the structure comes back into view.
    pendingRuntimePartsRebuild = true;
    if (runtimePartsLoading) return;
    if (IsShown()) {
        RequestRuntimePartsRebuild(false);
    } else if (chunkVisibilityState == ChunkVisibilityState::Prewarm && ShouldLoadRuntimeStagesOnSpawn()) {
        RequestRuntimePartsRebuild(true);
    }
}

// Repair

void Wso::RepairStage(int stageIndex) {
    if (!data) return;
    const std::string name = GetSceneObject()->Name();
    const Ref<WsoRepairablePartData> repairData = data->GetComponentData<WsoRepairablePartData>();
    if (!repairData) {
        Log::Warning("[Wso] Cannot repair - no WsoRepairablePartData component on " + name);
        return;
    }
    const Ref<ConstructorPartReplacementConfig> config = GetReplacementConfig();
    if (!config) {
        Log::Warning("[Wso] Cannot repair - no replacement config found for " + name);
        return;
    }
    const int repaired = repairData->RepairStage(stageIndex, config);
    // With nothing repaired no event is raised, which spares a rebuild that would show the same
    // look.
    if (repaired < 1) return;
    // Raising the record's event, not calling the handler directly, lets every subscriber hear of
    // it; this view's own rebuild comes back through OnRepairStateChanged.
    data->OnRepairStateChanged();
    Log::Message("[Wso] Repaired {0} parts in stage {1} of {2}", repaired, stageIndex, name);
}

void Wso::RepairAllStages() {
    if (data) TownUtils::RepairHouse(data, -1);
}

void Wso::ResetAllStages() {
    const Ref<WsoRepairablePartData> repairData = data ? data->GetComponentData<WsoRepairablePartData>() : nullptr;
    if (!repairData) return;
    repairData->ResetAllStages();
    data->OnRepairStateChanged();
}

// The definition's config wins. Only without one is the preset read from the first part of stage
// 0, and the result is null when that gives no preset either.
Ref<ConstructorPartReplacementConfig> Wso::GetReplacementConfig() const {
    const Ref<WSODef> definition = data ? data->Definition() : nullptr;
    if (definition) {
        if (const Ref<ConstructorPartReplacementConfig> config = definition->ReplacementConfig()) return config;
    }
    const std::string presetId = GetPresetIdFromStages();
    return presetId.empty() ? nullptr : ConstructorPartReplacementService::GetReplacementConfigForPreset(presetId);
}

std::string Wso::GetPresetIdFromStages() const {
    const Ref<WsoRepairablePartData> repairData = data ? data->GetComponentData<WsoRepairablePartData>() : nullptr;
    const Ref<WsoStageData> stage = repairData ? repairData->GetStage(0) : nullptr;
    if (!stage || stage->PartsData().IsEmpty() || !stage->PartsData().First()) return {};
    const std::string& modelId = stage->PartsData().First()->OriginalModelId();
    const size_t dash = modelId.find('-');
    // A model id of "oak-wall-2" has its first dash at 3 and gives "oak". "wall" has no dash and
    // "-wall" has nothing before it, so both give an empty preset.
    if (dash == std::string::npos || dash == 0) return {};
    return modelId.substr(0, dash);
}

}  // namespace hollowmere
