// The looks of structures, built at run time from their records: one constructor part per part state, or one merged
// template per stage.

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/WSODef.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/AddressableUtils.h"
#include "game/streaming/pools/BackgroundLoading.h"
#include "game/world/data/WsoRepairablePartData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/ConstructorPartBoundsConfig.h"
#include "game/world/objects/ConstructorPartReplacementConfig.h"
#include "game/world/objects/Wso.h"
#include "game/world/objects/WsoBuildResults.h"

namespace hollowmere {

namespace {

// Settles who owns the handle. On success it joins newLutHandles, whose holder must release it
// later; otherwise it is released here and the part goes without a lut. A load that succeeds but
// yields no texture counts as a failure.
Ref<Texture> AcceptLut(const AssetHandle& handle, List<AssetHandle>& newLutHandles) {
    if (handle.Succeeded()) {
        if (const Ref<Texture> lut = handle.Result<Texture>()) {
            newLutHandles.Add(handle);
            return lut;
        }
    }
    if (handle.IsValid()) AddressableUtils::ReleaseHandle(handle);
    return nullptr;
}

// Flattens the stages into one list, in stage order and then part order: with three parts in stage
// 0 and two in stage 1, index 3 is the first part of stage 1. The list is separate from the
// record's, so a background build can pause while walking it even if the stage lists change. The
// states themselves are shared, and are read when their part is made.
List<Ref<ConstructorPartStateData>> PartStatesOf(const Ref<WsoData>& data) {
    List<Ref<ConstructorPartStateData>> states;
    const Ref<WsoRepairablePartData> repairData = data ? data->GetComponentData<WsoRepairablePartData>() : nullptr;
    if (!repairData) return states;
    for (const Ref<WsoStageData>& stage : repairData->Stages()) {
        for (const Ref<ConstructorPartStateData>& state : stage->PartsData()) states.Add(state);
    }
    return states;
}

// Destroys the whole object, not just the component, since MakeConstructorPart creates one object
// per part.
void DestroyAll(const List<Ref<ConstructorPart>>& parts) {
    for (const Ref<ConstructorPart>& part : parts) {
        if (part) Destroy(part->GetSceneObject());
    }
}

void ReleaseAll(const List<AssetHandle>& handles) {
    for (const AssetHandle& handle : handles) {
        if (handle.IsValid()) AddressableUtils::ReleaseHandle(handle);
    }
}

List<Ref<IChunkableObject>> AsChunkable(const List<Ref<ConstructorPart>>& parts) {
    List<Ref<IChunkableObject>> chunkable;
    for (const Ref<ConstructorPart>& part : parts) chunkable.Add(part);
    return chunkable;
}

}  // namespace

// Leaves the view's own lists untouched. The result owns the new parts and luts until it goes to
// CompleteRuntimePartsRebuild or ReleasePendingRuntimeParts. States that yield no part are
// skipped, so Parts can be shorter than the list of states.
Ref<WsoConstructorPartsBuildResult> Wso::BuildRuntimeConstructorPartsSync() {
    const Ref<WsoConstructorPartsBuildResult> result = New<WsoConstructorPartsBuildResult>();
    for (const Ref<ConstructorPartStateData>& state : PartStatesOf(data)) {
        if (const Ref<ConstructorPart> part = SpawnConstructorPartFromDataSync(state, result->LutHandles)) {
            result->Parts.Add(part);
        }
    }
    return result;
}

Task<Ref<WsoConstructorPartsBuildResult>> Wso::BuildRuntimeConstructorPartsAsync() {
    const Ref<WsoConstructorPartsBuildResult> result = New<WsoConstructorPartsBuildResult>();
    for (const Ref<ConstructorPartStateData>& state : PartStatesOf(data)) {
        // Parts are awaited one after another, which keeps them in the same order as the
        // synchronous build.
        if (const Ref<ConstructorPart> part = co_await SpawnConstructorPartFromDataAsync(state, result)) {
            result->Parts.Add(part);
        }
    }
    co_return result;
}

// The lut handle goes into the caller's list, so the caller must keep that list for as long as the
// part lives.
Ref<ConstructorPart> Wso::SpawnConstructorPartFromDataSync(const Ref<ConstructorPartStateData>& partData,
                                                           List<AssetHandle>& newLutHandles) {
    std::string assetPath;
    std::string lutPath;
    const Ref<ConstructorPart> part = MakeConstructorPart(partData, assetPath, lutPath);
    if (!part) return nullptr;
    if (!lutPath.empty()) {
        const AssetHandle handle = Assets::LoadAsync<Texture>(lutPath);
        handle.WaitForCompletion();
        part->constructorPartChildData->lut = AcceptLut(handle, newLutHandles);
    }
    FinishConstructorPart(part, assetPath);
    return part;
}

// Takes both arguments by value, because a coroutine keeps its own copy of those across a pause,
// while a reference could outlive what it refers to.
Task<Ref<ConstructorPart>> Wso::SpawnConstructorPartFromDataAsync(Ref<ConstructorPartStateData> partData,
                                                                  Ref<WsoConstructorPartsBuildResult> result) {
    std::string assetPath;
    std::string lutPath;
    const Ref<ConstructorPart> part = MakeConstructorPart(partData, assetPath, lutPath);
    if (!part) co_return nullptr;
    if (!lutPath.empty()) {
        const AssetHandle handle = Assets::LoadAsync<Texture>(lutPath);
        co_await handle.WhenDone();
        part->constructorPartChildData->lut = AcceptLut(handle, result->LutHandles);
    }
    FinishConstructorPart(part, assetPath);
    co_return part;
}

// The part's object, placed in the structure, with the model that its state shows now.
Ref<ConstructorPart> Wso::MakeConstructorPart(const Ref<ConstructorPartStateData>& partData, std::string& assetPath,
                                              std::string& lutPath) {
    // The checks that can fail come before the object is created, so a null return leaves nothing
    // behind to destroy. The config may be null here and is passed on as such.
    if (!partData || partData->IsDeleted()) return nullptr;
    const Ref<WSODef> definition = data ? data->Definition() : nullptr;
    const Ref<ConstructorPartReplacementConfig> config = definition ? definition->ReplacementConfig() : nullptr;
    assetPath = partData->GetCurrentAssetPath(config);
    if (assetPath.empty()) return nullptr;
    const Ref<SceneObject> object = New<SceneObject>(partData->GetCurrentModelId(config), GetTransform());
    object->GetTransform()->SetLocalPosition(partData->LocalPosition());
    // Only the x scale comes from the state: a value of -1 gives (-1, 1, 1), a part mirrored left
    // to right.
    object->GetTransform()->SetLocalScale({partData->LocalXScale(), 1, 1});
    const Ref<ConstructorPart> part = object->AddComponent<ConstructorPart>();
    part->constructorPartChildData->pathToObject = assetPath;
    part->constructorPartChildData->canNotBeBaked = true;
    // Emptied first, so that without a config the callers see an empty path and skip the texture
    // load.
    lutPath.clear();
    if (config) config->TryGetLutAssetPath(partData->IsRepaired(), partData->LutName(), lutPath);
    return part;
}

// A fresh part holds no pooled view until streaming shows it.
void Wso::FinishConstructorPart(const Ref<ConstructorPart>& part, const std::string& assetPath) {
    const Ref<ConstructorPartBoundsConfig> boundsConfig = ConstructorPartBoundsConfig::Instance();
    const Ref<Transform> transform = part->GetTransform();
    // The bounds are asked for with the world position and scale, so the part must already be
    // placed under the structure. Missing bounds are logged, and the part is still used.
    const bool found = boundsConfig && boundsConfig->BoundsCollection()->TryGetBounds(
                                           assetPath, transform->Position(), transform->WorldScale(),
                                           part->constructorPartChildData->chunkBounds);
    if (!found) Log::Error("Failed to get chunk bounds for " + assetPath);
    part->UpdateChunkVisibility(false);
}

// Expects the record to have optimized stages and the index to lie within them, which both
// builders make sure of first. A stage without repair data counts as destroyed. The address may be
// empty, and the builders then skip the stage.
std::string Wso::OptimizedStageAddress(int stageIndex) const {
    const WsoOptimizedStageEntry& entry = data->GetComponentData<WsoOptimizedStagesData>()->Stages()[stageIndex];
    const Ref<WsoRepairablePartData> repairData = data->GetComponentData<WsoRepairablePartData>();
    const Ref<WsoStageData> stage = repairData ? repairData->GetStage(stageIndex) : nullptr;
    return stage && stage->IsRepaired() ? entry.repairedPrefabAddress : entry.destroyedPrefabAddress;
}

Ref<WsoOptimizedStagesBuildResult> Wso::BuildOptimizedStagesSync() {
    const Ref<WsoOptimizedStagesBuildResult> result = New<WsoOptimizedStagesBuildResult>();
    if (!IsOptimizedRuntime()) return result;
    const int stageCount = data->GetComponentData<WsoOptimizedStagesData>()->Stages().Count();
    for (int i = 0; i < stageCount; ++i) {
        const std::string address = OptimizedStageAddress(i);
        // A skipped or failed stage leaves no empty entry: if the middle one of three has no
        // address, Instances holds two objects, and the second belongs to stage 2.
        if (address.empty()) continue;
        const AssetHandle handle = Assets::LoadAsync<SceneObject>(address);
        handle.WaitForCompletion();
        if (handle.Succeeded() && handle.Result<SceneObject>()) {
            BuildOptimizedStageInstance(handle, result);
            continue;
        }
        // A load that failed, or gave no object, is released here because no result takes it over;
        // the remaining stages are still built.
        if (handle.IsValid()) AddressableUtils::ReleaseHandle(handle);
        Log::Error("[Wso] Failed to load optimized stage prefab at '" + address + "' for '" + GetSceneObject()->Name() +
                   "'");
    }
    return result;
}

// A shutdown that is asked for holds the build until it is withdrawn; a real quit ends it with what it has.
Task<Ref<WsoOptimizedStagesBuildResult>> Wso::BuildOptimizedStagesAsync() {
    const Ref<WsoOptimizedStagesBuildResult> result = New<WsoOptimizedStagesBuildResult>();
    if (!IsOptimizedRuntime()) co_return result;
    // A weak reference does not keep the view alive during a wait, and shows after a shutdown
    // pause whether it still exists.
    const Weak<Wso> self = this;
    const int stageCount = data->GetComponentData<WsoOptimizedStagesData>()->Stages().Count();
    // The loop has no step of its own, because one path must try the same stage again.
    for (int i = 0; i < stageCount;) {
        const std::string address = OptimizedStageAddress(i);
        if (address.empty()) {
            ++i;
            continue;
        }
        const AssetHandle handle = Assets::LoadAsync<SceneObject>(address);
        co_await handle.WhenDone();
        // The stage just loaded is given back before the wait. If the shutdown is withdrawn,
        // continue leaves i unchanged and the same stage is loaded anew, with its address worked
        // out again in case it was repaired meanwhile.
        if (GameShutdown::IsRequested()) {
            AddressableUtils::ReleaseHandle(handle);
            if (!co_await GameShutdown::WaitForResumeAsync() || !self) co_return result;
            continue;
        }
        if (handle.Succeeded() && handle.Result<SceneObject>()) {
            BuildOptimizedStageInstance(handle, result);
            // The language forbids co_await inside a catch block, so the cancellation is noted
            // here and waited out after it.
            bool cancelled = false;
            try {
                co_await BackgroundLoading::YieldIfNeeded(i + 1, 1);
            } catch (const OperationCanceledException&) {
                cancelled = true;
            }
            // This stage is already in the result, so after a resume the loop goes on to the next
            // one; loading it again would add it twice.
            if (cancelled && (!co_await GameShutdown::WaitForResumeAsync() || !self)) co_return result;
        } else {
            if (handle.IsValid()) AddressableUtils::ReleaseHandle(handle);
            Log::Error("[Wso] Failed to load optimized stage prefab at '" + address + "' for '" +
                       GetSceneObject()->Name() + "'");
        }
        ++i;
    }
    co_return result;
}

// The caller must have checked that the handle holds an object. From here the result owns both the
// instance and the handle.
void Wso::BuildOptimizedStageInstance(const AssetHandle& handle, const Ref<WsoOptimizedStagesBuildResult>& result) {
    const Ref<SceneObject> prefab = handle.Result<SceneObject>();
    EditorOnlyComponentStripper::StripCreated(prefab);
    const Ref<SceneObject> instance = Instantiate(prefab, GetTransform());
    EditorOnlyComponentStripper::StripCreated(instance);
    // Puts the stage at the structure's origin, whatever position the template was saved with.
    instance->GetTransform()->SetLocalPosition(Vector3::ZERO);
    // Instance and handle are added together to keep the two lists parallel.
    result->Instances.Add(instance);
    result->Handles.Add(handle);
}

void Wso::CompleteRuntimePartsRebuild(const Ref<WsoConstructorPartsBuildResult>& result) {
    // Cleared before anything else, so that the rebuild requested at the end can raise it again.
    runtimePartsLoading = false;
    // The view was destroyed or unbound while the build ran, so it has nowhere to put the parts
    // and they are disposed of.
    if (IsDestroyed() || !hasData) return ReleasePendingRuntimeParts(result);
    // The old look goes only now, so it stays in place while the new one is being built. A null
    // result therefore leaves the structure with no parts.
    ClearRuntimeConstructorParts();
    if (result) {
        // The view now owns the parts and handles, so the result must not also be passed to
        // ReleasePendingRuntimeParts.
        runtimeConstructorParts.AddRange(result->Parts);
        loadedLutHandles.AddRange(result->LutHandles);
    }
    if (!runtimeConstructorParts.IsEmpty()) {
        ChunkManager::Instance()->RegisterChunks(AsChunkable(runtimeConstructorParts),
                                                 ChunkManagerLayerType::WsoConstructorParts);
    }
    RebuildSeparableChunks();
    // Comes last, because it may start another build, whose completion clears the parts just
    // registered.
    RequestRebuildAfterCompletion();
}

// Follows the same steps as the constructor part path, except that the instances are neither
// registered as chunks nor followed by a rebuild of the separable ones.
void Wso::CompleteOptimizedStagesLoad(const Ref<WsoOptimizedStagesBuildResult>& result) {
    runtimePartsLoading = false;
    if (IsDestroyed() || !hasData) return ReleasePendingOptimizedStages(result);
    // Clears both kinds of look, so a record that has changed from parts to optimized stages does
    // not show the two together.
    ClearRuntimeConstructorParts();
    if (result) {
        loadedOptimizedInstances.AddRange(result->Instances);
        loadedOptimizedHandles.AddRange(result->Handles);
    }
    RequestRebuildAfterCompletion();
}

// A repair that came in while the build ran.
void Wso::RequestRebuildAfterCompletion() {
    // The request lowers this flag again, so one repair leads to one more build and not to a loop.
    // If neither case below applies, the flag stays up and the next refresh that shows the
    // structure acts on it.
    if (!pendingRuntimePartsRebuild) return;
    if (IsShown()) {
        RequestRuntimePartsRebuild(false);
    } else if (ShouldLoadRuntimeStagesOnSpawn() && chunkVisibilityState == ChunkVisibilityState::Prewarm) {
        RequestRuntimePartsRebuild(true);
    }
}

// For a result that was never handed over; parts that the view already holds are cleared by
// ClearRuntimeConstructorParts.
void Wso::ReleasePendingRuntimeParts(const Ref<WsoConstructorPartsBuildResult>& result) {
    runtimePartsLoading = false;
    if (!result) return;
    DestroyAll(result->Parts);
    ReleaseAll(result->LutHandles);
}

void Wso::ReleasePendingOptimizedStages(const Ref<WsoOptimizedStagesBuildResult>& result) {
    runtimePartsLoading = false;
    if (!result) return;
    for (const Ref<SceneObject>& instance : result->Instances) {
        if (instance) Destroy(instance);
    }
    ReleaseAll(result->Handles);
}

// Drops everything built at run time, of either kind, and can be called with nothing built.
void Wso::ClearRuntimeConstructorParts() {
    ClearOptimizedInstances();
    DestroyAll(runtimeConstructorParts);
    if (const Ref<ChunkManager> manager = ChunkManager::Registered()) {
        // The list is what tells the manager which chunks to drop, so it is emptied only after
        // this call.
        manager->UnregisterChunks(AsChunkable(runtimeConstructorParts), ChunkManagerLayerType::WsoConstructorParts);
    }
    runtimeConstructorParts.Clear();
    // The textures are released after the parts that use them have been destroyed.
    ReleaseLutHandles();
}

void Wso::ClearOptimizedInstances() {
    // Instances go before their handles, because they were made from the templates that the
    // handles hold.
    for (const Ref<SceneObject>& instance : loadedOptimizedInstances) {
        if (instance) Destroy(instance);
    }
    loadedOptimizedInstances.Clear();
    for (const AssetHandle& handle : loadedOptimizedHandles) AddressableUtils::ReleaseHandle(handle);
    loadedOptimizedHandles.Clear();
}

void Wso::ReleaseLutHandles() {
    for (const AssetHandle& handle : loadedLutHandles) AddressableUtils::ReleaseHandle(handle);
    // Emptied so that a second clear does not release the same handles again.
    loadedLutHandles.Clear();
}

}  // namespace hollowmere
