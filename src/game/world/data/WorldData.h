#pragma once

#include "game/foundation/GameRes.h"
#include "game/world/data/WgoDataCache.h"

namespace hollowmere {

class BuildingDef;
class GameSceneConfig;
class GameSceneData;
class GdPointsData;
class SceneWgoContentData;
class SceneWgoContentPart;
class WispController;
class WispData;
class WorldZoneData;
class WorldZonePrebuiltWgoParams;

// The persistent world of a save, and the one way to find, add, remove and move what stands in it.
// Lookups are silent. An operation that names a missing scene logs an error and does nothing.
class WorldData : public Object {
public:
    using SceneConfigs = List<Ref<GameSceneConfig>>;

    // Both give the dock's owner, then its occupant.
    static inline Event<SGuid, SGuid> OnDockPointHasToBeDisabled;
    static inline Event<SGuid, SGuid> OnDockPointFreed;

    List<Ref<GameSceneData>> gameSceneDataList;
    Ref<GdPointsData> gdPointsData;
    List<Ref<WispData>> wispDataList;

    WorldData();

    void PrepareForGame();
    void UnPrepareFromGame();

    // Builds the cache if there is none yet.
    const Ref<WgoDataCache>& Cache();
    bool HasCache() const { return static_cast<bool>(cache); }
    void TryInitCache();

    // Scenes
    Ref<GameSceneData> GetGameSceneDataById(std::string_view id) const;
    bool TryGetGameSceneDataById(std::string_view id, Ref<GameSceneData>& gameSceneData) const;
    void AddGameSceneData(Ref<GameSceneData> data);
    List<std::string> LoadedScenes() const;
    Ref<WorldZoneData> GetWorldZoneDataById(std::string_view id) const;

    // Changing objects
    virtual void AddWgoData(Ref<WgoData> wgoData);
    void AddWgoData(Ref<WgoData> wgoData, bool recheckVisibilityOnSpawn);
    bool AddWgoData(std::string wgoId, Vector3 position, std::string_view gameSceneId, std::string customTag,
                    Ref<WgoData>& wgoData, bool recheckVisibilityOnSpawn = false);
    virtual void RemoveWgoDataFromGameScene(Ref<WgoData> wgoData, bool clearCraftComponent = true);
    void RemoveWgoDataFromGameScene(SGuid sGuid);
    // Returns the new object, which has a unique id of its own and the old one's spawn stages.
    Ref<WgoData> ReplaceWgoData(Ref<WgoData> wgoData, std::string newWgoId);
    // The same object goes on under another definition.
    void ChangeWgoData(Ref<WgoData> wgoData, std::string newWgoId);
    // A negative rotation index keeps the part's state.
    void RelocateWgoData(Ref<WgoData> wgoData, Vector3 position, std::string variationId = {}, int rotationIndex = -1);
    void MoveWgoDataToAnotherGameScene(Ref<WgoData> wgoData, std::string gameSceneIdTo);

    // Finding objects. The lists are live: walk a Snapshot() to remove what they hold.
    Ref<WgoData> GetWgoData(const SGuid& sGuid);
    Ref<WgoData> GetWgoData(std::string_view id);
    bool TryGetWgoData(std::string_view wgoId, Ref<WgoData>& foundWgoData, Ref<GameSceneData>& foundGameScene);
    // An empty list when there is no such object.
    Ref<WgoDataList> GetWgoDataList(std::string_view id);
    Ref<WgoData> GetWgoDataByCustomTag(std::string_view customTag);
    // The nearest on the ground plane.
    Ref<WgoData> GetWgoDataByCustomTagNear(std::string_view customTag, Vector3 position, float radius);
    // These two give no list at all when there is no such object.
    Ref<WgoDataList> GetWgoDataListByCustomTag(std::string_view customTag);
    Ref<WgoDataList> GetWgoDataListByGroup(std::string_view wgoGroup);

    // Structures
    void AddWsoData(Ref<WsoData> data);
    bool AddWsoData(std::string defId, Vector3 position, std::string_view gameSceneId, Ref<WsoData>& wsoData);
    void RemoveWsoDataFromGameScene(Ref<WsoData> wsoData);
    void RemoveWsoDataFromGameScene(SGuid sGuid);
    Ref<WsoData> GetWsoData(const SGuid& sGuid);
    List<Ref<WsoData>> GetWsoDataByDefId(std::string_view defId);
    Ref<WsoData> GetWsoDataByCustomTag(std::string_view customTag);
    // No list when no structure has the tag.
    Ref<WsoDataList> GetWsoDataListByCustomTag(std::string_view customTag);
    const List<Ref<WsoData>>& GetWsoDataForScene(std::string_view worldId) const;

    // Wisps. An empty scene id stands for the entry scene.
    Ref<WispData> GetOrCreateWispData(const Ref<WispController>& wispController, std::string gameSceneId = {});
    // None where the world has no scene to put a new record in.
    Ref<WgoData> GetWgoDataForWisp(const Ref<WispController>& wispController);
    // The record a wisp already has, making none.
    Ref<WgoData> FindWgoDataForWisp(std::string_view wispId);

    // For objects that stand built from the start. The rules run once for each object while the world is in memory.
    bool TryExecutePrebuiltWgoAfterBuildingExpressions(Ref<WgoData> wgoData, Ref<BuildingDef> buildingDef);
    bool TryExecutePrebuiltWgoAfterBuildingExpressions(Ref<WgoData> wgoData,
                                                       const Ref<WorldZonePrebuiltWgoParams>& prebuiltWgoParam);

    // World-wide values
    const GameRes& AllGameRes() const { return worldGameRes; }
    float GetGameRes(std::string_view id);
    int GetGameResInt(std::string_view id);
    bool IsGameResEmpty();
    void SetGameRes(std::string_view id, float value);
    void SetGameRes(const GameRes& gameRes);
    void AddGameRes(std::string_view id, float value);
    void AddGameRes(const GameRes& gameRes);
    void SubGameRes(std::string_view id, float value);
    void MultiplyGameRes(std::string_view id, float value);

    static void NotifyDockPointHasToBeDisabled(SGuid parent, SGuid whoWasStayed);
    static void NotifyDockPointFreed(SGuid parent, SGuid whoFreesIt);

    // Authored content
    void InitFromSceneConfigs(const SceneConfigs& configs);
    void AddMissingConditionalContent(const SceneConfigs& configs);
    void AddContentDataFromConfig(Ref<GameSceneData> sceneData, Ref<GameSceneConfig> gameSceneConfig,
                                  Ref<SceneWgoContentData> sceneWgoContentData);
    bool HasAnyContentObject(const Ref<SceneWgoContentPart>& contentPart);
    void UnloadContentData(Ref<GameSceneConfig> config, Ref<GameSceneData> sceneData, std::string contentName);
    void DeInitDataFromConfig(Ref<GameSceneData> sceneData, Ref<SceneWgoContentData> sceneWgoContentData);

    // These give the configuration that lists the content even when its scene does not exist yet.
    bool TryGetGameSceneDataForContent(const std::string& contentName, Ref<GameSceneData>& sceneData,
                                       Ref<GameSceneConfig>& config) const;
    bool TryGetGameSceneDataForContentGuid(const std::string& assetGuid, Ref<GameSceneData>& sceneData,
                                           Ref<GameSceneConfig>& config) const;
    bool TryGetGameSceneDataForContentGuid(const std::string& assetGuid, const SceneConfigs& configs,
                                           Ref<GameSceneData>& sceneData, Ref<GameSceneConfig>& config) const;

    static void CreateGameSceneDataFromConfig(Ref<GameSceneData> sceneData, Ref<GameSceneConfig> gameSceneConfig,
                                              const List<Ref<SceneWgoContentData>>& sceneWgoContentDatas);
    static void AddDataToSceneFromContentData(Ref<GameSceneData> sceneData,
                                              Ref<SceneWgoContentData> sceneWgoContentData, Vector3 offset);
    static void TryAddFightingLevel(const Ref<GameSceneData>& sceneData, const Ref<SceneWgoContentPart>& contentPart);
    static bool ShouldKeepContentInstance(const Ref<SceneWgoContentPart>& contentPart);

private:
    REFLECTED(WorldData);

    Ref<GameSceneData> AddSceneFor(const Ref<GameSceneConfig>& config);
    Ref<GameSceneData> SceneOrError(std::string_view id) const;
    Ref<WispData> FindWispData(std::string_view wispId) const;

    GameRes worldGameRes;
    OrderedSet<SGuid> prebuiltWgoAfterBuildingExpressionExecuted;
    Ref<WgoDataCache> cache;
};

}  // namespace hollowmere
