/*
 * Gives the records in a scene's data their views and keeps the two in step. The spawn passes
 * create views from what the data holds, those for Wgo and Wso records spread over several frames.
 * FollowSceneData then subscribes to the data's events and makes up for what changed meanwhile,
 * and from there on the handlers add and remove single views. Views are found by the record's
 * unique id in caches of the scene, and Wgo and Wso views also in global ones. The release methods
 * empty the Wgo and Wso caches again and take the views out of the chunk manager.
 */
#include "game/definitions/WGODef.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/TechPointDrop.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/pools/ScenePoolPathRegistry.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/Wso.h"

namespace hollowmere {
namespace {

// World object views by the streaming layer that they belong in.
struct WgoViewsByLayer {
    List<Ref<IChunkableObject>> staticViews;
    List<Ref<IChunkableObject>> dynamicViews;

    // A record without a definition counts as static. Spawning and releasing both sort through
    // here, so a view is unregistered from the layer it was registered in as long as its
    // definition's isMovable stays the same.
    void Add(const Ref<Wgo>& view) {
        const Ref<WGODef> definition = view->Data()->Definition();
        (definition && definition->isMovable ? dynamicViews : staticViews).Add(view);
    }
};

// The keys of `views` for which none of `records` is left.
template <class View, class Record>
List<SGuid> IdsWithoutRecord(const OrderedMap<SGuid, View>& views, const List<Record>& records) {
    // Collecting the ids first spares a walk over the records for each view. The result is a list
    // of its own, so callers can remove from the cache while they go through it.
    OrderedSet<SGuid> recordIds;
    for (const Record& record : records) recordIds.Add(record->UniqueId());
    return views.Keys().FindAll([&](const SGuid& id) { return !recordIds.Contains(id); });
}

// Without a save only the object's own events count. The quest check goes by the record's id, not
// by its unique id.
bool HasSomethingToTell(const Ref<WgoData>& data) {
    if (!data->EventsIfMade().IsEmpty()) return true;
    const Ref<GameSave> save = MainGame::Instance()->gameSave;
    return save && save->questSystemData->WgoHasReadyToFinishQuest(data->id);
}

}  // namespace

// The cache holds weak references, so null can mean an unknown id as well as a view that no longer
// exists.
Ref<Wgo> GameScene::GetWgoViewGlobal(const SGuid& uniqueId) { return globalWgoViewCache.GetOrDefault(uniqueId); }

void GameScene::ClearGlobalCaches() {
    ClearGlobalWgoViewCache();
    globalWsoViewCache.Clear();
}

void GameScene::ClearGlobalWgoViewCache() { globalWgoViewCache.Clear(); }

void GameScene::RedrawWgosWithInteractionEvents() {
    for (const Weak<Wgo>& view : globalWgoViewCache.Values()) {
        if (view && view->Data() && HasSomethingToTell(view->Data())) view->DrawWidgets();
    }
}

List<Ref<Wgo>> GameScene::Wgos() const { return List<Ref<Wgo>>::From(wgoViewCache.Values()); }

// The view is not created here. The record goes to the world data, and HandleWgoAdd makes the view
// when this scene's data announces it. The result is therefore null if this scene has made no view
// by then, for instance because it does not follow its data yet.
Ref<Wgo> GameScene::AddWgoData(const Ref<WgoData>& data, bool recheckVisibilityOnSpawn) {
    MainGame::GetWorldData()->AddWgoData(data, recheckVisibilityOnSpawn);
    return wgoViewCache.GetOrDefault(data->UniqueId());
}

Ref<Wgo> GameScene::AddWgoData(std::string definitionId, Vector3 position) {
    return AddWgoData(New<WgoData>(std::move(definitionId), position, id), false);
}

Ref<DropView> GameScene::GetDropView(const Ref<Item>& item) const {
    Ref<DropView> view;
    if (!TryGetDropView(item, view)) Log::Warning("No drop view found for item: [{0}]", item ? item->id : "");
    return view;
}

// A view that has lost its data or is despawning counts as none, and view is then null on return.
bool GameScene::TryGetDropView(const Ref<Item>& item, Ref<DropView>& view) const {
    view = item ? dropViewCache.GetOrDefault(item->UniqueId()) : nullptr;
    if (view && view->Data() && !view->IsDespawning()) return true;
    view = nullptr;
    return false;
}

// Waits one frame whenever the count reaches a multiple of the limit. Were the limit 10, the
// passes would pause before records 10, 20 and so on. Zero is excluded because 0 % 10 is 0 too and
// would cost a frame before the first record. The passes hand in their loop index, so skipped
// records count as well.
Task<> GameScene::PaceSpawning(int spawnedCount) {
    if (spawnedCount == 0 || spawnedCount % MAX_OBJ_SPAWN_COUNT_PER_FRAME != 0) return {};
    ExceptionReportWindow::ReportActivity();
    return YieldFrame();
}

Task<> GameScene::SpawnWgoViewsFromData() {
    // The pass works on a snapshot because records can come and go during its waits, which would
    // shift the indices of the live list. CatchUpWithWgos settles the differences later.
    const List<Ref<WgoData>> records = gameSceneData->wgoDataList.Snapshot();
    Log::Message("SpawnWgoViewsFromData: {0}", records.Count());
    WgoViewsByLayer views;
    for (int i = 0; i < records.Count(); ++i) {
        co_await PaceSpawning(i);
        // While this pass waited, the object may have moved to a scene that has given it a view already.
        if (GetWgoViewGlobal(records[i]->UniqueId())) continue;
        // Chunk registration is left out here because the views are registered together after the
        // loop, one call for each layer. The flag set below tells ReleaseWgoViews to unregister
        // them.
        const Ref<Wgo> view = CreateWgoView(records[i], true, false);
        views.Add(view);
        view->SetRegisteredInChunker(true);
    }
    ChunkManager::Instance()->RegisterChunks(views.staticViews, ChunkManagerLayerType::StaticWgo);
    ChunkManager::Instance()->RegisterChunks(views.dynamicViews, ChunkManagerLayerType::DynamicWgo);
}

Task<> GameScene::SpawnWsoViewsFromData() {
    const List<Ref<WsoData>> records = gameSceneData->wsoDataList.Snapshot();
    List<Ref<IChunkableObject>> unregistered;
    for (int i = 0; i < records.Count(); ++i) {
        co_await PaceSpawning(i);
        const Ref<Wso> view = CreateWsoView(records[i]);
        // Leaves out records that got no view and views that are registered already, so the call
        // after the loop registers none of them twice.
        if (!view || view->RegisteredInChunker()) continue;
        view->SetRegisteredInChunker(true);
        unregistered.Add(view);
    }
    if (!unregistered.IsEmpty())
        ChunkManager::Instance()->RegisterChunks(unregistered, ChunkManagerLayerType::StaticWso);
}

void GameScene::SpawnDropsFromData() {
    // Runs backwards because RemoveDrop shortens the list. With an empty drop at index 1 of 3, the
    // last one moves to index 1 after it has been checked, and the loop goes on with index 0.
    for (int i = gameSceneData->droppedItems.Count() - 1; i >= 0; --i) {
        const Ref<DropData> drop = gameSceneData->droppedItems[i];
        if (drop->Count() < 1) gameSceneData->RemoveDrop(drop);
    }
    // Drops named in dropsLyingAtStart are shown as saved, while those that came later are spawned
    // as new. The ids serve this one pass, and HandleDropAdd treats its drops as new.
    for (const Ref<DropData>& drop : gameSceneData->droppedItems)
        CreateDropView(drop, dropsLyingAtStart.Contains(drop->UniqueId()));
    dropsLyingAtStart.Clear();
}

// Unlike drops, tech points enter no view cache here, and FollowSceneData subscribes to no event
// for them.
void GameScene::SpawnTechPointsFromData() {
    for (const auto& techPoint : gameSceneData->techPointDrops) TechPointDrop::Spawn(techPoint, GetTransform());
}

// Subscribes first and catches up afterwards, so a change set off by the catching up itself
// reaches a handler too. The Contains checks in the catch-up loops then pass over a record that a
// handler has already given a view.
void GameScene::FollowSceneData() {
    gameSceneData->OnWgoDataAdd.Add(this, &GameScene::HandleWgoAdd);
    gameSceneData->OnWgoDataRemove.Add(this, &GameScene::HandleWgoRemove);
    gameSceneData->OnWgoDataRelocated.Add(this, &GameScene::HandleWgoRelocated);
    gameSceneData->OnWsoDataAdd.Add(this, &GameScene::HandleWsoAdd);
    gameSceneData->OnWsoDataRemove.Add(this, &GameScene::HandleWsoRemoved);
    gameSceneData->OnDropAdd.Add(this, &GameScene::HandleDropAdd);
    gameSceneData->OnDropRemove.Add(this, &GameScene::HandleDropRemove);

    // The systems were running while the views were spawned.
    CatchUpWithWgos();
    CatchUpWithWsos();
    CatchUpWithDrops();
}

// Has to name the same events as FollowSceneData, or a handler would stay bound to this scene.
void GameScene::StopFollowingSceneData() {
    gameSceneData->OnWgoDataAdd.RemoveAll(this);
    gameSceneData->OnWgoDataRemove.RemoveAll(this);
    gameSceneData->OnWgoDataRelocated.RemoveAll(this);
    gameSceneData->OnWsoDataAdd.RemoveAll(this);
    gameSceneData->OnWsoDataRemove.RemoveAll(this);
    gameSceneData->OnDropAdd.RemoveAll(this);
    gameSceneData->OnDropRemove.RemoveAll(this);
}

// With views for A, B and C and records for A, C and D, the first loop removes the view of B and
// the second creates one for D.
void GameScene::CatchUpWithWgos() {
    for (const SGuid& gone : IdsWithoutRecord(wgoViewCache, gameSceneData->wgoDataList)) RemoveWgoView(gone);
    for (const Ref<WgoData>& data : gameSceneData->wgoDataList.Snapshot()) {
        if (!wgoViewCache.Contains(data->UniqueId())) HandleWgoAdd(data, false);
    }
}

void GameScene::CatchUpWithWsos() {
    for (const SGuid& gone : IdsWithoutRecord(wsoViewCache, gameSceneData->wsoDataList)) RemoveWsoView(gone);
    for (const Ref<WsoData>& data : gameSceneData->wsoDataList.Snapshot()) {
        if (!wsoViewCache.Contains(data->UniqueId())) HandleWsoAdd(data);
    }
}

void GameScene::CatchUpWithDrops() {
    for (const SGuid& gone : IdsWithoutRecord(dropViewCache, gameSceneData->droppedItems)) RemoveDropView(gone);
    for (const Ref<DropData>& drop : gameSceneData->droppedItems.Snapshot()) {
        if (!dropViewCache.Contains(drop->UniqueId())) HandleDropAdd(drop);
    }
}

Ref<Wgo> GameScene::CreateWgoView(const Ref<WgoData>& data, bool ignoreChunkRegistration,
                                  bool recheckVisibilityOnSpawn) {
    // A record has at most one view in a scene. The catch-up loop checks the cache before it gets
    // here.
    if (wgoViewCache.Contains(data->UniqueId()))
        throw ArgumentException(Format("Wgo [{0}] has a view already", data->UniqueId()));
    const Ref<Wgo> view =
        Wgo::Spawn(data, GetTransform(), true, ignoreChunkRegistration, false, recheckVisibilityOnSpawn);
    wgoViewCache.Add(data->UniqueId(), view);
    // A scene that is still starting may hold a view of an object that has just left it.
    globalWgoViewCache.Set(data->UniqueId(), view);
    return view;
}

Ref<Wso> GameScene::CreateWsoView(const Ref<WsoData>& data) {
    const Ref<Wso> view = Wso::Spawn(data, GetTransform());
    wsoViewCache.Add(data->UniqueId(), view);
    globalWsoViewCache.Set(data->UniqueId(), view);
    return view;
}

Ref<DropView> GameScene::CreateDropView(const Ref<DropData>& drop, bool liesThereAlready) {
    const Ref<DropView> view = liesThereAlready ? DropView::ShowSavedDrop(drop, GetTransform())
                                                : DropView::SpawnDrop(drop, GetTransform(), false);
    // A drop can end up without a view and then gets no cache entry, so TryGetDropView reports
    // none.
    if (view) dropViewCache.Set(drop->UniqueId(), view);
    return view;
}

Ref<Wgo> GameScene::ForgetWgoView(const SGuid& uniqueId) {
    const Weak<Wgo> view = wgoViewCache.GetOrDefault(uniqueId);
    wgoViewCache.Remove(uniqueId);
    // The global entry goes only if it is this scene's own view. When an object moves from scene A
    // to scene B, B's view replaces the entry, and A's clean-up must not remove it or
    // GetWgoViewGlobal would no longer find the object.
    if (globalWgoViewCache.GetOrDefault(uniqueId) == view) globalWgoViewCache.Remove(uniqueId);
    return view;
}

Ref<Wso> GameScene::ForgetWsoView(const SGuid& uniqueId) {
    const Weak<Wso> view = wsoViewCache.GetOrDefault(uniqueId);
    wsoViewCache.Remove(uniqueId);
    globalWsoViewCache.Remove(uniqueId);
    return view;
}

// The view leaves the caches before it despawns, so it can't be looked up on its way out. One that
// is despawning already is not told again.
void GameScene::RemoveWgoView(const SGuid& uniqueId) {
    const Ref<Wgo> view = ForgetWgoView(uniqueId);
    if (view && !view->IsDespawning()) view->DespawnAfterDataWasRemoved();
}

void GameScene::RemoveWsoView(const SGuid& uniqueId) {
    // Destroys the whole scene object, not just the Wso component on it.
    if (const Ref<Wso> view = ForgetWsoView(uniqueId)) Destroy(view->GetSceneObject());
}

void GameScene::RemoveDropView(const SGuid& uniqueId) {
    const Weak<DropView> view = dropViewCache.GetOrDefault(uniqueId);
    dropViewCache.Remove(uniqueId);
    if (view) view->DespawnView();
}

// Registers the addressable keys of the object's parts for this scene before the view is created.
// Chunk registration is not left out as in the spawn pass, since no joint registration follows.
void GameScene::HandleWgoAdd(Ref<WgoData> data, bool recheckVisibilityOnSpawn) {
    OrderedSet<std::string> paths;
    WgoPartPool::CollectAddressableKeysForWgoData(data, paths);
    ScenePoolPathRegistry::Instance()->RegisterScenePaths(id, paths);
    CreateWgoView(data, false, recheckVisibilityOnSpawn);
}

void GameScene::HandleWgoRemove(Ref<WgoData> data) { RemoveWgoView(data->UniqueId()); }

void GameScene::HandleWgoRelocated(Ref<WgoData> data, Vector3 previousPosition) {
    // The global lookup also finds a view that another scene has made for the object.
    if (const Ref<Wgo> view = GetWgoViewGlobal(data->UniqueId())) view->HandleRelocated(previousPosition);
}

void GameScene::HandleWsoAdd(Ref<WsoData> data) { CreateWsoView(data); }

void GameScene::HandleWsoRemoved(Ref<WsoData> data) { RemoveWsoView(data->UniqueId()); }

void GameScene::HandleDropAdd(Ref<DropData> drop) { CreateDropView(drop, false); }

void GameScene::HandleDropRemove(Ref<DropData> drop) { RemoveDropView(drop->UniqueId()); }

void GameScene::ReleaseWgoViews() {
    WgoViewsByLayer registered;
    for (const SGuid& uniqueId : wgoViewCache.Keys()) {
        const Ref<Wgo> view = ForgetWgoView(uniqueId);
        if (!view) continue;
        // Hiding is what sends its parts back to their pools.
        view->SuppressAnimationChunkFlagForSceneUnload();
        view->UpdateChunkVisibilityState(ChunkVisibilityState::OutOfRange);
        view->UpdateChunkVisibility(false);
        // The flag must be read before the next line clears it, or the view would stay in the
        // chunk manager.
        if (view->RegisteredInChunker()) registered.Add(view);
        view->SetRegisteredInChunker(false);
    }
    ChunkManager::Instance()->UnregisterChunks(registered.staticViews, ChunkManagerLayerType::StaticWgo);
    ChunkManager::Instance()->UnregisterChunks(registered.dynamicViews, ChunkManagerLayerType::DynamicWgo);
}

// Wso views are not hidden as Wgo views are; they are only forgotten and unregistered.
void GameScene::ReleaseWsoViews() {
    List<Ref<IChunkableObject>> registered;
    for (const SGuid& uniqueId : wsoViewCache.Keys()) {
        const Ref<Wso> view = ForgetWsoView(uniqueId);
        if (!view || !view->RegisteredInChunker()) continue;
        view->SetRegisteredInChunker(false);
        registered.Add(view);
    }
    ChunkManager::Instance()->UnregisterChunks(registered, ChunkManagerLayerType::StaticWso);
}

}  // namespace hollowmere
