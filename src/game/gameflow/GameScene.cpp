/*
 * Brings a scene to life from its saved data and hands everything back when the scene is
 * destroyed. The start binds the data, spawns zones, views, drops and tech points over several
 * frames, then registers static objects and pool paths. Its outcome is held in isStartCompleted,
 * isStartSuccessful and startException, which WaitForStartCompleted polls. Most steps read
 * gameSceneData, so BindSceneData has to run first. The list of chunks built at the end of the
 * start is used again after a teleport and on destruction.
 */
#include "game/gameflow/GameScene.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/presets/ConveyorPreset.h"
#include "game/environment/MireTerrain.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingStage.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/GameSceneLinksCollection.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/RiverDropSystem.h"
#include "game/navigation/graphs/GDPoint.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/ScenePoolPathRegistry.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/ConstructorPart.h"

namespace hollowmere {
namespace {

// The index of the church's graph in the pathfinder. It has to follow any change in the order of
// the graphs there.
constexpr int CHURCH_GRAPH_SLOT = 6;

void LoadStartingConveyorPreset() {
    const std::string preset = MainGame::ConveyorPresetLoadOnNewGame();
    // The mark is kept in the conveyor data rather than in the scene, so a second scene start with
    // the same data does not load the preset again. With no preset named, the mark is left as it
    // was.
    if (preset.empty() || MainGame::GetConveyorSystemData()->isInitialized) return;
    ConveyorPreset::LoadPreset(preset);
    MainGame::GetConveyorSystemData()->isInitialized = true;
}

void RegisterAndRecheck(const List<Ref<IChunkableObject>>& objects) {
    const Ref<ChunkManager> chunkManager = ChunkManager::Instance();
    chunkManager->RegisterChunks(objects, ChunkManagerLayerType::StaticObjects);
    // The rechecks come after the whole list is registered, since the manager is asked about
    // objects it must already know.
    for (const Ref<IChunkableObject>& object : objects) {
        if (object) chunkManager->RequestVisibilityRecheck(object);
    }
}

}  // namespace

// The scene's data is not among these fields; BindSceneData looks it up by id in the world.
REFLECT(GameScene, Behaviour) {
    FIELD(id);
    FIELD(gameSceneLinksCollection);
    FIELD(waypointContent);
    FIELD(gameSceneConfig);
    FIELD(chunkComponents);
    FIELD(constructorParts);
    FIELD(bakedChunkableObjectComponentDatas);
}

bool GameScene::DisableUnloadOnTeleport() const { return gameSceneConfig && gameSceneConfig->disableUnloadOnTeleport; }

Ref<FightingLevel> GameScene::GetFightingLevel(std::string_view levelId) const {
    return MainGame::GetFightingLevel(levelId);
}

Ref<WorldZone> GameScene::GetWorldZoneById(std::string_view zoneId) const {
    if (zoneId.empty()) return {};
    // The list holds zones weakly, so one that has been destroyed is passed over rather than asked
    // for its id.
    return worldZones.Find([&](const Weak<WorldZone>& zone) { return zone && zone->Id() == zoneId; });
}

List<Ref<GDPoint>> GameScene::GetGDPointsExcludingEditorContent() {
    return GetComponentsInChildren<GDPoint>(Inactive::Include);
}

Ref<GameSceneConfig> GameScene::GetResolvedGameSceneConfig() const {
    // Matches on the name of the config, and reads the id from gameSceneData, so it may be called
    // only once the data is bound. It does not consult the gameSceneConfig field.
    return MainGame::Instance()->gameSceneConfigs.Find(
        [this](const Ref<GameSceneConfig>& config) { return config->Name() == gameSceneData->id; });
}

void GameScene::OnFirstFrame() { Start(); }

Task<> GameScene::Start() {
    Log::Message("#time_test# [GameScene] Start entered for id={0}", id);
    // The guard runs on every way out, the early return and a throw included. Without it a failed
    // start would keep its waiters polling until their timeout.
    const ScopeGuard completed([this] { isStartCompleted = true; });
    if (gameSceneData) co_return;
    try {
        co_await RunStartSequence();
        isStartSuccessful = true;
    } catch (...) {
        // Kept for WaitForStartCompleted, which may be called long after this task has failed; the
        // rethrow still reports the failure to whoever runs the task.
        startException = std::current_exception();
        throw;
    }
}

// The order matters: the views exist before FinishStart assigns objects to zones, and the church
// is scanned only after the spawning steps. The waits between the steps spread the work over
// frames, and each of them can end the sequence with OperationCanceledException, in which case no
// later step runs.
Task<> GameScene::RunStartSequence() {
    BindSceneData();
    SpawnWorldZonesFromData();
    co_await YieldFrame();
    co_await SpawnWgoViewsFromData();
    co_await SpawnWsoViewsFromData();
    SpawnDropsFromData();
    co_await YieldFrame();
    SpawnTechPointsFromData();
    co_await YieldFrame();
    FollowSceneData();
    ScanChurchGraph();
    co_await YieldFrame();
    FinishStart();
}

Task<> GameScene::YieldFrame() {
    co_await NextFrame();
    ThrowIfDestroyed();
}

void GameScene::ThrowIfDestroyed() const {
    if (IsDestroyed()) throw OperationCanceledException("[GameScene] Scene was destroyed during initialization: " + id);
}

void GameScene::BindSceneData() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    gameSceneData = world->GetGameSceneDataById(id);
    MainGame::GetPlayerData()->currentGameSceneId = id;
    MainGame::GetPlayerController()->SetCurrentGameScene(this);
    if (!gameSceneData) throw Exception("Not found game scene with id: " + id);
    // Taken before the first wait of the start, because from then on other code can add drops to
    // the same list.
    for (const Ref<DropData>& drop : gameSceneData->droppedItems) dropsLyingAtStart.Add(drop->UniqueId());

    sceneGdPoints = GetGDPointsExcludingEditorContent();
    world->gdPointsData->InitScenePointsFromGameScene(this, sceneGdPoints);
}

void GameScene::FinishStart() {
    // Zones were spawned before the object views, so they can take in their objects only now.
    AddWgosToWorldZones();
    gameSceneData->ProcessQueuedDrops();
    RegisterStaticObjects();
    ScenePoolPathRegistry::Instance()->RegisterScenePaths(id, CollectScenePoolPaths());
    LoadStartingConveyorPreset();
    if (gameSceneLinksCollection) gameSceneLinksCollection->RefreshLinks();
    MainGame::Instance()->riverDropSystem->HandleSceneReady(this);
    EditorOnlyComponentStripper::StripAll();
}

// Never gives false: it returns true or throws. With a timeout of 10 called at real time 100, the
// first check at or after 110 throws. A start that has already completed skips the loop, so even a
// timeout of 0 does not fail it.
Task<bool> GameScene::WaitForStartCompleted(float timeoutSeconds) {
    const float deadline = Time::RealtimeSinceStartup() + timeoutSeconds;
    ThrowIfDestroyed();
    while (!isStartCompleted) {
        if (Time::RealtimeSinceStartup() >= deadline)
            throw Exception("[GameScene] WaitForStartCompleted timeout for id=" + id);
        co_await YieldFrame();
    }
    if (IsReady()) co_return true;

    const Exception failure("[GameScene] Initialization failed for id=" + id);
    // No exception is stored when the start completed without throwing and the scene is still not
    // ready, so there is no cause to add.
    if (!startException) throw failure;
    try {
        // Rethrowing is how the message is read out of an exception_ptr. The caller gets one text
        // with the scene's id first and the cause after it. Something thrown that is not a
        // std::exception passes through unchanged.
        std::rethrow_exception(startException);
    } catch (const std::exception& cause) {
        throw Exception(Format("{0}: {1}", failure.what(), cause.what()));
    }
}

void GameScene::SpawnWorldZonesFromData() {
    for (const Ref<WorldZoneData>& zoneData : gameSceneData->worldZones) {
        if (const Ref<WorldZone> zone = TrySpawnWorldZoneFromData(zoneData)) worldZones.Add(zone);
    }
}

Ref<WorldZone> GameScene::TrySpawnWorldZoneFromData(const Ref<WorldZoneData>& zoneData) {
    Ref<WorldZone> zone;
    // A zone that the fighting level system already has is taken over, so the same id is not
    // spawned a second time.
    if (MainGame::Instance()->fightingLevelSystem->TryGetExistingWorldZone(zoneData->id, zone)) return zone;
    return WorldZone::Spawn(zoneData, ResolveWorldZoneParent(zoneData));
}

Ref<Transform> GameScene::ResolveWorldZoneParent(const Ref<WorldZoneData>& zoneData) {
    Ref<SceneObject> content;
    const bool isContentLoaded =
        gameSceneConfig && gameSceneConfig->TryGetLoadedContent(zoneData->contentPartName, content);
    // The zone hangs under its content part only when that part is loaded and carries a
    // SceneWgoContentPart. In all other cases, a scene without a config among them, it hangs under
    // the scene itself.
    return isContentLoaded && content->GetComponent<SceneWgoContentPart>() ? content->GetTransform() : GetTransform();
}

void GameScene::AddWgosToWorldZones() {
    for (const Weak<WorldZone>& zone : worldZones) {
        if (zone) zone->AddWgosOnGameSceneStart();
    }
}

// The scan reads colliders, so everything in the church is shown for it, wherever the camera is.
void GameScene::ScanChurchGraph() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    // Ends up empty when there is no active pathfinder or when the slot holds another kind of
    // graph; the scan is then skipped.
    const Ref<NavMeshGraph> church = pathfinder ? As<NavMeshGraph>(pathfinder->GraphAt(CHURCH_GRAPH_SLOT)) : nullptr;
    if (!church) return;

    const auto furnishings = ChunkManager::Instance()->GetAllChunkableObjectsInBounds(church->bounds);
    // The flag is raised and later lowered on the same list, so a change to what is collected
    // applies to both sides of the scan.
    for (const auto& object : furnishings) ChunkedObjectUtility::UpdateFlag(object, ChunkingIgnoreType::Building, true);
    church->Scan();
    for (const auto& object : furnishings)
        ChunkedObjectUtility::UpdateFlag(object, ChunkingIgnoreType::Building, false);
}

// Gathers three kinds of objects into one list and registers them in a single call. The list stays
// in the scene because RestoreStaticObjectsAfterTeleport and ReleaseStaticObjects need the same
// objects again.
void GameScene::RegisterStaticObjects() {
    for (const Weak<ChunkableObjectComponent>& component : chunkComponents) {
        if (!component) continue;
        // Components start out hidden, before the chunk manager learns of them and decides what is
        // to be seen.
        component->UpdateChunkVisibility(false);
        chunks.Add(component);
    }
    for (const Weak<ConstructorPart>& part : constructorParts) chunks.Add(part);
    for (const Ref<BakedChunkableObjectComponentData>& baked : bakedChunkableObjectComponentDatas) chunks.Add(baked);
    // Constructor parts and baked entries were added unchecked, so destroyed or empty ones are
    // dropped here, before the manager gets the list.
    chunks.RemoveAll([](const Ref<IChunkableObject>& object) { return !object; });
    ChunkManager::Instance()->RegisterChunks(chunks, ChunkManagerLayerType::StaticObjects);
}

// The set folds repeats: two baked objects with one path give one entry. Before the data is bound,
// the result holds just the paths of baked objects and constructor parts.
OrderedSet<std::string> GameScene::CollectScenePoolPaths() const {
    OrderedSet<std::string> paths;
    for (const Ref<BakedChunkableObjectComponentData>& baked : bakedChunkableObjectComponentDatas) {
        if (baked && !baked->pathToObject.empty()) paths.Add(baked->pathToObject);
    }
    for (const Weak<ConstructorPart>& part : constructorParts) {
        if (part && part->HasChildPath()) paths.Add(part->ChildPath());
    }
    if (!gameSceneData) return paths;
    for (const Ref<WgoData>& data : gameSceneData->wgoDataList)
        WgoPartPool::CollectAddressableKeysForWgoData(data, paths);
    return paths;
}

void GameScene::RestoreStaticObjectsAfterTeleport() {
    // An empty list means the start has not come as far as RegisterStaticObjects, or the scene has
    // no such objects; either way there is nothing to restore.
    if (!gameSceneData || chunks.IsEmpty() || !ChunkManager::Registered()) return;
    RegisterAndRecheck(chunks);
    const Ref<MireTerrain> terrain = GetComponentInChildren<MireTerrain>(Inactive::Include);
    // The terrain's meshes are not part of the chunks list, so they need a registration of their
    // own.
    if (terrain && !terrain->meshesData.IsEmpty())
        RegisterAndRecheck(List<Ref<IChunkableObject>>::From(terrain->meshesData));
}

void GameScene::OnDestroy() {
    Log::Message("[GameScene] OnDestroy for id={0}", id);
    // When the program ends, the pools and managers go too, and nothing needs to be handed back to them.
    if (!gameSceneData || GameShutdown::IsQuitting()) return;
    // Comes first, so that changes in the data no longer reach the scene while its views are being
    // taken down.
    StopFollowingSceneData();
    for (const SGuid& dropId : dropViewCache.Keys()) RemoveDropView(dropId);
    ReleaseStaticObjects();
    ReleaseWgoViews();
    ReleaseWsoViews();
    ReleaseFightingBakingContexts();
    ScenePoolPathRegistry::Instance()->UnregisterScenePaths(id);
}

void GameScene::ReleaseStaticObjects() {
    // The objects leave the manager before they are hidden, so that it does not decide on their
    // visibility again afterwards.
    ChunkManager::Instance()->UnregisterChunks(chunks, ChunkManagerLayerType::StaticObjects);
    for (const Weak<ConstructorPart>& part : constructorParts) {
        if (part) part->UpdateChunkVisibility(false);
    }
    for (const Ref<BakedChunkableObjectComponentData>& baked : bakedChunkableObjectComponentDatas) {
        if (baked) baked->UpdateChunkVisibility(false);
    }
}

void GameScene::ReleaseFightingBakingContexts() {
    // Inactive levels and stages are included, as they may still hold a context that was
    // registered while they were active.
    for (const auto& level : GetComponentsInChildren<FightingLevel>(Inactive::Include))
        level->ForceUnregisterBakingContext();
    for (const auto& stage : GetComponentsInChildren<FightingStage>(Inactive::Include))
        stage->ForceUnregisterBakingContext();
}

}  // namespace hollowmere
