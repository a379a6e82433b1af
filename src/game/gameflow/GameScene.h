#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class BakedChunkableObjectComponentData;
class ChunkableObjectComponent;
class ConstructorPart;
class DropData;
class DropView;
class FightingLevel;
class GameSceneConfig;
class GameSceneData;
class GameSceneLinksCollection;
class GDPoint;
class IChunkableObject;
class Item;
class SceneWaypointContent;
class SceneWgoContentPart;
class Wgo;
class WgoData;
class WorldZone;
class WorldZoneData;
class Wso;
class WsoData;

// The root of a game scene. It spawns the views of the scene's data and keeps them in step with it.
class GameScene : public Behaviour {
public:
    static constexpr int MAX_OBJ_SPAWN_COUNT_PER_FRAME = 50;

    std::string id;  // also the name of the scene, of its config and of its data
    Ref<GameSceneData> gameSceneData;
    Weak<GameSceneLinksCollection> gameSceneLinksCollection;
    Weak<SceneWaypointContent> waypointContent;
    Ref<GameSceneConfig> gameSceneConfig;
    List<Weak<ChunkableObjectComponent>> chunkComponents;
    List<Weak<ConstructorPart>> constructorParts;
    List<Ref<BakedChunkableObjectComponentData>> bakedChunkableObjectComponentDatas;

    // The view of a world object in any loaded scene.
    static Ref<Wgo> GetWgoViewGlobal(const SGuid& uniqueId);
    static void ClearGlobalCaches();
    static void ClearGlobalWgoViewCache();
    static void RedrawWgosWithInteractionEvents();

    const std::string& Id() const { return id; }
    Ref<GameSceneConfig> GetGameSceneConfig() const { return gameSceneConfig; }
    Ref<GameSceneData> GetGameSceneData() const { return gameSceneData; }
    const List<Ref<GDPoint>>& SceneGdPoints() const { return sceneGdPoints; }
    bool IsStartCompleted() const { return isStartCompleted; }
    bool IsInitialized() const { return static_cast<bool>(gameSceneData); }
    bool IsReady() const { return isStartCompleted && isStartSuccessful && IsInitialized(); }
    bool DisableUnloadOnTeleport() const;
    List<Ref<Wgo>> Wgos() const;

    // Adds the object to the world and gives its view; none when it belongs to another scene.
    Ref<Wgo> AddWgoData(const Ref<WgoData>& data, bool recheckVisibilityOnSpawn = false);
    Ref<Wgo> AddWgoData(std::string definitionId, Vector3 position);

    Ref<DropView> GetDropView(const Ref<Item>& item) const;
    bool TryGetDropView(const Ref<Item>& item, Ref<DropView>& view) const;
    Ref<FightingLevel> GetFightingLevel(std::string_view levelId) const;
    Ref<WorldZone> GetWorldZoneById(std::string_view zoneId) const;
    List<Ref<GDPoint>> GetGDPointsExcludingEditorContent();
    Ref<GameSceneConfig> GetResolvedGameSceneConfig() const;

    // Fails when the start failed, took longer than that much real time, or the scene was destroyed.
    Task<bool> WaitForStartCompleted(float timeoutSeconds);
    OrderedSet<std::string> CollectScenePoolPaths() const;
    void RestoreStaticObjectsAfterTeleport();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Task<> Start();
    Task<> RunStartSequence();
    // The wait between two batches of the start; it ends the start when the scene is gone.
    Task<> YieldFrame();
    void ThrowIfDestroyed() const;
    Task<> PaceSpawning(int spawnedCount);
    void BindSceneData();
    void FinishStart();
    void SpawnWorldZonesFromData();
    Ref<WorldZone> TrySpawnWorldZoneFromData(const Ref<WorldZoneData>& zoneData);
    Ref<Transform> ResolveWorldZoneParent(const Ref<WorldZoneData>& zoneData);
    Task<> SpawnWgoViewsFromData();
    Task<> SpawnWsoViewsFromData();
    void SpawnDropsFromData();
    void SpawnTechPointsFromData();
    void FollowSceneData();
    void CatchUpWithWgos();
    void CatchUpWithWsos();
    void CatchUpWithDrops();
    static void ScanChurchGraph();
    void AddWgosToWorldZones();
    void RegisterStaticObjects();

    Ref<Wgo> CreateWgoView(const Ref<WgoData>& data, bool ignoreChunkRegistration, bool recheckVisibilityOnSpawn);
    Ref<Wso> CreateWsoView(const Ref<WsoData>& data);
    // A drop that the scene's data held as it loaded lies there already; any other one is dropped anew.
    Ref<DropView> CreateDropView(const Ref<DropData>& drop, bool liesThereAlready);
    Ref<Wgo> ForgetWgoView(const SGuid& uniqueId);
    Ref<Wso> ForgetWsoView(const SGuid& uniqueId);
    void RemoveWgoView(const SGuid& uniqueId);
    void RemoveWsoView(const SGuid& uniqueId);
    void RemoveDropView(const SGuid& uniqueId);

    void HandleWgoAdd(Ref<WgoData> data, bool recheckVisibilityOnSpawn);
    void HandleWgoRemove(Ref<WgoData> data);
    void HandleWgoRelocated(Ref<WgoData> data, Vector3 previousPosition);
    void HandleWsoAdd(Ref<WsoData> data);
    void HandleWsoRemoved(Ref<WsoData> data);
    void HandleDropAdd(Ref<DropData> drop);
    void HandleDropRemove(Ref<DropData> drop);

    void StopFollowingSceneData();
    void ReleaseStaticObjects();
    void ReleaseWgoViews();
    void ReleaseWsoViews();
    void ReleaseFightingBakingContexts();

    static inline OrderedMap<SGuid, Weak<Wgo>> globalWgoViewCache;
    static inline OrderedMap<SGuid, Weak<Wso>> globalWsoViewCache;

    OrderedMap<SGuid, Weak<Wgo>> wgoViewCache;
    OrderedMap<SGuid, Weak<Wso>> wsoViewCache;
    OrderedMap<SGuid, Weak<DropView>> dropViewCache;
    // The drops that the scene's data held when the start began; any added while it spawns are new ones.
    OrderedSet<SGuid> dropsLyingAtStart;
    List<Ref<GDPoint>> sceneGdPoints;
    List<Ref<IChunkableObject>> chunks;
    List<Weak<WorldZone>> worldZones;
    bool isStartCompleted = false;
    bool isStartSuccessful = false;
    std::exception_ptr startException;
};

}  // namespace hollowmere
