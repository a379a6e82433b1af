#pragma once

#include <functional>
#include <unordered_map>

#include "engine/assets/AssetReference.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class GameSave;
class GameSceneConfig;
class GameSceneData;
class SceneWgoContentPart;
class WgoData;

// The working state of one fixing pass over a loaded save: the save, the game's scenes, an index of the save's world
// objects by identity, and the content parts the fixes borrowed from the scenes. Made after the save was prepared
// for play, so every scene has its cache.
class SaveFixContext {
public:
    struct WgoIndexEntry {
        Ref<GameSceneData> sceneData;
        Ref<WgoData> wgoData;
    };

    struct LoadedContent {
        Ref<SceneWgoContentPart> part;
        Ref<GameSceneData> sceneData;
        Ref<GameSceneConfig> config;
    };

    using WgoMatch = std::function<bool(const Ref<WgoData>&)>;
    using ContentPartVisitor = std::function<bool(const Ref<SceneWgoContentPart>&)>;
    using AssetNameFilter = std::function<bool(const std::string&)>;

    SaveFixContext(Ref<hollowmere::GameSave> gameSave, List<Ref<GameSceneConfig>> gameSceneConfigs);

    const Ref<hollowmere::GameSave>& GameSave() const { return gameSave; }
    const List<Ref<GameSceneConfig>>& GameSceneConfigs() const { return gameSceneConfigs; }

    void RebuildWgoIndex();
    bool TryGetWgo(SGuid uniqueId, Ref<WgoData>& wgoData, Ref<GameSceneData>& sceneData) const;
    bool HasWgo(SGuid uniqueId) const;

    // The nearest object in the horizontal plane within the radius, over every scene; on a tie the first one met.
    bool TryFindWgoByIdNear(std::string_view wgoId, Vector3 origin, float radius, Ref<WgoData>& wgoData,
                            Ref<GameSceneData>& sceneData) const;
    bool TryFindWgoByGroupNear(std::string_view wgoGroup, Vector3 origin, float radius, Ref<WgoData>& wgoData,
                               Ref<GameSceneData>& sceneData) const;
    bool TryFindWgoNear(Vector3 origin, float radius, Ref<WgoData>& wgoData, Ref<GameSceneData>& sceneData,
                        const WgoMatch& match) const;
    static float DistanceXzSq(Vector3 a, Vector3 b);

    void AddWgoData(const Ref<GameSceneData>& sceneData, const Ref<WgoData>& wgoData);
    bool RemoveWgoData(SGuid uniqueId);
    bool MoveWgo(SGuid uniqueId, Vector3 newPosition);
    // The world's lookups by tag follow the change.
    void RetagWgo(const Ref<WgoData>& wgoData, std::string customTag);

    void VisitSceneContentParts(std::string_view sceneId, const AssetNameFilter& includeAssetName,
                                const ContentPartVisitor& visit);
    bool TryGetContentPart(const std::string& assetGuid, Ref<SceneWgoContentPart>& part, Ref<GameSceneData>& sceneData,
                           Ref<GameSceneConfig>& config);
    // Unloads what this pass loaded; content that was loaded before stays.
    void UnloadLoadedContent();

    void WarnAboutDanglingReferences(SGuid uniqueId, std::string_view wgoId) const;

    // Each line starts with "[SaveFixer] ".
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static void RemoveUid(List<SGuid>& uniqueIds, SGuid uniqueId);
    static bool ContainsUid(const List<SGuid>& uniqueIds, SGuid uniqueId);

private:
    void RemoveConveyorSystemLinks(const Ref<WgoData>& wgoData);
    void PrepareDataLayerForRemove(const Ref<GameSceneData>& sceneData, const Ref<WgoData>& wgoData);
    void RemoveOrdersTargetingWgo(const Ref<GameSceneData>& sceneData, SGuid uniqueId);
    void RemoveFromAllNpcLifeSimGroups(const Ref<WgoData>& wgoData);
    void UnlinkRemainingWorkbenchExtensions(const Ref<WgoData>& wgoData);
    static void RemoveFromWorldZonesLive(const Ref<GameSceneData>& sceneData, const Ref<WgoData>& wgoData);
    static void AssignWorldZoneLive(const Ref<GameSceneData>& sceneData, const Ref<WgoData>& wgoData);
    static List<Ref<class WorldZoneData>> GetZonesByDescendingPriority(const Ref<GameSceneData>& sceneData);

    void WarnIfDelayedSpawnReferences(SGuid uniqueId, std::string_view wgoId) const;
    void WarnIfNpcLifeSimulatorReferences(SGuid uniqueId, std::string_view wgoId) const;
    void WarnIfZombieSystemReferences(SGuid uniqueId, std::string_view wgoId) const;
    void WarnIfConveyorSystemReferences(SGuid uniqueId, std::string_view wgoId) const;

    Ref<hollowmere::GameSave> gameSave;
    List<Ref<GameSceneConfig>> gameSceneConfigs;
    std::unordered_map<SGuid, WgoIndexEntry> wgoByUid;
    std::unordered_map<std::string, LoadedContent> contentByGuid;  // by the content asset's GUID text
    List<std::pair<Ref<GameSceneConfig>, AssetReference>> contentLoadedByFixer;
};

}  // namespace hollowmere
