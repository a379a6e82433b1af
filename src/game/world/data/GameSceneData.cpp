/*
 * Holds the contents of one scene: its objects, drops, zones and fighting levels. Adding or
 * removing an object keeps several views in step, namely the world cache, the scene's own list,
 * the listeners and the zones, so changes should go through these methods and not straight to the
 * lists. Zones are offered an object in descending priority and the first to accept it keeps it. A
 * cache has to be bound, by Construct, BindCache or PrepareForGame, before objects are added or
 * removed. Drops can wait in a queue until ProcessQueuedDrops releases them.
 */
#include "game/world/data/GameSceneData.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WSODef.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/zones/WorldZoneBakedData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// The world cache and the index of zones by priority are not among these fields. PrepareForGame
// therefore sets the one and rebuilds the other from worldZones.
REFLECT(GameSceneData, Object) {
    FIELD(id);
    FIELD(offset);
    FIELD(loadedContentsList);
    FIELD(wgoDataList);
    FIELD(wsoDataList);
    FIELD(droppedItems);
    FIELD(queuedDrops);
    FIELD(techPointDrops);
    FIELD(worldZones);
    FIELD(fightingLevels);
}

namespace {

Ref<WgoData> NewWgoData(const std::string& wgoId, Vector3 position, const std::string& sceneId,
                        const std::string& customTag) {
    // An id listed in the conveyor cache gets the conveyor type of data, and any other id gives
    // null here and becomes a plain WgoData.
    const auto conveyorDef = GameBalance::Me()->conveyorWgosCache.GetOrDefault(wgoId);
    if (!conveyorDef) return New<WgoData>(wgoId, position, sceneId, customTag);

    Ref<WgoData> conveyor = New<ConveyorWgoData>(conveyorDef->conveyorType, wgoId, position, sceneId);
    // The conveyor is constructed without a tag, so a given tag is set afterwards.
    if (!customTag.empty()) conveyor->SetCustomTag(customTag);
    return conveyor;
}

}  // namespace

void GameSceneData::Construct(std::string sceneId, Vector3 sceneOffset, Ref<WgoDataCache> worldCache) {
    id = std::move(sceneId);
    offset = sceneOffset;
    cache = std::move(worldCache);
}

void GameSceneData::BindCache(Ref<WgoDataCache> worldCache) {
    // A cache already bound is kept, whereas PrepareForGame replaces it in any case.
    if (!cache) cache = std::move(worldCache);
}

void GameSceneData::PrepareForGame(Ref<WgoDataCache> worldCache) {
    cache = std::move(worldCache);
    // The index comes first and the zones are prepared before the objects, so an object being
    // prepared finds both ready.
    RebuildWorldZonesByProcessingPriorityCache();
    for (const Ref<WorldZoneData>& zone : worldZones) zone->PrepareForGame();
    PrepareObjects();
    for (const Ref<WsoData>& wsoData : wsoDataList) wsoData->PrepareForGame();
}

// Zombies come last, because they take up their work at stations that must be ready.
void GameSceneData::PrepareObjects() {
    List<Ref<WgoData>> zombies;
    for (const Ref<WgoData>& wgoData : wgoDataList) {
        if (Is<ZombieWgoData>(wgoData)) {
            zombies.Add(wgoData);
        } else {
            wgoData->PrepareForGame();
        }
    }
    for (const Ref<WgoData>& zombie : zombies) zombie->PrepareForGame();
}

void GameSceneData::AddWgoData(Ref<WgoData> wgoData, bool recheckVisibilityOnSpawn) {
    // The object gets its world id before it enters the cache and the list. Listeners run before
    // the zones are asked, so in OnWgoDataAdd this scene has not yet offered the object to a zone.
    wgoData->SetWorldId(id);
    cache->AddWgoDataToCache(wgoData);
    wgoDataList.Add(wgoData);
    OnWgoDataAdd(wgoData, recheckVisibilityOnSpawn);
    HandleWgoDataAddWorldZone(wgoData);
}

Ref<WgoData> GameSceneData::AddWgoData(std::string wgoId, Vector3 position, std::string customTag,
                                       bool recheckVisibilityOnSpawn) {
    Ref<WgoData> wgoData = NewWgoData(wgoId, position, id, customTag);
    AddWgoData(wgoData, recheckVisibilityOnSpawn);
    return wgoData;
}

void GameSceneData::RemoveWgoData(Ref<WgoData> wgoData, bool clearCraftComponent) {
    // The cache acts as the gate: an object it does not know is left alone, so a second removal
    // neither cleans up again nor calls the listeners twice.
    if (!cache->RemoveWgoDataFromCache(wgoData)) return;

    // Searched from the end: a layout is taken down from its last piece, which so costs nothing to find.
    const int index = wgoDataList.FindLastIndex([&](const auto& listed) { return listed->Equals(wgoData); });
    // The object may be in the cache without being in this list, in which case the index is
    // negative and the rest of the removal still runs.
    if (index >= 0) wgoDataList.RemoveAt(index);
    wgoData->OnRemove(clearCraftComponent);
    OnWgoDataOnScenePreRemove(id, wgoData);
    OnWgoDataPreRemove(wgoData);
    OnWgoDataRemove(wgoData);
    // The zones let go last, after the listeners have run.
    HandleWgoDataRemoveWorldZone(wgoData);
}

void GameSceneData::RelocateWgoData(Ref<WgoData> wgoData, Vector3 position, std::string variationId,
                                    int rotationIndex) {
    if (!wgoData) return;

    const Vector3 oldPosition = wgoData->Position();
    // Done while the plot still stands at its old place, because after the move its former
    // neighbours would no longer be around it.
    if (GardenBedNavigation::IsGardenPlot(wgoData)) GardenBedNavigation::RefreshAround(wgoData, nullptr);
    // Taken out before the move and offered again after it, so that zone membership is decided
    // anew at the new position, possibly in favour of another zone.
    HandleWgoDataRemoveWorldZone(wgoData);
    // A negative index means that the look stays as it is: with -1 the object only moves, and
    // variationId is ignored too.
    if (rotationIndex >= 0 && wgoData->MainWgoPartData()) {
        wgoData->MainWgoPartData()->TryApplyState(wgoData->UniqueId(), std::move(variationId), rotationIndex);
    }
    wgoData->SetPosition(position);
    HandleWgoDataAddWorldZone(wgoData);
    // The new position is already set on the object, so the old one is passed along for listeners
    // that need both.
    OnWgoDataRelocated(wgoData, oldPosition);
}

void GameSceneData::AddWsoData(Ref<WsoData> wsoData) {
    wsoData->SetWorldId(id);
    cache->AddWsoDataToCache(wsoData);
    wsoDataList.Add(wsoData);
    OnWsoDataAdd(wsoData);
}

Ref<WsoData> GameSceneData::AddWsoData(std::string defId, Vector3 position) {
    // Each object created this way gets a fresh unique id, even when definition and position
    // repeat.
    Ref<WsoData> wsoData = New<WsoData>(GameBalance::Me()->GetData<WSODef>(defId), SGuid::NewGuid(), position, id);
    AddWsoData(wsoData);
    return wsoData;
}

void GameSceneData::RemoveWsoData(Ref<WsoData> wsoData) {
    // As with WgoData, an object unknown to the cache ends the removal here, before any cleanup or
    // event.
    if (!cache->RemoveWsoDataFromCache(wsoData)) return;

    wsoDataList.Remove(wsoData);
    wsoData->Cleanup();
    OnWsoDataOnScenePreRemove(id, wsoData);
    OnWsoDataRemove(wsoData);
}

Ref<DropData> GameSceneData::AddDrop(Ref<Item> droppableItem, Vector3 position) {
    // An empty stack creates no drop, and the caller gets a null reference that it has to expect.
    if (droppableItem->Count() < 1) return {};
    return AddDrop(New<DropData>(droppableItem, position, id));
}

Ref<DropData> GameSceneData::AddDrop(Ref<DropData> drop) {
    if (drop->Count() < 1) return {};
    // The drop is listed before guests and listeners hear of it, so a listener that removes it at
    // once finds it in the list.
    droppedItems.Add(drop);
    NetworkedWorld::TellGuestsDropAdded(drop);
    OnDropAdd(drop);
    drop->TryStartAutoDestroyTimer();
    return drop;
}

void GameSceneData::AddDropToQueue(Ref<Item> droppableItem, Vector3 position, bool) {
    if (droppableItem->Count() < 1) return;

    // Fills waiting drops of the same item before making a new one. If 5 pieces arrive and a
    // waiting drop has room for 3, Split(3) moves those over and the other 2 become a new drop.
    // The caller's item shrinks on the way, and merged pieces take the place of the waiting drop,
    // not the position given.
    for (const Ref<DropData>& queued : queuedDrops) {
        if (queued->Id() != droppableItem->id) continue;
        const int room = queued->CanAddItemCount(droppableItem);
        if (room >= 1) queued->AddItem(droppableItem->Split(room));
        if (droppableItem->Count() < 1) return;
    }
    queuedDrops.Add(New<DropData>(droppableItem, position, id));
}

// Emptiness is tested anew on each round, so drops that a listener queues meanwhile are released
// in the same call.
void GameSceneData::ProcessQueuedDrops() {
    // A listener may merge a drop away at once, and that takes it out of the queue.
    while (!queuedDrops.IsEmpty()) AddDrop(queuedDrops.TakeFirst());
}

void GameSceneData::RemoveDrop(Ref<DropData> drop) {
    drop->MarkAsRemoving();
    // Tested before the drop leaves the list. Guests hear only of listed drops, because a drop
    // still in the queue was never announced to them.
    if (droppedItems.Contains(drop)) NetworkedWorld::TellGuestsDropRemoved(drop);
    droppedItems.Remove(drop);
    // The drop may be in either list, so it is taken out of both.
    queuedDrops.Remove(drop);
    OnDropOnScenePreRemoved(id, drop);
    OnDropRemove(drop);
}

void GameSceneData::AddTechPointDrop(Ref<TechPointDropData> drop) { techPointDrops.Add(std::move(drop)); }

void GameSceneData::RemoveTechPointDrop(Ref<TechPointDropData> drop) { techPointDrops.Remove(drop); }

void GameSceneData::AddWorldZoneData(Ref<WorldZoneData> worldZoneData, Ref<WorldZoneBakedData> bakedData) {
    worldZones.Add(worldZoneData);
    // Registered at once, so objects added from now on are offered to the zone. Those already in
    // the scene are handed over by the next call.
    RegisterWorldZoneInProcessingPriorityCache(worldZoneData);
    worldZoneData->TryAddEachWgoData(wgoDataList);

    // The prebuilt objects are handled only after the zone has been offered the scene's objects.
    for (const Ref<WorldZonePrebuiltWgoParams>& prebuilt : bakedData->prebuiltWgoParams) {
        const Ref<WorldData> world = MainGame::GetWorldData();
        world->TryExecutePrebuiltWgoAfterBuildingExpressions(world->GetWgoData(prebuilt->wgoUniqueId), prebuilt);
    }
    Log::Message("Adding world zone data with id:[{}] to scene:[{}]", worldZoneData->id, id);
}

void GameSceneData::RemoveWorldZoneData(Ref<WorldZoneData> worldZoneData) {
    if (!worldZones.Remove(worldZoneData)) return;
    // Runs only for a zone that was really in the list. The index is rebuilt afterwards from
    // worldZones, which no longer contains it.
    DetachWgosFromRemovedWorldZone(worldZoneData);
    RebuildWorldZonesByProcessingPriorityCache();
}

void GameSceneData::DetachWgosFromRemovedWorldZone(const Ref<WorldZoneData>& worldZoneData) {
    if (!worldZoneData) return;
    for (const Ref<WgoData>& member : worldZoneData->FindMembers()) {
        // By id: an object that has not looked its zone up since loading could no longer find it.
        if (member->worldZoneDataId == worldZoneData->id) member->SetWorldZoneData(nullptr);
    }
}

Ref<WorldZoneData> GameSceneData::GetWorldZoneDataById(std::string_view zoneId) const {
    return worldZones.Find([&](const auto& zone) { return zone->id == zoneId; });
}

void GameSceneData::RebuildWorldZonesByProcessingPriorityCache() {
    // Without the clearing, each zone still listed would be registered a second time.
    worldZonesByProcessingPriority.clear();
    for (const Ref<WorldZoneData>& zone : worldZones) RegisterWorldZoneInProcessingPriorityCache(zone);
}

void GameSceneData::RegisterWorldZoneInProcessingPriorityCache(const Ref<WorldZoneData>& worldZoneData) {
    // The first zone of a priority creates its list. Zones of equal priority stay in the order in
    // which they were registered.
    worldZonesByProcessingPriority[worldZoneData->processingPriority].Add(worldZoneData);
}

// A copy, since the rules that a zone runs may add or remove zones.
List<Ref<WorldZoneData>> GameSceneData::ZonesByDescendingPriority() const {
    List<Ref<WorldZoneData>> zones;
    // Walks the index backwards, from the highest key down. Zones A, B and C with priorities 0, 5
    // and 5 come out as B, C, A.
    for (auto rank = worldZonesByProcessingPriority.rbegin(); rank != worldZonesByProcessingPriority.rend(); ++rank) {
        zones.AddRange(rank->second);
    }
    return zones;
}

void GameSceneData::HandleWgoDataAddWorldZone(const Ref<WgoData>& wgoData) {
    for (const Ref<WorldZoneData>& zone : ZonesByDescendingPriority()) {
        // Stops at the first zone that accepts, so where zones overlap the higher priority wins.
        // If none accepts, the object stays without a zone from this call.
        if (zone->TryAddWgoData(wgoData)) return;
    }
}

void GameSceneData::HandleWgoDataRemoveWorldZone(const Ref<WgoData>& wgoData) {
    // Each zone is asked to remove the object, with no early end, as this method does not look up
    // which one holds it.
    for (const Ref<WorldZoneData>& zone : ZonesByDescendingPriority()) zone->RemoveWgoData(wgoData);
}

Ref<FightingLevelData> GameSceneData::FindFightingLevelData(std::string_view levelId) const {
    return fightingLevels.Find([&](const auto& level) { return level->id == levelId; });
}

Ref<FightingLevelData> GameSceneData::FightingLevelOrWarning(std::string_view levelId) const {
    Ref<FightingLevelData> level = FindFightingLevelData(levelId);
    if (!level) Log::Warning("Fighting level with id:[{}] not found in scene:[{}]", levelId, id);
    return level;
}

void GameSceneData::AddFightingLevelData(std::string levelId) {
    // Level ids are unique within a scene; a repeated one is logged and leaves the existing level
    // untouched.
    if (FindFightingLevelData(levelId)) {
        Log::Warning("Fighting level with id:[{}] already exists in scene:[{}]", levelId, id);
        return;
    }
    // A level is accepted only if a scene config bears this scene's id as its name.
    if (!MainGame::Instance()->gameSceneConfigs.Any([this](const auto& config) { return config->Name() == id; })) {
        Log::Error("Can't find game scene config with id:[{}] in gameSceneConfigs", id);
        return;
    }
    const Ref<FightingLevelData> level = New<FightingLevelData>(levelId);
    fightingLevels.Add(level);
    Log::Message("Added fighting level data with id:[{}] to scene:[{}]", levelId, id);
    // Raised after the level is in the list, so a listener can already find it by its id.
    OnFightingLevelDataAdded(level);
}

void GameSceneData::RemoveFightingLevelData(std::string levelId) {
    const Ref<FightingLevelData> level = FightingLevelOrWarning(levelId);
    if (!level) return;
    fightingLevels.Remove(level);
    Log::Message("Removed fighting level data with id:[{}] from scene:[{}]", levelId, id);
    // The level has left the list by now, but the local reference keeps it alive for the
    // listeners.
    OnFightingLevelDataRemoved(level);
}

void GameSceneData::ApplyStageForFightingLevel(std::string_view levelId, int stageId) {
    // An unknown level id changes nothing beyond the warning in the log.
    if (const Ref<FightingLevelData> level = FightingLevelOrWarning(levelId)) level->SetCurStageId(stageId);
}

}  // namespace hollowmere
