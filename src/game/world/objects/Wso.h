#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

class WsoConstructorPartsBuildResult;
class WsoData;
class WsoOptimizedStagesBuildResult;

// The view of a static structure.
class Wso : public Behaviour, public IChunkableObject, public IChunkVisibilityStateReceiver {
public:
    static Ref<Wso> Spawn(const Ref<WsoData>& wsoData, const Ref<Transform>& parentTransform);
    bool RegisteredInChunker() const;
    void SetRegisteredInChunker(bool value);
    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibilityState(ChunkVisibilityState state) override;
    void UpdateChunkVisibility(bool isVisible) override;

    Ref<WsoConstructorPartsBuildResult> BuildRuntimeConstructorPartsSync();
    Task<Ref<WsoConstructorPartsBuildResult>> BuildRuntimeConstructorPartsAsync();
    void CompleteRuntimePartsRebuild(const Ref<WsoConstructorPartsBuildResult>& result);
    void ReleasePendingRuntimeParts(const Ref<WsoConstructorPartsBuildResult>& result);
    Ref<WsoOptimizedStagesBuildResult> BuildOptimizedStagesSync();
    Task<Ref<WsoOptimizedStagesBuildResult>> BuildOptimizedStagesAsync();
    void CompleteOptimizedStagesLoad(const Ref<WsoOptimizedStagesBuildResult>& result);
    void ReleasePendingOptimizedStages(const Ref<WsoOptimizedStagesBuildResult>& result);
};

}  // namespace hollowmere
