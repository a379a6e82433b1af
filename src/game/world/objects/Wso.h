#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/foundation/UniqueId.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"
#include "game/streaming/chunks/IChunkableObject.h"
#include "game/world/data/WsoOptimizedStagesData.h"

namespace hollowmere {

class ConstructorPart;
class ConstructorPartReplacementConfig;
class ConstructorPartStateData;
class WsoConstructorPartsBuildResult;
class WsoData;
class WsoOptimizedStagesBuildResult;
class WsoRepairableStage;
class WsoSeparableChunksData;

// When structures build their looks: as soon as they are spawned, or only once the camera shows them.
enum class RuntimeStagesLoadMode { LoadOnSpawn = 0, LoadOnlyWhenVisible = 1 };

// The view of a static structure: a house, a ruin, a wall. It builds its look from its record at run time, so that a
// repair shows at once, and keeps its object active only while streaming shows it.
class Wso : public Behaviour,
            public IChunkableObject,
            public IChunkVisibilityStateReceiver,
            public UniqueIdSystem::IUniqueIdUser {
public:
    static constexpr const char* TEMPLATE_ADDRESS_PREFIX = "Assets/AddressableAssets/WSOs/";
    static constexpr const char* TEMPLATE_ADDRESS_SUFFIX = ".prefab";

    static inline Event<Ref<Wso>> OnWsoSpawn;
    static inline RuntimeStagesLoadMode GlobalRuntimeStagesLoadMode = RuntimeStagesLoadMode::LoadOnSpawn;

    std::string id;                                // of the structure's definition
    List<WsoOptimizedStageEntry> optimizedStages;  // for the tools; the game reads the record's
    bool isOptimized = false;                      // for the tools only

    // Creation and binding (Wso.cpp)

    static Ref<Wso> Spawn(const Ref<WsoData>& wsoData, const Ref<Transform>& parentTransform);
    void InitFromScene(std::string worldId);
    void InitFromContentPart(Vector3 globalOffset, std::string gameSceneId);
    void Init();
    void DeInit();
    void CollectRepairableStages();

    Ref<WsoData> Data() const { return data; }
    bool HasData() const { return hasData; }
    SGuid UniqueIdSGuid() const;
    // Empty without a record; setting it without one does nothing.
    std::string CustomTag() const;
    void SetCustomTag(std::string value);
    bool ShouldOptimize() const { return shouldOptimize; }
    const List<Weak<WsoRepairableStage>>& RepairableStages() const { return repairableStages; }
    const List<Ref<ConstructorPart>>& RuntimeConstructorParts() const { return runtimeConstructorParts; }
    bool IsVisible() const;
    bool RegisteredInChunker() const { return registeredInChunker; }
    void SetRegisteredInChunker(bool value) { registeredInChunker = value; }

    // Streaming

    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;
    // For the developer tools: the box that streaming uses, in cyan.
    void UpdateChunkVisibilityState(ChunkVisibilityState state) override;

    // Repair

    void RepairStage(int stageIndex);
    void RepairAllStages();
    void ResetAllStages();
    Ref<ConstructorPartReplacementConfig> GetReplacementConfig() const;
    // The preset of the first part's model: the text before its first dash; empty when there is none.
    std::string GetPresetIdFromStages() const;

    // Rebuilds

    void RequestRuntimePartsRebuild(bool async);
    bool IsOptimizedRuntime() const;
    static bool ShouldLoadRuntimeStagesOnSpawn();
    static bool ShouldLoadRuntimeStagesSynchronouslyOnSpawn();
    static bool ShouldLoadRuntimeStagesInPrewarm() { return ShouldLoadRuntimeStagesOnSpawn(); }

    // Builds of the look (WsoBuilds.cpp)

    Ref<WsoConstructorPartsBuildResult> BuildRuntimeConstructorPartsSync();
    Task<Ref<WsoConstructorPartsBuildResult>> BuildRuntimeConstructorPartsAsync();
    Ref<ConstructorPart> SpawnConstructorPartFromDataSync(const Ref<ConstructorPartStateData>& partData,
                                                          List<AssetHandle>& newLutHandles);
    Task<Ref<ConstructorPart>> SpawnConstructorPartFromDataAsync(Ref<ConstructorPartStateData> partData,
                                                                 Ref<WsoConstructorPartsBuildResult> result);
    Ref<WsoOptimizedStagesBuildResult> BuildOptimizedStagesSync();
    Task<Ref<WsoOptimizedStagesBuildResult>> BuildOptimizedStagesAsync();
    void BuildOptimizedStageInstance(const AssetHandle& handle, const Ref<WsoOptimizedStagesBuildResult>& result);
    void CompleteRuntimePartsRebuild(const Ref<WsoConstructorPartsBuildResult>& result);
    void ReleasePendingRuntimeParts(const Ref<WsoConstructorPartsBuildResult>& result);
    void CompleteOptimizedStagesLoad(const Ref<WsoOptimizedStagesBuildResult>& result);
    void ReleasePendingOptimizedStages(const Ref<WsoOptimizedStagesBuildResult>& result);
    void ClearRuntimeConstructorParts();
    void ClearOptimizedInstances();
    void ReleaseLutHandles();

    // Separable chunks (WsoSeparableChunks.cpp)

    void EnsureSeparableChunksRegistered();
    void ClearSeparableChunks();
    void RebuildSeparableChunks();
    bool SeparableChunksMatchData(const Ref<WsoSeparableChunksData>& source) const;
    static std::string GetBakedSignature(std::string_view path, int index);
    static std::string GetConstructorPartSignature(std::string_view path, int index);

protected:
    void OnDestroy() override;

private:
    REFLECTED(Wso);

    // Wso.cpp
    void TryRegisterInChunkManager();
    void TryUnregisterFromChunkManager();
    void RefreshVisuals();
    bool IsShown() const;
    bool IsUnbuilt() const;
    bool NeedsBuild() const;
    void CancelPendingBuilds();
    void HandleHiddenChanged(bool hidden);
    void OnRepairStateChanged();

    // WsoBuilds.cpp
    Ref<ConstructorPart> MakeConstructorPart(const Ref<ConstructorPartStateData>& partData, std::string& assetPath,
                                             std::string& lutPath);
    void FinishConstructorPart(const Ref<ConstructorPart>& part, const std::string& assetPath);
    std::string OptimizedStageAddress(int stageIndex) const;
    void RequestRebuildAfterCompletion();

    bool shouldOptimize = false;  // for the tools only
    Ref<WsoData> data;
    List<Weak<WsoRepairableStage>> repairableStages;
    List<Ref<ConstructorPart>> runtimeConstructorParts;
    List<AssetHandle> loadedLutHandles;
    List<Ref<SceneObject>> loadedOptimizedInstances;
    List<AssetHandle> loadedOptimizedHandles;
    bool isVisible = true;
    bool hasData = false;
    ChunkBoundsPair bounds;
    bool boundsCalculated = false;
    Vector3 initialBoundsPosition;
    AssetHandle loadedPrefabAsset;
    bool registeredInChunker = false;
    bool runtimePartsLoading = false;
    bool pendingRuntimePartsRebuild = false;
    ChunkVisibilityState chunkVisibilityState = ChunkVisibilityState::OutOfRange;
    List<Ref<IChunkableObject>> separableChunks;
};

}  // namespace hollowmere
