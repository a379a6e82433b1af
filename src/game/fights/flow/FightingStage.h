#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/streaming/chunks/IBakingContext.h"

namespace hollowmere {

class ChunkableObjectComponent;
class BakedChunkableObjectComponentData;

// The stages that a fight sets on its level.
namespace FightingStageIds {
constexpr int PLAYABLE = 2;  // after a defeat, a death or a cancelled pre-fight
constexpr int PRE_FIGHT = 3;
constexpr int FIGHT = 4;
constexpr int WON = 5;
}  // namespace FightingStageIds

// Bit n of a mask stands for stage n (modulo 32); stage 0 matches no mask.
bool StageMaskMatches(int stageMask, int stageId);

// How a level or a stage puts its scenery into chunk streaming and takes it out again; the caller keeps the lists.
namespace FightingStageStreaming {

void Register(const Ref<IBakingContext>& context, const List<Weak<ChunkableObjectComponent>>& gathered,
              List<Ref<BakedChunkableObjectComponentData>>& bakedCache,
              List<Weak<ChunkableObjectComponent>>& registered);
void Unregister(List<Ref<BakedChunkableObjectComponentData>>& bakedCache,
                List<Weak<ChunkableObjectComponent>>& registered);

}  // namespace FightingStageStreaming

// Whether a stage group is shown in one stage.
struct FightingStageData {
    int id = 0;
    bool enabled = false;

    FightingStageData() = default;
    explicit FightingStageData(int stageId) : id(stageId) {}
};

// Scenery that a fighting level shows in some of its stages.
class FightingStage : public Behaviour, public IBakingContext {
public:
    static constexpr int DEFAULT_STAGES_COUNT = 10;

    List<FightingStageData> stagesData;
    bool disabledBakingContext = false;

    const List<FightingStageData>& StagesData() const { return stagesData; }
    bool IsEnabledForStage(int stageId) const;
    // As authored, but a group of spectators stays hidden while spectators are switched off.
    bool ResolveStageEnabled(int stageId) const;
    void ApplyStage(int stageId);
    // The same for the stage of a fresh template instance, whose scenery is gathered anew.
    void ApplyStageFromRuntimeInstance(int stageId);
    int GetStageMask() const;
    void CollectChunkableObjects();
    void ApplyCustomVisibilityDisabled(bool disabled);
    void ForceUnregisterBakingContext();
    List<Ref<BakedChunkableObjectComponentData>> GetBakedData() const override { return bakedData; }

    // For the level tools: stages are baked after their level, and each can be left out of the baking.
    static constexpr int Editor_BakingContextPriority = 5;
    void Editor_SetContextEnableState(bool isActive) { disabledBakingContext = !isActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(FightingStage);

    List<Weak<ChunkableObjectComponent>> chunkableObjects;
    List<Ref<BakedChunkableObjectComponentData>> bakedData;
    List<Ref<BakedChunkableObjectComponentData>> registeredBakedChunkCaches;
    List<Weak<ChunkableObjectComponent>> registeredLiveChunkables;
};

struct FightingStageObjectMapperData {
    std::string id;
    Weak<SceneObject> go;
};

// Names the objects of a stage template that capture point actions look for.
class FightingStageObjectMapper : public Behaviour {
public:
    List<FightingStageObjectMapperData> data;

    bool TryGetObject(std::string_view id, Ref<SceneObject>& obj) const;

private:
    REFLECTED(FightingStageObjectMapper);
};

}  // namespace hollowmere
